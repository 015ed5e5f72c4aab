#pragma once
/// \file
/// A framework object: anything a VEKIService handle holds.
///
/// Contract relied on by the handles:
///  - exactly these three virtual operations, in this order of the table;
///  - releaseReference() hands back a pending object; when it is not null the
///    caller calls its dispose() once, immediately, and forgets it;
///  - queryInterface() returns 0 together with an object, and the query itself
///    takes no reference: the caller adds its own with addReference();
///  - addReference(), releaseReference() and VEKPendingObject::dispose() do not
///    throw: handles call them from noexcept copies and from destructors.
/// Objects are never deleted through this interface, hence the protected,
/// non-virtual destructor.
#include <array>
#include <cstdint>

namespace VEK {

/// 16-byte interface id: the first 64-bit half in little-endian order, then the
/// second half in little-endian order.
struct VEKInterfaceId {
    std::array<std::uint8_t, 16> bytes{}; ///< The id's 16 bytes, in the order above.

    /// The id of the two 64-bit halves, as interface declarations spell it.
    static constexpr VEKInterfaceId fromHalves(std::uint64_t first, std::uint64_t second) noexcept
    {
        VEKInterfaceId id;
        for (std::size_t i = 0; i < 8; ++i) {
            id.bytes[i] = static_cast<std::uint8_t>(first >> (8 * i));
            id.bytes[8 + i] = static_cast<std::uint8_t>(second >> (8 * i));
        }
        return id;
    }

    /// Ids are equal when all their bytes are.
    ///@{
    friend constexpr bool operator==(const VEKInterfaceId& a, const VEKInterfaceId& b) noexcept
    {
        for (std::size_t i = 0; i < 16; ++i) {
            if (a.bytes[i] != b.bytes[i]) return false;
        }
        return true;
    }
    friend constexpr bool operator!=(const VEKInterfaceId& a, const VEKInterfaceId& b) noexcept { return !(a == b); }
    ///@}
};

/// What an object hands back when a release leaves work for the caller.
class VEKPendingObject {
public:
    /// Finishes the release; called once, at once, by the releasing handle.
    /// Must not throw.
    virtual void dispose() = 0;

protected:
    ~VEKPendingObject() = default;
};

/// Returned by value from releaseReference(); null when nothing is pending.
struct VEKPendingObjectHandle {
    VEKPendingObject* object = nullptr; ///< The object to dispose of, or null.
};

/// A framework object: counted references and the interface query (see the
/// file's notes for the contract the handles rely on).
class VEKFrameworkObject {
public:
    /// Takes one more reference. Must not throw.
    virtual void addReference() = 0;
    /// Drops one reference; the caller disposes of what is handed back, if
    /// anything. Must not throw.
    virtual VEKPendingObjectHandle releaseReference() = 0;
    /// Looks for the interface `id`: 0 and the interface in `*found`, or a
    /// status (1: not implemented; others: the framework's failure classes).
    /// Takes no reference on what it finds.
    virtual std::int32_t queryInterface(const VEKInterfaceId* id, VEKFrameworkObject** found) = 0;

protected:
    ~VEKFrameworkObject() = default;
};

} // namespace VEK

/// Gives an interface type its compile-time defaults: the dotted name and the
/// id (two 64-bit halves), as `defaultInterfaceName()` and
/// `defaultInterfaceId()`, which VEKSmartPointer asks for.
#define VEK_INTERFACE_DEFAULTS(dottedName, firstHalf, secondHalf) \
  static constexpr const char* defaultInterfaceName() noexcept { return dottedName; } \
  static constexpr ::VEK::VEKInterfaceId defaultInterfaceId() noexcept \
  { \
    return ::VEK::VEKInterfaceId::fromHalves(firstHalf, secondHalf); \
  }
