#pragma once
// The framework exception "VEK.Util.SystemUtils.IncompatiblePathsException",
// created by name through the framework's registry while this library is
// loaded. Its detail is an icu::UnicodeString.
#include "exceptions/FrameworkUserException.h"

#include <unicode/unistr.h>

namespace VEK::Util::SystemUtils {

class BASEPLUGINUTILITIES_API IncompatiblePathsException final
    : public ::VEK::FrameworkUserException<IncompatiblePathsException, icu::UnicodeString> {
public:
    static constexpr const char* dottedName() noexcept { return "VEK.Util.SystemUtils.IncompatiblePathsException"; }

    using FrameworkUserException::FrameworkUserException;
};

} // namespace VEK::Util::SystemUtils

extern template class ::VEK::FrameworkUserException<VEK::Util::SystemUtils::IncompatiblePathsException, icu::UnicodeString>;
