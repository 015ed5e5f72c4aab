// Exception bases, the error-policy log and the creator registry.
#include "kernel/VEKException_22.h"

#include "KernelInternals.h"
#include "bpu/kernel/KernelInspection.h"
#include "kernel/VEKSystemException_22.h"
#include "kernel/VEKUserException_22.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace VEK {
namespace {

// Implements the exception base, its user and system variants, and the process-wide records kept
// about them. A throwit call goes through raise, which applies the error policy and then throws a
// copy, freeing the original if it was a heap object. Creators are registered by type name in one
// ExceptionState, which also logs registration calls and policies under a single mutex. Kernel
// code that needs to fail calls raiseSystemException, which takes the same route with a stack
// object. The counter here follows construction and destruction of every exception object, copies
// included.
std::atomic<long> liveExceptions_{0};

struct Registration {
    std::string typeName;
    VEKException_22::Creator creator;
};

// What the framework keeps about exceptions. Leaked on purpose: libraries
// unregister their creators from static destructors that may run after this
// library's would.
class ExceptionState {
public:
    void registerCreator(std::string typeName, VEKException_22::Creator creator)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The name is copied into the log here and moved into the registration below, so the two
        // steps cannot change places.
        calls_.push_back({true, typeName, creator});
        kernel::keepRecent(calls_);
        // Duplicates are kept on purpose: registering one name twice gives two entries, and each
        // needs its own unregisterCreator.
        registrations_.push_back({std::move(typeName), creator});
    }

    // Removes the latest matching registration, so that an earlier one of the
    // same name comes back into force.
    void unregisterCreator(std::string typeName, VEKException_22::Creator creator)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Logged before the search, so a call that matches no registration still appears in the
        // record.
        calls_.push_back({false, typeName, creator});
        kernel::keepRecent(calls_);
        const auto match = std::find_if(registrations_.rbegin(), registrations_.rend(), [&](const Registration& r) {
            return r.creator == creator && r.typeName == typeName;
        });
        // A reverse iterator's base() lies one past its element, hence the step by one. With three
        // entries and a match on the last, match.base() is index 3, the end, while
        // std::next(match).base() is index 2, the entry to erase.
        if (match != registrations_.rend()) registrations_.erase(std::next(match).base());
    }

    // Searches from the back, so the newest registration of a name wins. Returns null when there
    // is none.
    VEKException_22::Creator latestCreator(const std::string& typeName)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto match = std::find_if(registrations_.rbegin(), registrations_.rend(),
                                        [&](const Registration& r) { return r.typeName == typeName; });
        return match != registrations_.rend() ? match->creator : nullptr;
    }

    // Returns a copy made under the lock, so the caller can walk it while other threads go on
    // registering.
    std::vector<standin::CreatorCall> calls()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    void clearCalls()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.clear();
    }
    std::size_t registrationCount()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return registrations_.size();
    }

    void recordPolicy(const std::string& policy)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        policies_.push_back(policy);
        kernel::keepRecent(policies_);
    }
    std::vector<std::string> policies()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return policies_;
    }
    void clearPolicies()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        policies_.clear();
    }

private:
    // Guards all three vectors below. It is not recursive, so no method may call another locking
    // method or a creator while holding it.
    std::mutex mutex_;
    std::vector<Registration> registrations_;
    std::vector<standin::CreatorCall> calls_;
    std::vector<std::string> policies_;
};

ExceptionState& state()
{
    // Built on first use, so a library that registers a creator from a static initialiser finds it
    // ready.
    static ExceptionState* const instance = new ExceptionState;
    return *instance;
}

// The raising scheme shared by the kernel's concrete exception classes: a
// heap object is copied and freed before the copy is raised, so the handler
// never sees the heap object. `markThrown` reaches the protected setThrow().
template <class X, class MarkThrown>
[[noreturn]] void raise(X& self, const std::string& policy, MarkThrown markThrown)
{
    // Freed also when the policy or the copy raises instead.
    std::unique_ptr<X> handedOver(self.isHeapObject() ? &self : nullptr);
    // Comes first because it can throw when a fault is due; handedOver then frees the heap object
    // during unwinding.
    self.applyErrorPolicy(policy);
    if (handedOver) {
        // Copied while the heap object still exists. After the reset `self` refers to freed
        // memory, so from there on only `local` may be used.
        X local(*handedOver);
        handedOver.reset();
        markThrown(local);
        throw local;
    }
    // Marked before the throw, because the throw copies the object as it stands. That copy has the
    // static type X, so a further derived class needs its own throwit to be raised as itself.
    markThrown(self);
    throw self;
}

} // namespace

// --- VEKException_22 ------------------------------------------------------

VEKException_22::VEKException_22(std::int32_t code, std::string message, bool onHeap)
    : code_(code), message_(std::move(message)), onHeap_(onHeap)
{
    liveExceptions_.fetch_add(1, std::memory_order_relaxed);
}

// A copy is never a creator's heap object, whatever its source was: throwit on
// a caught copy must not delete it.
VEKException_22::VEKException_22(const VEKException_22& other)
    : code_(other.code_), message_(other.message_), onHeap_(false), thrown_(other.thrown_)
{
    // Copies count too, since the destructor subtracts one for each object however it was made.
    liveExceptions_.fetch_add(1, std::memory_order_relaxed);
}

VEKException_22::~VEKException_22() { liveExceptions_.fetch_sub(1, std::memory_order_relaxed); }

std::string VEKException_22::what() const
{
    // Without a message the text is made from the code: a new VEKUserException_22 has code 0 and
    // an empty message, and reads "VEK exception, code 0".
    return message_.empty() ? "VEK exception, code " + std::to_string(code_) : message_;
}

VEKResult_22_9 VEKException_22::log(bool, int) const { return VEKResult_22_9(0); }

// Takes over code and message only. onHeap_ tells how this very object was created and thrown_
// belongs to its own raising, so neither may come from `other`.
void VEKException_22::copyData(const VEKException_22& other)
{
    if (&other == this) return;
    code_ = other.code_;
    message_ = other.message_;
}

VEKResult_22_9 VEKException_22::applyErrorPolicy(const std::string& policy)
{
    kernel::enterKernelCall(standin::KernelCall::applyErrorPolicy);
    // Follows the kernel-call entry, so a policy whose call is made to fail is counted but not
    // recorded.
    state().recordPolicy(policy);
    return VEKResult_22_9(0);
}

void VEKException_22::registerCreator(std::string typeName, Creator creator)
{
    // A fault raised here leaves both the registry and its call log unchanged.
    kernel::enterKernelCall(standin::KernelCall::registerCreator);
    state().registerCreator(std::move(typeName), creator);
}

void VEKException_22::unregisterCreator(std::string typeName, Creator creator)
{
    kernel::enterKernelCall(standin::KernelCall::unregisterCreator);
    state().unregisterCreator(std::move(typeName), creator);
}

VEKException_22* VEKException_22::create(const std::string& typeName)
{
    // Called outside the registry's lock: a creator may use the kernel.
    const Creator creator = state().latestCreator(typeName);
    // Null when no creator is registered under the name.
    return creator != nullptr ? creator() : nullptr;
}

// --- VEKUserException_22 --------------------------------------------------

VEKUserException_22::VEKUserException_22(bool onHeap) : VEKException_22(0, std::string(), onHeap) {}

VEKUserException_22::~VEKUserException_22() = default;

// Uses the kernel's own lookup, which is neither counted as a kernel call nor logged. The name is
// among those the registry starts with.
VEKTypeCode_22_9 VEKUserException_22::getTypeCode() const { return kernel::kernelTypeCode("VEK.VEKUserException"); }

void VEKUserException_22::throwit(const std::string& policy)
{
    // The lambda is written inside the member function because only there may it call the
    // protected setThrow().
    raise(*this, policy, [](VEKUserException_22& e) { e.setThrow(); });
}

VEKUserException_22* VEKUserException_22::clone() const
{
    // The copy constructor sets onHeap_ to false even for this allocated object, so whoever holds
    // the clone has to delete it.
    auto* copy = new VEKUserException_22(*this);
    copy->copyData(*this);
    return copy;
}

void VEKUserException_22::copyData(const VEKException_22& other) { VEKException_22::copyData(other); }

// --- VEKSystemException_22 ------------------------------------------------

VEKSystemException_22::VEKSystemException_22(std::int32_t code, std::string message, bool onHeap)
    : VEKException_22(code, std::move(message), onHeap)
{
}

VEKSystemException_22::~VEKSystemException_22() = default;

VEKTypeCode_22_9 VEKSystemException_22::getTypeCode() const { return kernel::kernelTypeCode("VEK.VEKSystemException"); }

void VEKSystemException_22::throwit(const std::string& policy)
{
    raise(*this, policy, [](VEKSystemException_22& e) { e.setThrow(); });
}

VEKSystemException_22* VEKSystemException_22::clone() const
{
    auto* copy = new VEKSystemException_22(*this);
    copy->copyData(*this);
    return copy;
}

void kernel::raiseSystemException(std::int32_t code, const std::string& message)
{
    // The temporary is not a heap object, so raise throws a copy and frees nothing. The policy
    // step runs here as well: the call is counted and "VEKException" is recorded.
    VEKSystemException_22(code, message, false).throwit("VEKException");
}

// --- inspection -----------------------------------------------------------

namespace standin {

std::vector<CreatorCall> creatorCalls() { return state().calls(); }
void clearCreatorCalls() { state().clearCalls(); }
std::size_t registeredCreatorCount() { return state().registrationCount(); }

std::vector<std::string> appliedPolicies() { return state().policies(); }
void clearAppliedPolicies() { state().clearPolicies(); }
long liveExceptionCount() { return liveExceptions_.load(std::memory_order_relaxed); }

} // namespace standin
} // namespace VEK
