#pragma once
// The framework exception "VEK.Framework.Reflection.TypeCodeException",
// created by name through the framework's registry while this library is
// loaded. Its detail is a std::string.
#include "exceptions/FrameworkUserException.h"

#include <string>

namespace VEK::Framework::Reflection {

class BASEPLUGINUTILITIES_API TypeCodeException final
    : public ::VEK::FrameworkUserException<TypeCodeException, std::string> {
public:
    static constexpr const char* dottedName() noexcept { return "VEK.Framework.Reflection.TypeCodeException"; }

    using FrameworkUserException::FrameworkUserException;
};

} // namespace VEK::Framework::Reflection

extern template class ::VEK::FrameworkUserException<VEK::Framework::Reflection::TypeCodeException, std::string>;
