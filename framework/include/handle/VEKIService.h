#pragma once
/// \file
/// VEKIService: the untyped handle on a framework object. It owns exactly one
/// counted reference while it is not empty.
///
/// \code
///   VEKIService a;            // empty
///   VEKIService b = other;    // addReference() on other's object
///   a = b;                    // release a's object, attach b's (no-op when the same)
///   // destruction releases: releaseReference(), then dispose() of what is pending
/// \endcode
///
/// The held pointer is atomic so that a move hands it over in one step. Loads
/// are acquire and stores release: a handle that receives a pointer sees the
/// object as its publisher left it. These orders are the framework's layout of
/// a handle, not a promise that one handle may be shared between threads: one
/// handle is used by one thread at a time; the object's own count does the
/// cross-thread work.
///
/// The object's addReference(), releaseReference() and the pending object's
/// dispose() must not throw: the handle calls them from its copy constructor,
/// its destructor and release(), all noexcept.
#include "kernel/VEKFrameworkObject.h"

#include <atomic>
#include <cassert>

namespace VEK {

/// The untyped handle on a framework object, owning one reference while not
/// empty (see the file's notes); the base of every VEKSmartPointer.
class VEKIService {
public:
    /// Empty.
    VEKIService() noexcept = default;
    /// Shares other's object: one more reference, no cast.
    VEKIService(const VEKIService& other) noexcept : VEKIService(other.heldObject(), Share{}) {}
    /// Takes other's reference over; other ends empty in the same atomic step.
    VEKIService(VEKIService&& other) noexcept : object_(other.object_.exchange(nullptr, std::memory_order_acq_rel)) {}
    /// As release(), without emptying a handle that ends here.
    virtual ~VEKIService()
    {
        if (VEKFrameworkObject* object = heldObject()) drop(object);
    }

    /// Makes the handle refer to `object`, adding a reference when not null. It
    /// overwrites without releasing: the handle must be empty (a held object
    /// would keep a reference nobody drops; debug builds stop there). The typed
    /// pointer overrides this with the checked cast.
    virtual void attach(VEKFrameworkObject* object, bool throwOnFailure)
    {
        assertEmptyForAttach();
        static_cast<void>(throwOnFailure);
        object_.store(object, std::memory_order_release);
        if (object) object->addReference();
    }

    /// Holding the same object already is a no-op; otherwise release, then attach
    /// through the virtual table, so a typed target performs the checked cast.
    VEKIService& operator=(const VEKIService& other)
    {
        VEKFrameworkObject* source = other.heldObject();
        if (heldObject() == source) return *this;
        release();
        attach(source, true);
        return *this;
    }

    /// The object held, or null; no count changes.
    VEKFrameworkObject* heldObject() const noexcept { return object_.load(std::memory_order_acquire); }
    /// Whether the handle holds no object.
    ///@{
    bool isEmpty() const noexcept { return heldObject() == nullptr; }
    explicit operator bool() const noexcept { return !isEmpty(); }
    ///@}

protected:
    /// attach's precondition, checked in debug builds.
    void assertEmptyForAttach() const noexcept
    {
        assert(isEmpty() && "attach on a handle that is not empty: release it first (assign does)");
    }

    /// Drops the reference; reports nothing.
    void release() noexcept
    {
        VEKFrameworkObject* object = heldObject();
        if (!object) return;
        drop(object);
        object_.store(nullptr, std::memory_order_release);
    }

    /// Selects the constructor that takes an object without counting it.
    struct Adopt {};
    /// Takes `object` as held without a count change: the typed pointer's copy
    /// counts it in its own body, after its virtual table and record are set.
    VEKIService(VEKFrameworkObject* object, Adopt) noexcept : object_(object) {}

    /// The held object (one counted reference), or null.
    std::atomic<VEKFrameworkObject*> object_{nullptr};

private:
    // The copy: `object` is the pointer just read from the source, so the
    // count is taken on it without reading the atomic back, a load fewer on
    // every copy (handle_bench's copy, counted with callgrind; the figures are
    // in docs/performance.md).
    struct Share {};
    VEKIService(VEKFrameworkObject* object, Share) noexcept : object_(object)
    {
        if (object) object->addReference();
    }

    static void drop(VEKFrameworkObject* object) noexcept
    {
        VEKPendingObjectHandle pending = object->releaseReference();
        if (pending.object) pending.object->dispose();
    }
};

} // namespace VEK
