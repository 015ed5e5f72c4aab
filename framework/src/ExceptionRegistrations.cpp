// The framework learns this library's exception creators while the library is
// loaded: the 25 registrations of the table below, in its order, grouped as
// the library's four units make them (each unit registers the classes it
// uses, some of them again), and at unload as many unregistrations in exactly
// the reverse order.
//
// One static object does both: its constructor registers the table's rows in
// order, its destructor unregisters them from the last row back.
#include "exceptions/FrameworkExceptions.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace VEK {
namespace {

// The classes' ids, in the order of the family's table.
enum class ExceptionClass : std::size_t {
#define FRAMEWORK_EXCEPTION(ns, Class, Detail, dotted) Class,
#include "exceptions/FrameworkExceptions.def"
};

struct Creator {
    const char* typeName;
    VEKException_22::Creator create;
};

// Indexed by ExceptionClass.
constexpr Creator creators[] = {
#define FRAMEWORK_EXCEPTION(ns, Class, Detail, dotted) {ns::Class::dottedName(), &ns::Class::newInstance},
#include "exceptions/FrameworkExceptions.def"
};

// Every registration the framework receives, in order.
constexpr ExceptionClass registrationOrder[] = {
    // unit 1
    ExceptionClass::FileNoAccessException,
    ExceptionClass::IncompatiblePathsException,
    ExceptionClass::TypeRegistryException,
    ExceptionClass::TypeCodeException,
    ExceptionClass::DependencyManagerException,
    ExceptionClass::UndoRedoFWException,
    // unit 2
    ExceptionClass::FileNoAccessException,
    ExceptionClass::IncompatiblePathsException,
    ExceptionClass::DependencyManagerException,
    ExceptionClass::UndoRedoFWException,
    ExceptionClass::TypeRegistryException,
    ExceptionClass::TypeCodeException,
    // unit 3
    ExceptionClass::FileNoAccessException,
    ExceptionClass::IncompatiblePathsException,
    ExceptionClass::EOMException,
    ExceptionClass::DependencyManagerException,
    ExceptionClass::UndoRedoFWException,
    ExceptionClass::TypeRegistryException,
    ExceptionClass::TypeCodeException,
    // unit 4
    ExceptionClass::FileNoAccessException,
    ExceptionClass::IncompatiblePathsException,
    ExceptionClass::TypeRegistryException,
    ExceptionClass::TypeCodeException,
    ExceptionClass::DependencyManagerException,
    ExceptionClass::UndoRedoFWException,
};

// The framework is relied on to take every registration and unregistration.
// Both run in the loader's initialisation and teardown, where a failure has no
// caller to go to: it ends the process (noexcept) rather than unwinding
// through the loader.
class CreatorRegistrations {
public:
    CreatorRegistrations() noexcept
    {
        for (const ExceptionClass row : registrationOrder) {
            const Creator& creator = creators[static_cast<std::size_t>(row)];
            VEKException_22::registerCreator(std::string(creator.typeName), creator.create);
        }
    }
    CreatorRegistrations(const CreatorRegistrations&) = delete;
    CreatorRegistrations& operator=(const CreatorRegistrations&) = delete;
    ~CreatorRegistrations()
    {
        for (auto row = std::rbegin(registrationOrder); row != std::rend(registrationOrder); ++row) {
            const Creator& creator = creators[static_cast<std::size_t>(*row)];
            VEKException_22::unregisterCreator(std::string(creator.typeName), creator.create);
        }
    }
};

const CreatorRegistrations registrations;

} // namespace
} // namespace VEK
