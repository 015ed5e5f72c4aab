#include "bpu/testing/FrameworkThrow.h"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__)
#  include <cxxabi.h>
#endif

namespace bpu::test {

std::string typeName(const std::type_info& type)
{
#if defined(__GNUG__)
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          std::free);
    // The text is copied into the returned string before the buffer is freed.
    if (status == 0 && readable) return readable.get();
#endif
    return type.name();
}

namespace detail {

::testing::AssertionResult frameworkThrowResult(const FrameworkThrowExpectation& expected,
                                                const VEK::VEKException_22* raised, const std::string* outside)
{
    const auto failure = [&] {
        return ::testing::AssertionFailure()
               << "Expected: " << expected.statement << " raises " << expected.className << " with error number "
               << expected.errorNumber << " and message \"" << expected.message << "\".\n  Actual: ";
    };
    if (outside) return failure() << "it raised " << *outside << ".";
    if (!raised) return failure() << "it raised nothing.";
    // Compares the dynamic type, so an exception of a derived class does not match.
    const bool sameClass = typeid(*raised) == expected.type;
    if (sameClass && raised->code() == expected.errorNumber && raised->message() == expected.message) {
        return ::testing::AssertionSuccess();
    }
    return failure() << "it raised " << typeName(typeid(*raised)) << " with error number " << raised->code()
                     << " and message \"" << raised->message() << "\".";
}

} // namespace detail
} // namespace bpu::test
