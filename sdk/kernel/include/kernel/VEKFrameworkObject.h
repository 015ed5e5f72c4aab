#pragma once
// A framework object: anything a VEKIService handle holds.
//
// Contract relied on by the handles:
//  - exactly these three virtual operations, in this order of the table;
//  - releaseReference() hands back a pending object; when it is not null the
//    caller calls its dispose() once, immediately, and forgets it;
//  - queryInterface() returns 0 together with an object, and the query itself
//    takes no reference: the caller adds its own with addReference();
//  - addReference(), releaseReference() and VEKPendingObject::dispose() do not
//    throw: handles call them from noexcept copies and from destructors.
// Objects are never deleted through this interface, hence the protected,
// non-virtual destructor.
#include <array>
#include <cstdint>

namespace VEK {

// 16-byte interface id: the first 64-bit half in little-endian order, then the
// second half in little-endian order.
struct VEKInterfaceId {
    std::array<std::uint8_t, 16> bytes{};

    static constexpr VEKInterfaceId fromHalves(std::uint64_t first, std::uint64_t second) noexcept
    {
        VEKInterfaceId id;
        for (std::size_t i = 0; i < 8; ++i) {
            id.bytes[i] = static_cast<std::uint8_t>(first >> (8 * i));
            id.bytes[8 + i] = static_cast<std::uint8_t>(second >> (8 * i));
        }
        return id;
    }

    friend constexpr bool operator==(const VEKInterfaceId& a, const VEKInterfaceId& b) noexcept
    {
        for (std::size_t i = 0; i < 16; ++i) {
            if (a.bytes[i] != b.bytes[i]) return false;
        }
        return true;
    }
    friend constexpr bool operator!=(const VEKInterfaceId& a, const VEKInterfaceId& b) noexcept { return !(a == b); }
};

// What an object hands back when a release leaves work for the caller.
class VEKPendingObject {
public:
    virtual void dispose() = 0;

protected:
    ~VEKPendingObject() = default;
};

// Returned by value from releaseReference(); null when nothing is pending.
struct VEKPendingObjectHandle {
    VEKPendingObject* object = nullptr;
};

class VEKFrameworkObject {
public:
    virtual void addReference() = 0;
    virtual VEKPendingObjectHandle releaseReference() = 0;
    virtual std::int32_t queryInterface(const VEKInterfaceId* id, VEKFrameworkObject** found) = 0;

protected:
    ~VEKFrameworkObject() = default;
};

} // namespace VEK

// Gives an interface type its compile-time defaults: the dotted name and the id.
#define VEK_INTERFACE_DEFAULTS(dottedName, firstHalf, secondHalf) \
  static constexpr const char* defaultInterfaceName() noexcept { return dottedName; } \
  static constexpr ::VEK::VEKInterfaceId defaultInterfaceId() noexcept \
  { \
    return ::VEK::VEKInterfaceId::fromHalves(firstHalf, secondHalf); \
  }
