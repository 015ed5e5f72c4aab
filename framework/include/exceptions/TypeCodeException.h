#pragma once
// The framework exception "VEK.Framework.Reflection.TypeCodeException",
// created by name through the framework's registry while this library is
// loaded. Its detail is a std::string.
#include "exceptions/FrameworkUserException.h"

#include <string>

namespace VEK::Framework::Reflection {
class TypeCodeException;
} // namespace VEK::Framework::Reflection

// Declared before the class derives from it, so that the export reaches the
// one instantiation, which the library defines.
extern template class BASEPLUGINUTILITIES_API
    ::VEK::FrameworkUserException<VEK::Framework::Reflection::TypeCodeException, std::string>;

namespace VEK::Framework::Reflection {

class BASEPLUGINUTILITIES_API TypeCodeException final
    : public ::VEK::FrameworkUserException<TypeCodeException, std::string> {
public:
    static constexpr const char* dottedName() noexcept { return "VEK.Framework.Reflection.TypeCodeException"; }

    using FrameworkUserException::FrameworkUserException;
};

} // namespace VEK::Framework::Reflection
