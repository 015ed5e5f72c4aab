#include "bpu/testing/AllocationFaults.h"

#include "RuntimeImports.h"

#include "bpu/testing/InjectedFaultBreakpoint.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <new>

#if defined(_WIN32)
#  include <malloc.h>
#endif

namespace {

// The whole state of the replaced functions. Constant-initialised: operator
// new runs before any constructor of the program, and after its destructors.
struct AllocationState {
    std::atomic<long> allocations{0};
    // 0: disarmed; n > 0: the n-th allocation from now fails.
    std::atomic<long> countdown{0};
    std::atomic<bool> fired{false};
};
AllocationState state_;

// Counts one allocation; true when it is the one armed to fail. Relaxed
// orders suffice: arming and the armed allocations are on one thread.
bool countAndFail() noexcept
{
    state_.allocations.fetch_add(1, std::memory_order_relaxed);
    if (state_.countdown.load(std::memory_order_relaxed) <= 0) return false;
    if (state_.countdown.fetch_sub(1, std::memory_order_relaxed) != 1) return false;
    state_.fired.store(true, std::memory_order_relaxed);
    bpu::test::injectedFaultFired("allocation");
    return true;
}

// The raw allocators below the replaced functions. Aligned memory comes from
// the same functions as the C++ runtime's own aligned forms use, so that a
// block one DLL's runtime form allocated (Windows) is freed by the matching one.
void* rawAllocate(std::size_t size) noexcept { return std::malloc(size == 0 ? 1 : size); }

void rawFree(void* p) noexcept { std::free(p); }

void* rawAllocateAligned(std::size_t size, std::size_t alignment) noexcept
{
    if (size == 0) size = 1;
#if defined(_WIN32)
    return _aligned_malloc(size, alignment);
#else
    if (alignment < sizeof(void*)) alignment = sizeof(void*);
    void* p = nullptr;
    return posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
#endif
}

void rawFreeAligned(void* p) noexcept
{
#if defined(_WIN32)
    _aligned_free(p);
#else
    std::free(p);
#endif
}

// The throwing forms: an armed failure throws at once; a real shortage asks
// the new-handler, as the standard's own forms do.
template <class Allocate>
void* allocateOrThrow(Allocate allocate)
{
    if (countAndFail()) throw std::bad_alloc();
    for (;;) {
        if (void* p = allocate()) return p;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

template <class Allocate>
void* allocateOrNull(Allocate allocate) noexcept
{
    try {
        return allocateOrThrow(allocate);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* allocate(std::size_t size)
{
    return allocateOrThrow([size] { return rawAllocate(size); });
}

void* allocateAligned(std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow([=] { return rawAllocateAligned(size, static_cast<std::size_t>(alignment)); });
}

} // namespace

namespace bpu::test {

long allocationCount() noexcept { return state_.allocations.load(std::memory_order_relaxed); }

void failAllocation(long n) noexcept
{
    state_.countdown.store(0, std::memory_order_relaxed);
    state_.fired.store(false, std::memory_order_relaxed);
    state_.countdown.store(n, std::memory_order_relaxed);
}

bool allocationFailureFired() noexcept { return state_.fired.load(std::memory_order_relaxed); }

FaultKind allocationFaultKind()
{
    FaultKind kind = FaultKind::allocation([](long n) { failAllocation(n); }, [] { return allocationFailureFired(); });
    kind.announcesFiring = true;
    return kind;
}

} // namespace bpu::test

void* operator new(std::size_t size) { return allocate(size); }

void* operator new[](std::size_t size) { return allocate(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull([size] { return rawAllocate(size); });
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull([size] { return rawAllocate(size); });
}

void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }

void* operator new[](std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateOrNull([=] { return rawAllocateAligned(size, static_cast<std::size_t>(alignment)); });
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateOrNull([=] { return rawAllocateAligned(size, static_cast<std::size_t>(alignment)); });
}

void operator delete(void* p) noexcept { rawFree(p); }

void operator delete[](void* p) noexcept { rawFree(p); }

void operator delete(void* p, const std::nothrow_t&) noexcept { rawFree(p); }

void operator delete[](void* p, const std::nothrow_t&) noexcept { rawFree(p); }

void operator delete(void* p, std::size_t) noexcept { rawFree(p); }

void operator delete[](void* p, std::size_t) noexcept { rawFree(p); }

void operator delete(void* p, std::align_val_t) noexcept { rawFreeAligned(p); }

void operator delete[](void* p, std::align_val_t) noexcept { rawFreeAligned(p); }

void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { rawFreeAligned(p); }

void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { rawFreeAligned(p); }

void operator delete(void* p, std::size_t, std::align_val_t) noexcept { rawFreeAligned(p); }

void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { rawFreeAligned(p); }

namespace {

// The address of one overload of the replaced functions, picked by its type.
template <class Function>
void* address(Function* function) noexcept
{
    return reinterpret_cast<void*>(function);
}

// The DLLs loaded with a Windows program import every form from the C++
// runtime's DLL by its mangled name (std::size_t is unsigned long long
// there: 'y'); they are pointed at the definitions above before any test
// runs. ELF libraries call the definitions above by themselves.
[[maybe_unused]] const bool loadedLibrariesUseTheseDefinitions = [] {
    using bpu::test::detail::RuntimeReplacement;
    using std::align_val_t;
    using std::nothrow_t;
    using std::size_t;
    const RuntimeReplacement replacements[] = {
        {"_Znwy", address<void*(size_t)>(&::operator new)},
        {"_Znay", address<void*(size_t)>(&::operator new[])},
        {"_ZnwyRKSt9nothrow_t", address<void*(size_t, const nothrow_t&) noexcept>(&::operator new)},
        {"_ZnayRKSt9nothrow_t", address<void*(size_t, const nothrow_t&) noexcept>(&::operator new[])},
        {"_ZnwySt11align_val_t", address<void*(size_t, align_val_t)>(&::operator new)},
        {"_ZnaySt11align_val_t", address<void*(size_t, align_val_t)>(&::operator new[])},
        {"_ZnwySt11align_val_tRKSt9nothrow_t",
         address<void*(size_t, align_val_t, const nothrow_t&) noexcept>(&::operator new)},
        {"_ZnaySt11align_val_tRKSt9nothrow_t",
         address<void*(size_t, align_val_t, const nothrow_t&) noexcept>(&::operator new[])},
        {"_ZdlPv", address<void(void*) noexcept>(&::operator delete)},
        {"_ZdaPv", address<void(void*) noexcept>(&::operator delete[])},
        {"_ZdlPvRKSt9nothrow_t", address<void(void*, const nothrow_t&) noexcept>(&::operator delete)},
        {"_ZdaPvRKSt9nothrow_t", address<void(void*, const nothrow_t&) noexcept>(&::operator delete[])},
        {"_ZdlPvy", address<void(void*, size_t) noexcept>(&::operator delete)},
        {"_ZdaPvy", address<void(void*, size_t) noexcept>(&::operator delete[])},
        {"_ZdlPvSt11align_val_t", address<void(void*, align_val_t) noexcept>(&::operator delete)},
        {"_ZdaPvSt11align_val_t", address<void(void*, align_val_t) noexcept>(&::operator delete[])},
        {"_ZdlPvSt11align_val_tRKSt9nothrow_t",
         address<void(void*, align_val_t, const nothrow_t&) noexcept>(&::operator delete)},
        {"_ZdaPvSt11align_val_tRKSt9nothrow_t",
         address<void(void*, align_val_t, const nothrow_t&) noexcept>(&::operator delete[])},
        {"_ZdlPvySt11align_val_t", address<void(void*, size_t, align_val_t) noexcept>(&::operator delete)},
        {"_ZdaPvySt11align_val_t", address<void(void*, size_t, align_val_t) noexcept>(&::operator delete[])},
    };
    bpu::test::detail::replaceRuntimeFunctionsOfLoadedLibraries(replacements, std::size(replacements));
    return true;
}();

} // namespace
