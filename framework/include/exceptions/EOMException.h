#pragma once
// The framework exception "VEK.EOM.EOMException",
// created by name through the framework's registry while this library is
// loaded. Its detail is a 32-bit integer.
#include "exceptions/FrameworkUserException.h"

#include <cstdint>

namespace VEK::EOM {
class EOMException;
} // namespace VEK::EOM

// Declared before the class derives from it, so that the export reaches the
// one instantiation, which the library defines.
extern template class BASEPLUGINUTILITIES_API
    ::VEK::FrameworkUserException<VEK::EOM::EOMException, std::int32_t>;

namespace VEK::EOM {

class BASEPLUGINUTILITIES_API EOMException final
    : public ::VEK::FrameworkUserException<EOMException, std::int32_t> {
public:
    static constexpr const char* dottedName() noexcept { return "VEK.EOM.EOMException"; }

    using FrameworkUserException::FrameworkUserException;
};

} // namespace VEK::EOM
