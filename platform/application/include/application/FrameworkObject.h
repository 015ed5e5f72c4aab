#pragma once
// Reference-counted framework objects of the in-memory application.
//
//   class Probe : public FrameworkObject<IEntityInterface, IEOMInstanceInterface> {
//       ...the interfaces' operations...
//   };
//   Probe p("probe");                  // count 0, enrolled in the ledger
//   VEKIService h = counted(&p);       // count 1 (only handles count)
//   p.withhold<IEntityInterface>();    // queryInterface now answers 1 for it
//   p.answerQuery<IEOMInstanceInterface>(20005);   // and 20005 for this one
//   // h goes: count 0, releaseReference hands back the object's pending
//   // object (the object itself), the handle disposes it; it is NOT deleted (its owner,
//   // usually an Arena, frees it)
//
// A GoogleMock object keeps this counting and mocks only the operations:
//   class MockEntity : public FrameworkObject<IEntityInterface> {
//   public:
//       MockEntity() : FrameworkObject("mock", "MockEntity") {}
//       MOCK_METHOD(VEKSmartPointer<IEntityInterface>, getParent, (), (override));
//       MOCK_METHOD(EntityReference, getEntityReference, (), (override));
//   };
//
// Invariants: count() >= 0 unless a fault was recorded; every pending object
// handed out is disposed exactly once (a second dispose is recorded); memory is
// never freed by a release. Relations between in-memory objects are plain
// pointers and do not count.
//
// The set of interfaces an object answers starts as all of its C++ interfaces
// with status 0; withhold / answerQuery / answerNormally change it per object.
// An id the object does not implement never answers 0 (it answers 1 unless
// another status was configured for it).
//
// Threads: counting, queries, dispose and the operations' bookkeeping may run
// on any thread; the configuration (answers, the object's wiring) is set up
// before the object is shared.
#include "application/FaultInjector.h"
#include "application/Operation.h"
#include "kernel/VEKFrameworkObject.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bpu::app {

class Arena;

class ObjectBase : private VEK::VEKPendingObject {
public:
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;
    // Records a leak when destroyed referenced, a missing dispose when a
    // pending object is outstanding.
    virtual ~ObjectBase();

    std::string name() const { return std::string(nameView()); }
    // The name without a copy, valid as long as the object.
    std::string_view nameView() const noexcept
    {
        return nameLength_ == longName ? std::string_view(name_) : std::string_view(name_, nameLength_);
    }
    // The kind of object in ledger reports, e.g. "InstanceNode".
    std::string type() const;
    long count() const noexcept { return count_.load(std::memory_order_acquire); }
    // Pending objects handed out and disposes received, over the object's life
    // (32-bit counters: compare them through undisposed()).
    long pendingHandedOut() const noexcept { return pendings_.load(std::memory_order_acquire); }
    long disposals() const noexcept { return disposals_.load(std::memory_order_acquire); }
    // Pending objects handed out and not disposed yet; negative after a
    // double dispose.
    long undisposed() const noexcept
    {
        return static_cast<std::int32_t>(pendings_.load(std::memory_order_acquire) -
                                         disposals_.load(std::memory_order_acquire));
    }

    // Failure injection for casts: the status queryInterface gives for `id`
    // (0 restores a C++ interface; anything else refuses it). To fail the
    // n-th query of whatever object instead: faults().failQuery(n).
    void answerQuery(const VEK::VEKInterfaceId& id, std::int32_t status);
    template <class I>
    void answerQuery(std::int32_t status)
    {
        answerQuery(I::defaultInterfaceId(), status);
    }
    // Narrowing: the object stops answering I (status 1).
    template <class I>
    void withhold()
    {
        answerQuery(I::defaultInterfaceId(), 1);
    }
    // Back to the C++ answer for I.
    void answerNormally(const VEK::VEKInterfaceId& id);
    template <class I>
    void answerNormally()
    {
        answerNormally(I::defaultInterfaceId());
    }
    // The status queryInterface would give for I now.
    template <class I>
    std::int32_t queryStatus() const
    {
        return statusFor(I::defaultInterfaceId());
    }
    std::int32_t statusFor(const VEK::VEKInterfaceId& id) const;

    // Calls of an operation on this object.
    long calls(Operation operation) const noexcept;
    long calls(std::string_view operation) const;
    // queryInterface calls on this object.
    long queries() const noexcept { return queries_.load(std::memory_order_relaxed); }

    // Drops references this object holds on others (contents of lists,
    // recorded events). Called by the owner before objects are freed, so that
    // mutual references do not look like leaks.
    virtual void dropCountedState() {}

    // Objects of the process that hold rare state now (configured statuses
    // other than 0 and 1, answers for foreign ids, calls beyond the inline
    // counters); an object's goes with it, however it is freed.
    static std::size_t objectsWithRareState() noexcept;

protected:
    // `type` names the kind of object; it must outlive the object (a literal).
    ObjectBase(std::string_view name, const char* type);

    // Entry of every operation: counts it and lets the fault injector raise.
    void enter(Operation operation);

    // The reference-counting and query core for FrameworkObject<...>.
    void countUp() noexcept;
    VEK::VEKPendingObjectHandle countDown() noexcept;
    std::int32_t query(const VEK::VEKInterfaceId* id, VEK::VEKFrameworkObject** found);
    // What query answers, before the call journal sees it.
    std::int32_t queryAnswer(const VEK::VEKInterfaceId* id, VEK::VEKFrameworkObject** found);
    // The C++ subobject for `id`, null when the object does not implement it.
    virtual VEK::VEKFrameworkObject* implementation(const VEK::VEKInterfaceId& id) noexcept = 0;
    // The position of `id` among the object's C++ interfaces, -1 when it is none.
    virtual int interfaceIndex(const VEK::VEKInterfaceId& id) const noexcept = 0;
    // Called by the pending object's dispose(); the default drops counted state.
    virtual void disposed() { dropCountedState(); }

    // Own interfaces an object can configure answers for inline.
    static constexpr std::size_t inlineInterfaces = 3;

private:
    friend class ObjectLedger;
    friend class Arena;
    struct Rare;

    // The object is its own pending object: releaseReference hands out `this`.
    void dispose() override;
    // The configured status for `id`, 0 when none.
    std::int32_t configuredStatus(const VEK::VEKInterfaceId& id, int index) const noexcept;
    // The rarely needed state, made on first use; null when memory is out.
    // Kept in a process-wide table keyed by the object's address, which only
    // objects that have some ever touch.
    Rare* rare() noexcept;
    // The rare state made so far, null when none.
    Rare* existingRare() const noexcept;
    void countCall(Operation operation) noexcept;

    // For the arena, when the object outlives it: the name, lent by the
    // arena's text blocks since construction (nameLength_ bytes, not
    // NUL-terminated: other names may share them), moves to memory of the
    // object's own.
    void ownName();

    // Objects by the million: every member is packed into 48 bytes on 64-bit
    // (with the vtable pointer), and what almost every object leaves at its
    // default (answers beyond "withheld", call counts beyond the inline slots,
    // answers for foreign ids) lives outside the object, in rare(); a bit of
    // `flags_` says whether the object has any.
    // The name: the object's own (NUL-terminated) unless lent by its arena;
    // read it through nameView(). A longName is always the object's own.
    const char* name_;
    std::atomic<std::int32_t> count_{0};
    std::atomic<std::uint32_t> queries_{0};
    std::atomic<std::uint32_t> pendings_{0};
    std::atomic<std::uint32_t> disposals_{0};
    // Configured answers of the object's own interfaces, by interfaceIndex:
    // answerDefault, answerWithheld (status 1) or answerElsewhere (in rare()).
    std::atomic<std::uint8_t> answers_[inlineInterfaces] = {};
    std::atomic<std::uint8_t> flags_{0};
    std::uint16_t type_; // index into the registry of type names
    static constexpr std::uint16_t longName = 0xffff;
    std::uint16_t nameLength_; // longName: measure it
    // Call counts: four 16-bit slots, each (operation + 1) << 10 | count,
    // claimed by the first operation that lands in it; a slot that is full or
    // missing sends the calls to rare()'s table.
    std::atomic<std::uint64_t> callSlots_{0};
};

// Eight bytes more per object is some 90 MB in a run of a million instances.
static_assert(sizeof(void*) != 8 || sizeof(ObjectBase) == 48, "ObjectBase grew: keep it packed");

// The framework object implementing `Interfaces...`: addReference,
// releaseReference and queryInterface once for all of them.
template <class... Interfaces>
class FrameworkObject : public ObjectBase, public Interfaces... {
public:
    void addReference() override { countUp(); }
    VEK::VEKPendingObjectHandle releaseReference() override { return countDown(); }
    std::int32_t queryInterface(const VEK::VEKInterfaceId* id, VEK::VEKFrameworkObject** found) override
    {
        return query(id, found);
    }

protected:
    // `type` names the kind of object in ledger reports.
    FrameworkObject(std::string_view name, const char* type) : ObjectBase(name, type) {}

    VEK::VEKFrameworkObject* implementation(const VEK::VEKInterfaceId& id) noexcept override
    {
        VEK::VEKFrameworkObject* found = nullptr;
        // The first matching interface wins; each interface's subobject is
        // reached through its own base, as COM objects do.
        static_cast<void>(((id == Interfaces::defaultInterfaceId()
                                ? (found = static_cast<VEK::VEKFrameworkObject*>(static_cast<Interfaces*>(this)), true)
                                : false) ||
                           ...));
        return found;
    }

    int interfaceIndex(const VEK::VEKInterfaceId& id) const noexcept override
    {
        int index = -1;
        int position = 0;
        static_cast<void>(
            ((id == Interfaces::defaultInterfaceId() ? (index = position, true) : (++position, false)) || ...));
        return index;
    }

    static_assert(sizeof...(Interfaces) <= inlineInterfaces, "raise ObjectBase::inlineInterfaces");
};

} // namespace bpu::app
