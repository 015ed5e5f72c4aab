#pragma once
// AllocationFaults: the global allocation and deallocation functions of a test
// program, replaced so that FaultKind::allocation can fail any allocation of
// the program and of the libraries it loads. Link the target
// BasePluginUtilities::AllocationFaults to the test program, and drive the
// kind with the loop:
//
//   std::vector<bpu::test::FaultKind> kinds = bpu::test::everyFaultKind();
//   kinds.push_back(bpu::test::allocationFaultKind());
//   bpu::test::InjectionLoop("refreshMarkers", kinds).run(...);
//
// or count and fail allocations by hand:
//
//   const long before = bpu::test::allocationCount();
//   compare(a, b);
//   EXPECT_EQ(bpu::test::allocationCount(), before);   // nothing from the heap
//
//   bpu::test::failAllocation(3);   // the third allocation from now throws std::bad_alloc
//
// Every form is replaced (plain, array, nothrow, aligned, and the sized and
// aligned-sized deletes): a form left to the runtime allocates with another
// allocator than the one a replaced delete frees with, which a sanitizer
// reports as a mismatch. A program has exactly one set of these functions, so
// they are a library of their own that a program links once, not part of
// TestSupport: a program that replaces them itself does not link this one.
//
// The libraries loaded with the program allocate through them too: on ELF the
// program's definitions interpose; on Windows, where each DLL imports them
// from the C++ runtime's DLL, their imports are pointed at them before any
// test runs. A library loaded later keeps the runtime's there.
//
// Counting and arming are process-wide: arm only around single-threaded code.
#include "bpu/testing/InjectionLoop.h"

namespace bpu::test {

// Allocations made through the replaced functions so far, failed ones included.
long allocationCount() noexcept;
// Arms: the n-th allocation from now (n >= 1) throws std::bad_alloc (a
// nothrow form answers null); 0 disarms. Firing disarms.
void failAllocation(long n) noexcept;
// True when the failure armed last has struck.
bool allocationFailureFired() noexcept;

// FaultKind::allocation over these functions.
FaultKind allocationFaultKind();

} // namespace bpu::test
