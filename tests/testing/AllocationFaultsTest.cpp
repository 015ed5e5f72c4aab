// The test support's allocation functions: every form counts its allocation
// and fails the one armed, as its own kind of failure (a throwing form raises
// std::bad_alloc, a nothrow form answers null), and every form's memory goes
// back through its own delete (a sanitizer fails a mismatched pair).
#include "bpu/testing/AllocationFaults.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>

// A compiler without sized deallocation (clang before 19 by default) declares
// no sized deletes; declared here, the calls below reach the library's.
void operator delete(void* p, std::size_t size) noexcept;
void operator delete[](void* p, std::size_t size) noexcept;
void operator delete(void* p, std::size_t size, std::align_val_t alignment) noexcept;
void operator delete[](void* p, std::size_t size, std::align_val_t alignment) noexcept;

namespace {

using bpu::test::allocationCount;
using bpu::test::allocationFailureFired;
using bpu::test::failAllocation;

// Over-aligned beyond what plain operator new promises.
constexpr std::align_val_t wide{64};

struct Form {
    const char* name;
    bool nothrow;
    std::size_t alignment; // 0: the default
    // Allocates (null or a throw on failure) and, when it got memory, frees it
    // through the matching delete.
    std::function<void*()> allocate;
    std::function<void(void*)> release;
};

const Form forms[] = {
    {"new", false, 0, [] { return ::operator new(24); }, [](void* p) { ::operator delete(p); }},
    {"new[]", false, 0, [] { return ::operator new[](24); }, [](void* p) { ::operator delete[](p); }},
    {"new, sized delete", false, 0, [] { return ::operator new(24); }, [](void* p) { ::operator delete(p, 24); }},
    {"new[], sized delete[]", false, 0, [] { return ::operator new[](24); },
     [](void* p) { ::operator delete[](p, 24); }},
    {"new nothrow", true, 0, [] { return ::operator new(24, std::nothrow); },
     [](void* p) { ::operator delete(p, std::nothrow); }},
    {"new[] nothrow", true, 0, [] { return ::operator new[](24, std::nothrow); },
     [](void* p) { ::operator delete[](p, std::nothrow); }},
    {"aligned new", false, 64, [] { return ::operator new(24, wide); }, [](void* p) { ::operator delete(p, wide); }},
    {"aligned new[]", false, 64, [] { return ::operator new[](24, wide); },
     [](void* p) { ::operator delete[](p, wide); }},
    {"aligned new, sized delete", false, 64, [] { return ::operator new(24, wide); },
     [](void* p) { ::operator delete(p, 24, wide); }},
    {"aligned new[], sized delete[]", false, 64, [] { return ::operator new[](24, wide); },
     [](void* p) { ::operator delete[](p, 24, wide); }},
    {"aligned new nothrow", true, 64, [] { return ::operator new(24, wide, std::nothrow); },
     [](void* p) { ::operator delete(p, wide, std::nothrow); }},
    {"aligned new[] nothrow", true, 64, [] { return ::operator new[](24, wide, std::nothrow); },
     [](void* p) { ::operator delete[](p, wide, std::nothrow); }},
};

TEST(AllocationFaultsTest, EveryFormCountsAndFailsTheAllocationArmed)
{
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const long before = allocationCount();
        void* p = form.allocate();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(allocationCount() - before, 1);
        if (form.alignment != 0) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % form.alignment, 0u);
        }
        form.release(p);

        failAllocation(2);
        void* first = form.allocate();
        EXPECT_FALSE(allocationFailureFired()) << "the first of two failed";
        bool threw = false;
        void* second = nullptr;
        try {
            second = form.allocate();
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        EXPECT_TRUE(allocationFailureFired());
        EXPECT_EQ(threw, !form.nothrow);
        EXPECT_EQ(second, nullptr);
        form.release(first);

        // Firing disarmed: the next allocation succeeds.
        void* third = form.allocate();
        EXPECT_NE(third, nullptr);
        form.release(third);
    }
}

TEST(AllocationFaultsTest, ZeroDisarmsAndAFreshArmingForgetsTheLastFiring)
{
    failAllocation(1);
    EXPECT_THROW(static_cast<void>(new int(1)), std::bad_alloc);
    EXPECT_TRUE(allocationFailureFired());

    failAllocation(1);
    EXPECT_FALSE(allocationFailureFired());
    failAllocation(0);
    const int* survivor = new int(2);
    EXPECT_EQ(*survivor, 2);
    delete survivor;
    EXPECT_FALSE(allocationFailureFired());
}

} // namespace
