// The framework learns this library's exception creators while the library is
// loaded. Each of the library's four units registers the classes whose headers
// it includes, so the framework sees 25 registrations in the order below and,
// at unload, as many unregistrations in exactly the reverse order.
//
// One registration is one static object: its constructor registers and its
// destructor unregisters. Static objects of one translation unit are built in
// the order of definition and destroyed in the reverse order, also element by
// element within an array, which gives the framework the order it expects.
#include "exceptions/FrameworkExceptions.h"

#include <string>

namespace VEK {
namespace {

class CreatorRegistration {
public:
    CreatorRegistration(const char* typeName, VEKException_22::Creator creator)
        : typeName_(typeName), creator_(creator)
    {
        VEKException_22::registerCreator(std::string(typeName_), creator_);
    }
    CreatorRegistration(const CreatorRegistration&) = delete;
    CreatorRegistration& operator=(const CreatorRegistration&) = delete;
    ~CreatorRegistration() { VEKException_22::unregisterCreator(std::string(typeName_), creator_); }

private:
    const char* typeName_;
    VEKException_22::Creator creator_;
};

template <class X>
CreatorRegistration registrationOf()
{
    return {X::dottedName(), &X::newInstance};
}

using namespace Util::SystemUtils;
using namespace Services::TypeRegistry;
using namespace Framework::Reflection;
using namespace EOM;
using zel::quill::appfw::UndoRedoFWException;

const CreatorRegistration unit1[] = {
    registrationOf<FileNoAccessException>(),      registrationOf<IncompatiblePathsException>(),
    registrationOf<TypeRegistryException>(),      registrationOf<TypeCodeException>(),
    registrationOf<DependencyManagerException>(), registrationOf<UndoRedoFWException>(),
};
const CreatorRegistration unit2[] = {
    registrationOf<FileNoAccessException>(),      registrationOf<IncompatiblePathsException>(),
    registrationOf<DependencyManagerException>(), registrationOf<UndoRedoFWException>(),
    registrationOf<TypeRegistryException>(),      registrationOf<TypeCodeException>(),
};
const CreatorRegistration unit3[] = {
    registrationOf<FileNoAccessException>(), registrationOf<IncompatiblePathsException>(),
    registrationOf<EOMException>(),          registrationOf<DependencyManagerException>(),
    registrationOf<UndoRedoFWException>(),   registrationOf<TypeRegistryException>(),
    registrationOf<TypeCodeException>(),
};
const CreatorRegistration unit4[] = {
    registrationOf<FileNoAccessException>(),      registrationOf<IncompatiblePathsException>(),
    registrationOf<TypeRegistryException>(),      registrationOf<TypeCodeException>(),
    registrationOf<DependencyManagerException>(), registrationOf<UndoRedoFWException>(),
};

} // namespace
} // namespace VEK
