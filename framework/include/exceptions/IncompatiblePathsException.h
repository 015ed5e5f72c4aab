#pragma once
// The framework exception "VEK.Util.SystemUtils.IncompatiblePathsException",
// created by name through the framework's registry while this library is
// loaded. Its detail is an icu::UnicodeString.
#include "exceptions/FrameworkUserException.h"

#include <unicode/unistr.h>

namespace VEK::Util::SystemUtils {
class IncompatiblePathsException;
} // namespace VEK::Util::SystemUtils

// Declared before the class derives from it, so that the export reaches the
// one instantiation, which the library defines.
extern template class BASEPLUGINUTILITIES_API
    ::VEK::FrameworkUserException<VEK::Util::SystemUtils::IncompatiblePathsException, icu::UnicodeString>;

namespace VEK::Util::SystemUtils {

class BASEPLUGINUTILITIES_API IncompatiblePathsException final
    : public ::VEK::FrameworkUserException<IncompatiblePathsException, icu::UnicodeString> {
public:
    static constexpr const char* dottedName() noexcept { return "VEK.Util.SystemUtils.IncompatiblePathsException"; }

    using FrameworkUserException::FrameworkUserException;
};

} // namespace VEK::Util::SystemUtils
