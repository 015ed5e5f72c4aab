#include "dressup/InjectedFault.h"

#include "kernel/VEKException_22.h"
#include "kernel/VEKSystemException_22.h"

#include <memory>

namespace bpu::demo {
namespace {

// The policy under which the in-memory application raises its failures.
const char* const raisePolicy = "VEKException";

} // namespace

bool canRaise(const std::string& className)
{
    if (className == systemExceptionName) return true;
    const std::unique_ptr<VEK::VEKException_22> made(VEK::VEKException_22::create(className));
    return made != nullptr;
}

void armFault(const InjectedFault& fault)
{
    app::faults().throwOnCall(fault.operation, fault.call, [fault](app::Operation) {
        if (fault.className == systemExceptionName) {
            VEK::VEKSystemException_22 failure(fault.errorNumber, fault.message, false);
            failure.throwit(raisePolicy);
        }
        // A heap object of the framework's making frees itself as it raises.
        if (VEK::VEKException_22* made = VEK::VEKException_22::create(fault.className)) made->throwit(raisePolicy);
    });
}

} // namespace bpu::demo
