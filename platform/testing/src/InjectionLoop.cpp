#include "bpu/testing/InjectionLoop.h"

#include "bpu/application/FaultInjector.h"
#include "bpu/application/ObjectLedger.h"
#include "kernel/VEKException_22.h"
#include "kernel/VEKSystemException_22.h"
#include "bpu/testing/FrameworkThrow.h"
#include "bpu/testing/InjectedFaultBreakpoint.h"
#include "bpu/testing/InjectionReport.h"

#include <gtest/gtest.h>

#include <exception>
#include <new>
#include <optional>
#include <typeinfo>
#include <utility>

namespace bpu::test {

namespace {

// Made by the same typeName that names caught exceptions, so expected and actual class names
// compare as equal strings.
const std::string& systemExceptionName()
{
    static const std::string name = typeName(typeid(VEK::VEKSystemException_22));
    return name;
}

// The cast failure's text after the interface name, by status: written out
// here rather than taken from the library, so that the loop checks the
// library's table instead of repeating it.
std::string castFailureText(std::int32_t status)
{
    switch (status) {
    case 1:
        return " failed. Object does not implement the desired interface.";
    case 2:
        return " failed. The typecode for the interface could not be loaded";
    case 3:
        return " failed. Cannot allocate a version 1 proxy.";
    case 4:
        return " failed. Cannot allocate a version 2 proxy.";
    default:
        break;
    }
    static const char* const bridges[] = {"CORBA", "C++", "Java", ".NET", "Python"};
    // The ten-thousands select the bridge: 20003 / 10000 = 2 gives " failed. Internal C++ bridge
    // error=20003". A status of 7 gives 0 and one of 60000 gives 6, so both fall through to the
    // general text.
    const std::int32_t bridge = status / 10000;
    if (bridge >= 1 && bridge <= 5) {
        return std::string(" failed. Internal ") + bridges[bridge - 1] + " bridge error=" + std::to_string(status);
    }
    return " failed (error=" + std::to_string(status) + ")";
}

// A strict cast's failure as the caller must see it.
Arrival strictCastFailure(const StrictCast& cast, std::int32_t status)
{
    // 32-bit arithmetic: a large status wraps the number around.
    const auto errorNumber = static_cast<std::int32_t>(2010000000u + static_cast<std::uint32_t>(status));
    // Status 1 gives error number 2010000001 and the text about an object that does not implement
    // the interface.
    return Arrival::frameworkException(systemExceptionName(), errorNumber,
                                       std::string("Cast from interface VEK.VEKIService to ") + cast.interfaceName +
                                           castFailureText(status));
}

// Compares only what identifies each sort of arrival; the message of an exception from outside the
// family is left out.
bool matches(const Arrival& expected, const Arrival& actual)
{
    if (expected.what != actual.what) return false;
    switch (expected.what) {
    case Arrival::What::frameworkException:
        return expected.className == actual.className && expected.errorNumber == actual.errorNumber &&
               expected.message == actual.message;
    case Arrival::What::otherException:
        return expected.className == actual.className;
    case Arrival::What::nothing:
    case Arrival::What::outOfMemory:
        return true;
    }
    return false;
}

std::string hex(const VEK::VEKInterfaceId& id)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : id.bytes) {
        // High half first, so the byte 0x3f becomes "3f" and each byte takes exactly two digits.
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

} // namespace

Arrival Arrival::frameworkException(std::string className, std::int32_t errorNumber, std::string message)
{
    return {What::frameworkException, std::move(className), errorNumber, std::move(message)};
}

Arrival Arrival::outOfMemory() { return {What::outOfMemory, "std::bad_alloc", 0, {}}; }

Arrival Arrival::otherException(std::string className) { return {What::otherException, std::move(className), 0, {}}; }

std::string Arrival::describe() const
{
    switch (what) {
    case What::nothing:
        return "nothing";
    case What::frameworkException:
        return className + " " + std::to_string(errorNumber) + " \"" + message + "\"";
    case What::outOfMemory:
        return "std::bad_alloc";
    case What::otherException:
        // The message is optional here, because otherException() leaves it empty until
        // Injection::run fills it in.
        return className + (message.empty() ? std::string() : " \"" + message + "\"");
    }
    return {};
}

FaultKind FaultKind::operation(app::Operation operation)
{
    FaultKind kind;
    kind.name = std::string(app::operationName(operation));
    kind.arrives = Arrival::frameworkException(systemExceptionName(), app::injectedFailureCode,
                                               "Injected failure in " + kind.name);
    // The raiser stops at the breakpoint inside the failing call, then raises
    // what the injector raises by default.
    kind.arm = [operation, name = kind.name, message = kind.arrives.message](long n) {
        app::faults().throwOnCall(operation, n, [name, message](app::Operation) {
            injectedFaultFired(name.c_str());
            VEK::VEKSystemException_22 failure(app::injectedFailureCode, message, false);
            failure.throwit("VEKException");
        });
    };
    kind.fired = [] { return app::faults().fired(); };
    kind.disarm = [] { app::faults().disarm(); };
    kind.announcesFiring = true;
    return kind;
}

FaultKind FaultKind::castFailure(std::int32_t status)
{
    FaultKind kind;
    kind.name = "queryInterface";
    if (status != 1) kind.name += " answering " + std::to_string(status);
    kind.arm = [status](long n) { app::faults().failQuery(n, status, &injectedFaultFired); };
    kind.fired = [] { return app::faults().fired(); };
    kind.disarm = [] { app::faults().disarm(); };
    kind.announcesFiring = true;
    kind.cast = true;
    kind.castStatus = status;
    return kind;
}

FaultKind FaultKind::kernelCall(VEK::standin::KernelCall call)
{
    FaultKind kind;
    kind.name = std::string(VEK::standin::kernelCallName(call));
    kind.arm = [call](long n) { VEK::standin::failKernelCall(call, n, &injectedFaultFired); };
    kind.fired = [] { return VEK::standin::kernelFaultFired(); };
    kind.disarm = [] { VEK::standin::disarmKernelFault(); };
    kind.announcesFiring = true;
    if (VEK::standin::kernelFailureOf(call) == VEK::standin::KernelFailure::Allocation) {
        kind.arrives = Arrival::outOfMemory();
    } else {
        kind.arrives = Arrival::frameworkException(systemExceptionName(), VEK::standin::injectedKernelFailureCode,
                                                   "Injected failure in " + kind.name);
    }
    return kind;
}

FaultKind FaultKind::allocation(std::function<void(long)> arm, std::function<bool()> fired)
{
    FaultKind kind;
    kind.name = "allocation";
    kind.disarm = [arm] { arm(0); };
    kind.arm = std::move(arm);
    kind.fired = std::move(fired);
    kind.arrives = Arrival::outOfMemory();
    return kind;
}

std::vector<FaultKind> operationFaultKinds()
{
    std::vector<FaultKind> kinds;
    for (const app::Operation operation : app::allOperations()) kinds.push_back(FaultKind::operation(operation));
    return kinds;
}

std::vector<FaultKind> everyFaultKind()
{
    std::vector<FaultKind> kinds = operationFaultKinds();
    kinds.push_back(FaultKind::castFailure());
    for (const VEK::standin::KernelCall call : VEK::standin::allKernelCalls()) {
        kinds.push_back(FaultKind::kernelCall(call));
    }
    return kinds;
}

std::string Injection::where() const { return kind_.name + " call " + std::to_string(n_); }

void Injection::run(const std::function<void()>& operation, const std::function<std::string()>& snapshot)
{
    ++runs_;
    if (snapshot) stateBefore_ = snapshot();
    kind_.arm(n_);
    try {
        operation();
    } catch (const VEK::VEKException_22& raised) {
        arrival_ = Arrival::frameworkException(typeName(typeid(raised)), raised.code(), raised.message());
    } catch (const std::bad_alloc&) {
        arrival_ = Arrival::outOfMemory();
    } catch (const std::exception& other) {
        arrival_ = Arrival::otherException(typeName(typeid(other)));
        arrival_.message = other.what();
    }
    fired_ = kind_.fired();
    kind_.disarm();
    if (fired_ && !kind_.announcesFiring) injectedFaultFired(kind_.name.c_str());
    if (snapshot) stateAfter_ = snapshot();
}

InjectionLoop::InjectionLoop(std::string operation, std::vector<FaultKind> kinds, StrictCasts strictCasts)
    : operation_(std::move(operation)), kinds_(std::move(kinds)), strictCasts_(std::move(strictCasts))
{
}

InjectionLoop& InjectionLoop::withInvariant(std::string name, std::function<::testing::AssertionResult()> check)
{
    invariants_.push_back({std::move(name), std::move(check)});
    return *this;
}

namespace {

// What is wrong with what arrived where a fault other than a cast struck
// ("" when nothing).
std::string operationVerdict(const FaultKind& kind, const Arrival& arrival)
{
    if (matches(kind.arrives, arrival)) return {};
    return "the failure did not arrive unchanged: expected " + kind.arrives.describe() + ", got " + arrival.describe();
}

// The same where a failed cast struck: the table says whether the cast was
// strict. Reads the failed query from the injector, which keeps it until the
// next arming.
std::string castVerdict(const FaultKind& kind, const Arrival& arrival, const StrictCasts& casts,
                        std::set<std::string>& strictCastsFailedOn)
{
    const std::optional<VEK::VEKInterfaceId> interface = app::faults().failedQueryInterface();
    if (!interface) return "the fault injector did not say which interface the failed query asked for";
    const std::string object = app::faults().failedQueryObject();
    const StrictCast* strict = findStrictCast(casts, *interface);
    if (!strict) {
        // For a lenient cast, silence is the right outcome and any arrival is an error.
        if (arrival.what == Arrival::What::nothing) return {};
        return "a lenient cast (interface id " + hex(*interface) + ", on " + object + ") failed, and " +
               arrival.describe() + " arrived instead of the code going on without the object";
    }
    // Recorded before the comparison, so the summary lists the object even when its failure
    // arrived wrongly or not at all.
    strictCastsFailedOn.insert(object);
    const Arrival expected = strictCastFailure(*strict, kind.castStatus);
    if (matches(expected, arrival)) return {};
    return std::string("the strict cast to ") + strict->interfaceName + " of " + object + " (" + strict->objects +
           ") failed, and " + arrival.describe() + " arrived instead of its cast failure " + expected.describe() +
           (arrival.what == Arrival::What::nothing ? ": the failure was swallowed" : "");
}

} // namespace

InjectionSummary InjectionLoop::run(const std::function<void(Injection&)>& body) const
{
    InjectionSummary summary;
    InjectionReport report(operation_);
    for (const FaultKind& kind : kinds_) {
        for (long n = 1;; ++n) {
            Injection at(kind, n);
            const std::string where = operation_ + ", " + at.where();
            {
                SCOPED_TRACE(where);
                body(at);
            }
            if (!app::ledger().balanced()) ADD_FAILURE() << where << ": out of balance:\n" << app::ledger().report();
            app::ledger().reset();
            for (const Invariant& invariant : invariants_) {
                const ::testing::AssertionResult holds = invariant.check();
                if (!holds) ADD_FAILURE() << where << ": " << invariant.name << " does not hold: " << holds.message();
            }
            if (at.runs_ != 1) {
                ADD_FAILURE() << where << ": the body ran the operation " << at.runs_ << " times, not once";
                break;
            }
            if (!at.fired_) {
                if (at.failed()) {
                    ADD_FAILURE() << where << ": no fault struck, yet " << at.arrival_.describe() << " arrived";
                }
                break;
            }
            ++summary.points;
            summary.firedKinds.insert(kind.name);
            report.injected(kind.name);
            const std::string wrong = kind.cast
                                          ? castVerdict(kind, at.arrival_, strictCasts_, summary.strictCastsFailedOn)
                                          : operationVerdict(kind, at.arrival_);
            if (!wrong.empty()) ADD_FAILURE() << where << ": " << wrong;
            if (at.failed() && at.stateBefore_ != at.stateAfter_) {
                ADD_FAILURE() << where << ": the failed call changed the state (no strong guarantee):\n  before: "
                              << *at.stateBefore_ << "\n  after:  " << *at.stateAfter_;
            }
        }
    }
    return summary;
}

} // namespace bpu::test
