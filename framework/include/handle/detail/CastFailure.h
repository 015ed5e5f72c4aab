#pragma once
/// \file
/// Error number and message of a failed interface cast, by status class.
#include "kernel/VEKSystemException_22.h"

#include <cstdint>
#include <string>

namespace VEK::detail {

constexpr std::int32_t castErrorBase = 2010000000;

/// 2010000000 + status in 32-bit arithmetic: statuses above 137483647 wrap to a
/// negative number. Done unsigned, so the wrap is defined.
constexpr std::int32_t castErrorNumber(std::int32_t status) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(castErrorBase) + static_cast<std::uint32_t>(status));
}

struct CastStatusText {
    std::int32_t status;
    const char* text;
};

/// Exact statuses, tested before the bridge classes.
constexpr CastStatusText exactCastStatuses[] = {
    {1, " failed. Object does not implement the desired interface."},
    {2, " failed. The typecode for the interface could not be loaded"},
    {3, " failed. Cannot allocate a version 1 proxy."},
    {4, " failed. Cannot allocate a version 2 proxy."},
};

/// Bridge classes by status / 10000; the status follows the text.
constexpr CastStatusText bridgeCastStatuses[] = {
    {1, " failed. Internal CORBA bridge error="},  {2, " failed. Internal C++ bridge error="},
    {3, " failed. Internal Java bridge error="},   {4, " failed. Internal .NET bridge error="},
    {5, " failed. Internal Python bridge error="},
};

inline std::string castFailureMessage(std::int32_t status, const std::string& interfaceName)
{
    std::string message = "Cast from interface VEK.VEKIService to " + interfaceName;
    for (const CastStatusText& exact : exactCastStatuses) {
        if (exact.status == status) return message + exact.text;
    }
    const std::int32_t bridge = status / 10000; // truncates toward zero
    for (const CastStatusText& cls : bridgeCastStatuses) {
        if (cls.status == bridge) return message + cls.text + std::to_string(status);
    }
    return message + " failed (error=" + std::to_string(status) + ")";
}

/// Raises the cast failure through the framework's exception; never returns.
/// Only the failing path with throwOnFailure builds the message and exception.
[[noreturn]] inline void raiseCastFailure(std::int32_t status, const std::string& interfaceName)
{
    VEKSystemException_22 failure(castErrorNumber(status), castFailureMessage(status, interfaceName), false);
    failure.throwit("VEKException");
}

} // namespace VEK::detail
