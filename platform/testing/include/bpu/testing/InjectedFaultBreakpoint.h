#pragma once
// The function to set a debugger breakpoint on: it is called the moment an
// injected fault strikes, with the failing call still on the stack.
//
//   (gdb) break bpu::test::injectedFaultFired
//   (lldb) breakpoint set --name bpu::test::injectedFaultFired
//
// Every fault kind of InjectionLoop calls it from inside the failing call: an
// in-memory operation's raiser, the failed queryInterface, the failing kernel
// call (through the hooks the injectors take when armed), and the replaced
// allocation functions (AllocationFaults.h). A FaultKind of a test's own that
// has no such hook gets it from the loop once the failed call has returned.
namespace bpu::test {

// `kind` names the fault ("allocation", "IEOMInstanceInterface.getObject",
// ...); it must not allocate, since an allocation's fault calls it from inside
// operator new.
void injectedFaultFired(const char* kind) noexcept;
// How often it was called in this process (the breakpoint's hit count).
long injectedFaultsFired() noexcept;

} // namespace bpu::test
