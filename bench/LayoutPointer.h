#pragma once
// The floor of the cast and copy figures: a pointer with the typed pointer's
// required layout and nothing else. Like VEKSmartPointer it derives from a
// handle with a virtual destructor and a virtual attach, holds its object in
// an atomic pointer (single loads and stores) and owns a record pointer that
// starts null and is freed at destruction. It makes no query of its own and
// reads no record: a cast baseline queries by hand, as the raw baseline does,
// and hands the answer over with adopt().
//
//   LayoutPointer<I> copy(held);                     // addReference, no record
//   auto cast = LayoutPointer<I>::adopt(found);      // takes a counted reference
//
// What the library's figure counts over this floor is its code; what the
// floor counts over IntrusivePointer is the layout the behaviour requires (the
// virtual table pointer's stores as each level is made and destroyed, and
// the record's store and test).
#include "handle/InterfaceInfo.h"
#include "kernel/VEKFrameworkObject.h"

#include <atomic>
#include <memory>

namespace bpu::bench {

// The untyped level: a virtual destructor and a virtual attach, as the handle's.
class LayoutHandle {
public:
    LayoutHandle() noexcept = default;
    LayoutHandle(const LayoutHandle&) = delete;
    LayoutHandle& operator=(const LayoutHandle&) = delete;
    virtual ~LayoutHandle()
    {
        VEK::VEKFrameworkObject* object = object_.load(std::memory_order_acquire);
        if (!object) return;
        const VEK::VEKPendingObjectHandle pending = object->releaseReference();
        if (pending.object) pending.object->dispose();
    }

    // Never called in the bench; present so that the virtual table has the
    // handle's two entries.
    virtual void attach(VEK::VEKFrameworkObject* object, bool /*throwOnFailure*/)
    {
        object_.store(object, std::memory_order_release);
        if (object) object->addReference();
    }

protected:
    explicit LayoutHandle(VEK::VEKFrameworkObject* object) noexcept : object_(object) {}

    std::atomic<VEK::VEKFrameworkObject*> object_{nullptr};
};

// The typed level: overrides both entries and owns the record pointer.
template <class T>
class LayoutPointer : public LayoutHandle {
public:
    LayoutPointer(const LayoutPointer& other) noexcept : LayoutPointer(other.get(), Counted{}) {}
    explicit LayoutPointer(T* object) noexcept : LayoutPointer(object, Counted{}) {}
    // Adopts a reference the caller has added already.
    static LayoutPointer adopt(VEK::VEKFrameworkObject* object) noexcept { return LayoutPointer(object, Adopted{}); }
    ~LayoutPointer() override = default;

    void attach(VEK::VEKFrameworkObject* object, bool throwOnFailure) override
    {
        LayoutHandle::attach(object, throwOnFailure);
    }

    T* get() const noexcept { return static_cast<T*>(object_.load(std::memory_order_acquire)); }

private:
    // The count is taken on the pointer in hand, after the layout is set.
    struct Counted {};
    struct Adopted {};
    LayoutPointer(VEK::VEKFrameworkObject* object, Counted) noexcept : LayoutHandle(object)
    {
        if (object) object->addReference();
    }
    LayoutPointer(VEK::VEKFrameworkObject* object, Adopted) noexcept : LayoutHandle(object) {}

    std::unique_ptr<VEK::InterfaceInfo> record_;
};

} // namespace bpu::bench
