#pragma once
// A framework exception that a model description makes an operation raise on
// its n-th call, as the in-memory application's fault injector delivers it.
//
//   InjectedFault fault{app::Operation::getObject, 3, "VEK.EOM.EOMException"};
//   armFault(fault);     // the third getObject from now raises it
//
// The class is one of the framework's family: "VEK.VEKSystemException", with
// the error number and message given, or a class the framework creates by its
// dotted name from the creators registered with it (the library registers
// seven when it is loaded), raised as the framework makes it.
#include "bpu/application/FaultInjector.h"
#include "bpu/application/Operation.h"

#include <cstdint>
#include <string>

namespace bpu::demo {

inline constexpr const char* systemExceptionName = "VEK.VEKSystemException";

struct InjectedFault {
    app::Operation operation = app::Operation::getParent;
    long call = 1; // counted from 1 over all objects, from the moment it is armed
    std::string className = systemExceptionName;
    std::int32_t errorNumber = app::injectedFailureCode; // VEK.VEKSystemException only
    std::string message;                                 // VEK.VEKSystemException only
};

// Whether armFault can raise an exception of `className`.
bool canRaise(const std::string& className);
// Arms the process's fault injector; disarm with app::faults().disarm().
void armFault(const InjectedFault& fault);

} // namespace bpu::demo
