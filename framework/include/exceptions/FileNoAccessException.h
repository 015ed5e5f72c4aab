#pragma once
// The framework exception "VEK.Util.SystemUtils.FileNoAccessException",
// created by name through the framework's registry while this library is
// loaded. Its detail is an icu::UnicodeString.
#include "exceptions/FrameworkUserException.h"

#include <unicode/unistr.h>

namespace VEK::Util::SystemUtils {

class BASEPLUGINUTILITIES_API FileNoAccessException final
    : public ::VEK::FrameworkUserException<FileNoAccessException, icu::UnicodeString> {
public:
    static constexpr const char* dottedName() noexcept { return "VEK.Util.SystemUtils.FileNoAccessException"; }

    using FrameworkUserException::FrameworkUserException;
};

} // namespace VEK::Util::SystemUtils

extern template class ::VEK::FrameworkUserException<VEK::Util::SystemUtils::FileNoAccessException, icu::UnicodeString>;
