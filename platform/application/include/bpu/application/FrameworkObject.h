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
//   // usually a Model's Arena, frees it)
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
// Threads: counting, queries, dispose and the operations may run on any
// thread; the configuration (answers, the object's wiring) is set up before
// the object is shared.
//
// The object holds its state only: what tests observe of it (calls made,
// queries, questions asked) is kept by the call journal.
#include "bpu/application/FaultInjector.h"
#include "bpu/application/Operation.h"
#include "kernel/VEKFrameworkObject.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

namespace bpu::app {

class ObjectBase : private VEK::VEKPendingObject {
public:
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;
    // Records a leak when destroyed referenced, a missing dispose when a
    // pending object is outstanding.
    virtual ~ObjectBase();

    std::string name() const { return name_; }
    // The name without a copy, valid as long as the object.
    std::string_view nameView() const noexcept { return name_; }
    // The kind of object in ledger reports, e.g. "InstanceNode".
    std::string type() const { return type_; }
    long count() const noexcept { return count_.load(std::memory_order_acquire); }
    // Pending objects handed out and not disposed yet; negative after a
    // double dispose. (16 bits: a handle disposes each at once, so more than
    // a few outstanding is already a fault.)
    long undisposed() const noexcept { return undisposed_.load(std::memory_order_acquire); }
    // Nothing references the object and none of its pending objects is
    // outstanding: it may be freed without a report.
    bool settled() const noexcept { return count() == 0 && undisposed() == 0; }
    // Pending objects handed out and disposes received, as the call journal
    // observed them.
    long pendingHandedOut() const;
    long disposals() const;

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
    void answerNormally(const VEK::VEKInterfaceId& id) { answerQuery(id, 0); }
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

    // What the call journal observed of this object (see CallJournal): calls
    // of an operation, and queryInterface calls.
    long calls(Operation operation) const;
    long calls(std::string_view operation) const;
    long queries() const;

    // Drops references this object holds on others (contents of lists,
    // recorded events). Called by the owner before objects are freed, so that
    // mutual references do not look like leaks.
    virtual void dropCountedState() {}

protected:
    // `type` names the kind of object; it must outlive the object (a literal).
    ObjectBase(std::string_view name, const char* type);

    // Entry of every operation: lets the fault injector raise, tells the journal.
    void enter(Operation operation);
    // enter() when more than the totals watch.
    void enterWatched(unsigned watchers, Operation operation);
    // enter(), then `flag`: an operation that only reports a flag.
    bool enteredFlag(Operation operation, bool flag)
    {
        enter(operation);
        return flag;
    }

    // The reference-counting and query core for FrameworkObject<...>.
    void countUp() noexcept;
    VEK::VEKPendingObjectHandle countDown() noexcept;
    std::int32_t query(const VEK::VEKInterfaceId* id, VEK::VEKFrameworkObject** found);
    // The C++ subobject for `id`, null when the object does not implement it.
    virtual VEK::VEKFrameworkObject* implementation(const VEK::VEKInterfaceId& id) noexcept = 0;
    // The position of `id` among the object's C++ interfaces, -1 when it is none.
    virtual int interfaceIndex(const VEK::VEKInterfaceId& id) const noexcept = 0;
    // Called by the pending object's dispose(); the default drops counted state.
    virtual void disposed() { dropCountedState(); }

    // Own interfaces an object can withhold by a bit of its own.
    static constexpr std::size_t ownInterfaces = 8;

private:
    friend class Arena;

    // The object is its own pending object: releaseReference hands out `this`.
    void dispose() override;
    // The status queryInterface gives, and the subobject it finds.
    std::int32_t resolveQuery(const VEK::VEKInterfaceId* id, VEK::VEKFrameworkObject** found);
    // The end of an object that is not a settled one of an arena's blocks:
    // records a leak or a missing dispose, leaves the ledger, frees the name.
    void closeAccount() noexcept;
    // The configured status for `id`, 0 when none.
    std::int32_t configuredStatus(const VEK::VEKInterfaceId& id, int index) const noexcept;

    // NUL-terminated; the object's own allocation, or (ownsName_ false) in
    // the blocks of the arena the object lives in, which outlive it.
    const char* name_;
    const char* type_;
    // Other configured statuses: of own interfaces (neither 0 nor 1) and of
    // ids the object does not implement. Rare: null for almost every object.
    std::unique_ptr<std::vector<std::pair<VEK::VEKInterfaceId, std::int32_t>>> statuses_;
    std::atomic<std::int32_t> count_{0};
    std::atomic<std::int16_t> undisposed_{0};
    // Bit i: the own interface of index i answers 1 (withheld).
    std::uint8_t withheld_ = 0;
    // madeByArena: the arena shows it to the ledger (else it enrolled
    // itself); ownsName: name_ is the object's own allocation.
    enum : std::uint8_t { madeByArena = 1, ownsName = 2 };
    std::uint8_t flags_;
};

// Objects by the ten million (a 1e6-instance run makes eleven per instance):
// five pointers and 8 bytes, whatever the compiler; what each word more costs
// at that size is in docs/performance.md.
static_assert(sizeof(ObjectBase) <= 5 * sizeof(void*) + 8, "ObjectBase grew");

// The in-memory object behind a framework object pointer, null for a foreign one.
ObjectBase* objectBehind(VEK::VEKFrameworkObject* object) noexcept;
const ObjectBase* objectBehind(const VEK::VEKFrameworkObject* object) noexcept;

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

    static_assert(sizeof...(Interfaces) <= ownInterfaces, "raise ObjectBase::ownInterfaces");
};

} // namespace bpu::app
