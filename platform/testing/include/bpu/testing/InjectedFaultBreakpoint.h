#pragma once
// The function to set a debugger breakpoint on: it is called the moment an
// injected fault strikes, with the failing call still on the stack.
//
//   (gdb) break bpu::test::injectedFaultFired
//   (lldb) breakpoint set --name bpu::test::injectedFaultFired
//
// An in-memory operation's fault driven by InjectionLoop (FaultKind::operation)
// and an allocation's (AllocationFaults.h) call it from inside the failing
// call. The stand-ins' cast failure and kernel-call faults have no hook of
// their own: for those kinds the loop calls it when the failed call has
// returned, with the point in `kind`, so that a breakpoint stops at that point.
namespace bpu::test {

// `kind` names the fault ("allocation", "IEOMInstanceInterface.getObject",
// ...); it must not allocate, since an allocation's fault calls it from inside
// operator new.
void injectedFaultFired(const char* kind) noexcept;
// How often it was called in this process (the breakpoint's hit count).
long injectedFaultsFired() noexcept;

} // namespace bpu::test
