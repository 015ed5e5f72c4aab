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
//   // object, the handle disposes it; the object is NOT deleted (its owner,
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
// An id the object does not implement answers 1 whatever is configured.
//
// Threads: counting, queries and dispose may run on any thread; the
// operations and the configuration are for one thread at a time.
#include "application/FaultInjector.h"
#include "application/Operation.h"
#include "kernel/VEKFrameworkObject.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bpu::app {

class ObjectBase {
public:
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;
    // Records a leak when destroyed referenced, a missing dispose when a
    // pending object is outstanding.
    virtual ~ObjectBase();

    const std::string& name() const noexcept { return name_; }
    const std::string& type() const noexcept { return type_; }
    long count() const noexcept { return count_.load(std::memory_order_acquire); }
    // Pending objects handed out and disposes received, over the object's life.
    long pendingHandedOut() const noexcept { return pendings_.load(std::memory_order_acquire); }
    long disposals() const noexcept { return disposals_.load(std::memory_order_acquire); }

    // Failure injection for casts: the status queryInterface gives for `id`
    // (0 restores a C++ interface; anything else refuses it).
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

protected:
    ObjectBase(std::string name, std::string type);

    // Entry of every operation: counts it and lets the fault injector raise.
    void enter(Operation operation);

    // The reference-counting and query core for FrameworkObject<...>.
    void countUp() noexcept;
    VEK::VEKPendingObjectHandle countDown() noexcept;
    std::int32_t query(const VEK::VEKInterfaceId* id, VEK::VEKFrameworkObject** found);
    // The C++ subobject for `id`, null when the object does not implement it.
    virtual VEK::VEKFrameworkObject* implementation(const VEK::VEKInterfaceId& id) noexcept = 0;
    // Called by the pending object's dispose(); the default drops counted state.
    virtual void disposed() { dropCountedState(); }

private:
    class Pending final : public VEK::VEKPendingObject {
    public:
        explicit Pending(ObjectBase& owner) noexcept : owner_(owner) {}
        void dispose() override;

    private:
        ObjectBase& owner_;
    };
    void onDispose();
    struct QueryAnswer {
        VEK::VEKInterfaceId id;
        std::int32_t status;
    };

    std::string name_;
    std::string type_;
    std::atomic<long> count_{0};
    std::atomic<long> pendings_{0};
    std::atomic<long> disposals_{0};
    std::atomic<long> queries_{0};
    Pending pending_{*this};
    std::vector<QueryAnswer> answers_; // overrides; empty in the common case
    std::unique_ptr<long[]> calls_;    // per operation, allocated on first call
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
    FrameworkObject(std::string name, std::string type) : ObjectBase(std::move(name), std::move(type)) {}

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
};

} // namespace bpu::app
