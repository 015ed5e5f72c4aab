#include "ReplacedNew.h"

#include "TestPlatform.h"

#include <atomic>
#include <cstdlib>
#include <iterator>
#include <new>

namespace {
std::atomic<long> allocations_{0};
std::atomic<long> failIn_{0};
std::atomic<bool> fired_{false};

// One allocation: counted, and failed when it is the one armed.
void countAllocation()
{
    allocations_.fetch_add(1, std::memory_order_relaxed);
    if (failIn_.load(std::memory_order_relaxed) > 0 && failIn_.fetch_sub(1, std::memory_order_relaxed) == 1) {
        fired_.store(true, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
}

void* allocate(std::size_t size)
{
    countAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
} // namespace

namespace bpu::test {

long allocationCount() noexcept { return allocations_.load(std::memory_order_relaxed); }

void failAllocation(long n) noexcept
{
    fired_.store(false, std::memory_order_relaxed);
    failIn_.store(n, std::memory_order_relaxed);
}

bool allocationFailureFired() noexcept { return fired_.load(std::memory_order_relaxed); }

} // namespace bpu::test

// The plain and nothrow forms. The standard library's nothrow forms would
// forward to the plain ones, but a sanitizer's runtime replaces them with its
// own, whose memory a free() here does not match. Aligned forms are left to
// the library: nothing here over-aligns.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {
// ELF libraries call the definitions above by themselves; Windows DLLs import
// operator new and delete from the C++ runtime DLL and are pointed at them
// here, before any test runs (size_t is unsigned long long there: 'y').
[[maybe_unused]] const bool librariesUseTheseDefinitions = [] {
    using bpu::test::platform::RuntimeReplacement;
    const RuntimeReplacement replacements[] = {
        {"_Znwy", reinterpret_cast<void*>(static_cast<void* (*)(std::size_t)>(&::operator new))},
        {"_Znay", reinterpret_cast<void*>(static_cast<void* (*)(std::size_t)>(&::operator new[]))},
        {"_ZdlPv", reinterpret_cast<void*>(static_cast<void (*)(void*) noexcept>(&::operator delete))},
        {"_ZdaPv", reinterpret_cast<void*>(static_cast<void (*)(void*) noexcept>(&::operator delete[]))},
        {"_ZdlPvy", reinterpret_cast<void*>(static_cast<void (*)(void*, std::size_t) noexcept>(&::operator delete))},
        {"_ZdaPvy", reinterpret_cast<void*>(static_cast<void (*)(void*, std::size_t) noexcept>(&::operator delete[]))},
    };
    bpu::test::platform::replaceRuntimeFunctionsOfLoadedLibraries(replacements, std::size(replacements));
    return true;
}();
} // namespace
