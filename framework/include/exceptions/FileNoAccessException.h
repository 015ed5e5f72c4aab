#pragma once
// The framework exception "VEK.Util.SystemUtils.FileNoAccessException",
// created by name through the framework's registry while this library is
// loaded. Its detail is an icu::UnicodeString.
#include "exceptions/FrameworkUserException.h"

#include <unicode/unistr.h>

namespace VEK::Util::SystemUtils {
class FileNoAccessException;
} // namespace VEK::Util::SystemUtils

// Declared before the class derives from it, so that the export reaches the
// one instantiation, which the library defines.
extern template class BASEPLUGINUTILITIES_API
    ::VEK::FrameworkUserException<VEK::Util::SystemUtils::FileNoAccessException, icu::UnicodeString>;

namespace VEK::Util::SystemUtils {

class BASEPLUGINUTILITIES_API FileNoAccessException final
    : public ::VEK::FrameworkUserException<FileNoAccessException, icu::UnicodeString> {
public:
    static constexpr const char* dottedName() noexcept { return "VEK.Util.SystemUtils.FileNoAccessException"; }

    using FrameworkUserException::FrameworkUserException;
};

} // namespace VEK::Util::SystemUtils
