#include "application/StripedLock.h"

#include <cstddef>
#include <cstdint>

namespace bpu::app {

std::mutex& lockFor(const void* object) noexcept
{
    static constexpr std::size_t stripes = 64;
    static std::mutex locks[stripes];
    // Objects are at least 8-byte aligned; the bits above spread them.
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    return locks[(address >> 4 ^ address >> 10) % stripes];
}

} // namespace bpu::app
