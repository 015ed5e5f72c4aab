#pragma once
// The benchmarks' own framework object: an atomic count and an id comparison,
// nothing else, so that a handle figure measures the handle and not the
// object's bookkeeping. IntrusivePointer is the hand-written pointer a
// baseline holds it with: one member, add on copy, release on destruction.
//
//   BenchObject object;                          // count 0, owned by the bench
//   VEKSmartPointer<IBenchProbeInterface> p(s);  // the library's strict cast
//   IntrusivePointer<IBenchProbeInterface> q(o); // the same work by hand
//   object.references() == 0                     // once both have gone
//
// The object is never deleted through a release: the bench owns it, and a
// release that reaches zero hands back no pending object.
#include "kernel/VEKFrameworkObject.h"

#include <atomic>
#include <cstdint>
#include <utility>

namespace bpu::bench {

class IBenchProbeInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("bpu.bench.IBenchProbe", 0x3b7c19e2d4a6f058ULL, 0x9e15a7c3b2d8406fULL)

protected:
    ~IBenchProbeInterface() = default;
};

// Answers its one interface and nothing else.
class BenchObject final : public IBenchProbeInterface {
public:
    // The status an object gives for an interface it lacks.
    static constexpr std::int32_t noInterface = 1;

    // Defined in BenchObject.cpp, so that neither a handle nor its baseline
    // can inline them: a framework object lives in another module.
    void addReference() override;
    VEK::VEKPendingObjectHandle releaseReference() override;
    std::int32_t queryInterface(const VEK::VEKInterfaceId* id, VEK::VEKFrameworkObject** found) override;

    std::int32_t references() const noexcept { return count_.load(std::memory_order_acquire); }

private:
    std::atomic<std::int32_t> count_{0};
};

// A minimal intrusive pointer on a framework object, releasing as the
// framework asks (dispose what the release hands back).
template <class T>
class IntrusivePointer {
public:
    IntrusivePointer() noexcept = default;
    // Adopts a reference the caller has added already.
    static IntrusivePointer adopt(T* object) noexcept
    {
        IntrusivePointer pointer;
        pointer.object_ = object;
        return pointer;
    }
    explicit IntrusivePointer(T* object) noexcept : object_(object) { retain(); }
    IntrusivePointer(const IntrusivePointer& other) noexcept : object_(other.object_) { retain(); }
    IntrusivePointer(IntrusivePointer&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    IntrusivePointer& operator=(IntrusivePointer other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~IntrusivePointer() { release(); }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }

private:
    void retain() const noexcept
    {
        if (object_) object_->addReference();
    }
    void release() const noexcept
    {
        if (!object_) return;
        const VEK::VEKPendingObjectHandle pending = object_->releaseReference();
        if (pending.object) pending.object->dispose();
    }

    T* object_ = nullptr;
};

} // namespace bpu::bench
