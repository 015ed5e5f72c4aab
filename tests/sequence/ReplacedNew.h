#pragma once
// The test program's own global operator new: counts every allocation made
// through it, in this program and in the libraries it loads, and can be told
// to fail one of them. The libraries loaded with the program use it too: on
// ELF by interposition, on Windows because their imports of operator new and
// delete are pointed at it (TestPlatform.h); a library loaded later keeps the
// runtime's.
//
//   const long before = bpu::test::allocationCount();
//   compare(a, b);
//   EXPECT_EQ(bpu::test::allocationCount(), before);   // nothing from the heap
//
//   bpu::test::failAllocation(3);      // the third allocation from now throws std::bad_alloc
//   ... bpu::test::allocationFailureFired() ...
//
// Counting and arming are process-wide; arm only around single-threaded code.

namespace bpu::test {

long allocationCount() noexcept;
// Arms: the n-th allocation from now (n >= 1) throws std::bad_alloc; 0 disarms.
// Firing disarms.
void failAllocation(long n) noexcept;
// True when the failure armed last has been raised.
bool allocationFailureFired() noexcept;

} // namespace bpu::test
