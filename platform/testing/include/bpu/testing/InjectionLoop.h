#pragma once
// InjectionLoop: one driver that fails every outside call of an operation in
// turn, of every fault kind, and checks the same contracts at each point.
//
//   InjectionLoop loop("showDressUpVisibilityControlMarker(true)", everyFaultKind());
//   loop.run([&](Injection& at) {
//       std::unique_ptr<app::Model> model = sampleModel();   // a fresh world per point
//       app::ServiceInstaller services(*model);
//       const auto utilities = BasePluginComponent::makeUtilities();
//       at.run([&] { utilities->showDressUpVisibilityControlMarker(true); });
//       if (at.failed()) {
//           EXPECT_TRUE(model->eventManager().events().empty());   // the body's own contract
//       }
//   });
//
// A point is one fault kind K and one n = 1, 2, ...: at.run arms the n-th call
// of K from then on, runs the operation, catches what arrives and disarms.
// The body builds what the operation needs before at.run (those calls are not
// counted) and may check what it sees after it; its checks are traced with the
// point. Once the body has returned and its objects are gone, the loop checks:
//  - every in-memory object is in balance (the ledger: no leak, no
//    over-release, every pending object disposed once); it then resets the
//    ledger for the next point;
//  - when K did not fire, by K's own word, nothing arrived at the caller, and
//    K is done: the loop ends on the injector's word, never on "the operation
//    returned", so code that swallows the injected failure cannot pass;
//  - when K fired, its failure arrived at the caller unchanged: the class,
//    error number and message K raises, or std::bad_alloc;
//  - when K is a failed cast, the strict-cast table decides: a strict cast's
//    failure must arrive as the cast failure naming the interface, and a
//    lenient cast's failure must be swallowed (the code goes on without the
//    object);
//  - every invariant the test added holds (withInvariant);
//  - where a failure arrived and the body handed at.run a snapshot of the
//    state the operation works on, the state after the failed call equals the
//    state before it: the strong guarantee, as an option of the body's.
// Anything else is a failure of the test, with the point in its message.
// A debugger stops where a fault strikes with a breakpoint on
// injectedFaultFired (InjectedFaultBreakpoint.h).
//
//   loop.withInvariant("the service cache is empty", [] { ... return ::testing::AssertionSuccess(); });
//   loop.run([&](Injection& at) {
//       ...
//       at.run([&] { list.append(item); }, [&] { return describe(list); });   // strong: unchanged on failure
//   });
#include "bpu/application/Operation.h"
#include "bpu/kernel/KernelFaults.h"
#include "bpu/testing/StrictCasts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bpu::test {

// What reached the caller of an operation.
struct Arrival {
    enum class What { nothing, frameworkException, outOfMemory, otherException };
    What what = What::nothing;
    // frameworkException: its class, error number and message, all compared;
    // otherException: its class (compared) and what() (shown only).
    std::string className;
    std::int32_t errorNumber = 0;
    std::string message;

    static Arrival frameworkException(std::string className, std::int32_t errorNumber, std::string message);
    static Arrival outOfMemory();
    static Arrival otherException(std::string className);
    // "VEK::VEKSystemException_22 2010000001 \"Cast from ...\"", "nothing", ...
    std::string describe() const;
};

// One way of making an outside call fail.
struct FaultKind {
    // In failure messages and the injection report: the operation, the kernel
    // call, "queryInterface", "allocation".
    std::string name;
    // Makes the n-th call of this kind from now on (n >= 1) fail.
    std::function<void(long)> arm;
    // The injector's own word: the fault armed last has struck.
    std::function<bool()> fired;
    std::function<void()> disarm;
    // What a failure of this kind arrives as; for a cast, what a strict cast's
    // failure arrives as is made from the interface at each point.
    Arrival arrives;
    // A failed cast (queryInterface answering `castStatus`).
    bool cast = false;
    std::int32_t castStatus = 0;
    // The injector calls injectedFaultFired() itself, from inside the failing
    // call (every kind the kit makes); otherwise the loop calls it when the
    // failed call has returned.
    bool announcesFiring = false;

    // The n-th call of an in-memory operation raises VEKSystemException_22
    // with app::injectedFailureCode.
    static FaultKind operation(app::Operation operation);
    // The n-th queryInterface on any in-memory object answers `status`.
    static FaultKind castFailure(std::int32_t status = 1);
    // The n-th kernel call of `call` fails as the kernel's fault table says.
    static FaultKind kernelCall(VEK::standin::KernelCall call);
    // The n-th allocation raises std::bad_alloc: the test program's own
    // operator new provides `arm` (n, and 0 to disarm) and `fired`. A program
    // that links AllocationFaults takes allocationFaultKind() instead.
    static FaultKind allocation(std::function<void(long)> arm, std::function<bool()> fired);
};

// Every in-memory operation, a failed cast and every kernel call. A test
// program that links AllocationFaults adds allocationFaultKind().
std::vector<FaultKind> everyFaultKind();
// Every in-memory operation only.
std::vector<FaultKind> operationFaultKinds();

// One injection point, handed to the loop's body.
class Injection {
public:
    const FaultKind& kind() const noexcept { return kind_; }
    long n() const noexcept { return n_; }
    // "getObject call 3"
    std::string where() const;

    // Arms this point's fault, runs `operation`, catches what arrives and
    // disarms. Call it once per point. With `snapshot` (the state the
    // operation works on, as text), a failed call must leave the state as it
    // found it: the snapshot is taken before arming and after disarming, so
    // its own calls count for no point.
    void run(const std::function<void()>& operation, const std::function<std::string()>& snapshot = {});

    // After run: whether the fault struck, and what reached the caller.
    bool fired() const noexcept { return fired_; }
    bool failed() const noexcept { return arrival_.what != Arrival::What::nothing; }
    const Arrival& arrival() const noexcept { return arrival_; }

private:
    friend class InjectionLoop;
    Injection(const FaultKind& kind, long n) : kind_(kind), n_(n) {}

    const FaultKind& kind_;
    long n_;
    int runs_ = 0;
    bool fired_ = false;
    Arrival arrival_;
    // With a snapshot: the state before and after the call.
    std::optional<std::string> stateBefore_;
    std::optional<std::string> stateAfter_;
};

// What a loop drove.
struct InjectionSummary {
    // The kinds that struck at least once.
    std::set<std::string> firedKinds;
    // The objects whose strict casts were failed.
    std::set<std::string> strictCastsFailedOn;
    long points = 0;
};

class InjectionLoop {
public:
    // `operation` names what the body runs, for messages and the report.
    InjectionLoop(std::string operation, std::vector<FaultKind> kinds, StrictCasts strictCasts = libraryStrictCasts());

    // Adds a check made at every point, once the body has returned and its
    // objects are gone (the loop's own contracts are checked first). A
    // failure names the invariant and the point, with the check's message.
    InjectionLoop& withInvariant(std::string name, std::function<::testing::AssertionResult()> check);

    // Runs `body` at every point of every kind, in the order of the kinds;
    // prints how many points it drove.
    InjectionSummary run(const std::function<void(Injection&)>& body) const;

private:
    struct Invariant {
        std::string name;
        std::function<::testing::AssertionResult()> check;
    };

    std::string operation_;
    std::vector<FaultKind> kinds_;
    StrictCasts strictCasts_;
    std::vector<Invariant> invariants_;
};

} // namespace bpu::test
