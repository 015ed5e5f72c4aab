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
#include <vector>

namespace bpu::app {

// Per-object call counters: a few inline slots, each claimed by the first
// operation that lands in it, and a full table allocated only for an object
// that is called through more distinct operations than there are slots.
// Lock-free; counting is exact under concurrent calls.
class CallCounters {
public:
    CallCounters() = default;
    CallCounters(const CallCounters&) = delete;
    CallCounters& operator=(const CallCounters&) = delete;
    ~CallCounters();

    void add(Operation operation) noexcept;
    long count(Operation operation) const noexcept;

private:
    static constexpr std::size_t slotCount = 4;
    static constexpr int tagShift = 56;
    static constexpr std::uint64_t countMask = (std::uint64_t{1} << tagShift) - 1;
    static std::uint64_t tagOf(Operation operation) noexcept
    {
        return (static_cast<std::uint64_t>(operation) + 1) << tagShift;
    }

    std::atomic<std::uint64_t> slots_[slotCount] = {};  // tag (operation + 1) | count; 0: free
    std::atomic<std::atomic<long>*> overflow_{nullptr}; // operationCount counters
};

class ObjectBase : private VEK::VEKPendingObject {
public:
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;
    // Records a leak when destroyed referenced, a missing dispose when a
    // pending object is outstanding.
    virtual ~ObjectBase();

    const std::string& name() const noexcept { return name_; }
    // The kind of object in ledger reports, e.g. "InstanceNode".
    std::string type() const { return type_; }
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
    long calls(Operation operation) const noexcept { return calls_.count(operation); }
    long calls(std::string_view operation) const;
    // queryInterface calls on this object.
    long queries() const noexcept { return queries_.load(std::memory_order_relaxed); }

    // Drops references this object holds on others (contents of lists,
    // recorded events). Called by the owner before objects are freed, so that
    // mutual references do not look like leaks.
    virtual void dropCountedState() {}

protected:
    // `type` names the kind of object; it must outlive the object (a literal).
    ObjectBase(std::string name, const char* type);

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
    struct QueryAnswer {
        VEK::VEKInterfaceId id;
        std::int32_t status;
    };

    // The object is its own pending object: releaseReference hands out `this`.
    void dispose() override;
    // The configured status for `id`, 0 when none.
    std::int32_t configuredStatus(const VEK::VEKInterfaceId& id, int index) const noexcept;

    std::string name_;
    const char* type_;
    std::atomic<std::int32_t> count_{0};
    std::atomic<std::uint32_t> queries_{0};
    std::atomic<std::uint32_t> pendings_{0};
    std::atomic<std::uint32_t> disposals_{0};
    // Configured statuses of the object's own interfaces, by interfaceIndex.
    std::atomic<std::int32_t> statuses_[inlineInterfaces] = {};
    // Configured statuses of ids the object does not implement; rare.
    std::unique_ptr<std::vector<QueryAnswer>> foreignAnswers_;
    CallCounters calls_;
    // The ledger's list of live objects (guarded by the ledger's lock).
    ObjectBase* previousLive_ = nullptr;
    ObjectBase* nextLive_ = nullptr;
};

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
    FrameworkObject(std::string name, const char* type) : ObjectBase(std::move(name), type) {}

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
