// Library-wide type-code caches.
//
// They live at namespace scope of this one unit, with internal linkage: a
// function-local static or an inline variable would become a unique symbol
// under g++ and keep the library loaded after dlclose.
#include "PayloadTypeCodes.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace zel::quill::plugin::baseplugin::detail {
namespace {

// Empty until the first use fills it through the kernel; `filled` publishes the
// code to readers that skip the lock. If the kernel raises, nothing is marked
// and the next use tries again. At unload the code's destructor drops the
// reference only when one was taken.
struct TypeCodeCache {
    constexpr TypeCodeCache(std::uint64_t firstHalf, std::uint64_t secondHalf) noexcept
        : first(firstHalf), second(secondHalf)
    {
    }

    const std::uint64_t first;
    const std::uint64_t second;
    VEK::VEKTypeCode_22_9 code;
    std::atomic<bool> filled{false};
    std::mutex fill;

    const VEK::VEKTypeCode_22_9& get()
    {
        if (!filled.load(std::memory_order_acquire)) {
            std::lock_guard<std::mutex> lock(fill);
            if (!filled.load(std::memory_order_relaxed)) {
                VEK::getCachedTypeCodeInit_22_9(first, second, code);
                filled.store(true, std::memory_order_release);
            }
        }
        return code;
    }
};

TypeCodeCache entityEventData(0x15378eb49a553f95ULL, 0x93b1653700b6739bULL);
TypeCodeCache namedProperty(0xee56baa6e40d342fULL, 0x9253c3a24fa6d0d6ULL);

} // namespace

const VEK::VEKTypeCode_22_9& entityEventDataTypeCode() { return entityEventData.get(); }
const VEK::VEKTypeCode_22_9& namedPropertyTypeCode() { return namedProperty.get(); }

} // namespace zel::quill::plugin::baseplugin::detail
