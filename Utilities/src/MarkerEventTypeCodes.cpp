// The marker events' payload type codes, cached for the library's lifetime.
//
// They live at namespace scope of this one unit, with internal linkage: a
// function-local static or an inline variable would become a unique symbol
// under g++ and keep the library loaded after dlclose.
#include "MarkerEventTypeCodes.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace zel::quill::plugin::baseplugin::detail {
namespace {

// Empty until the first use fills it through the kernel. Two first uses may
// race: each fetches a code of its own, one publishes it with compare-and-
// exchange and the other drops its copy and uses the published one, so no lock
// is taken and the cache ends with exactly one reference. If the kernel raises,
// nothing is published and the next use tries again. At unload the cache drops
// its reference only when it was filled.
struct TypeCodeCache {
    constexpr TypeCodeCache(std::uint64_t firstHalf, std::uint64_t secondHalf) noexcept
        : first(firstHalf), second(secondHalf)
    {
    }
    TypeCodeCache(const TypeCodeCache&) = delete;
    TypeCodeCache& operator=(const TypeCodeCache&) = delete;
    ~TypeCodeCache() { delete code.load(std::memory_order_acquire); }

    const std::uint64_t first;
    const std::uint64_t second;
    std::atomic<VEK::VEKTypeCode_22_9*> code{nullptr};

    const VEK::VEKTypeCode_22_9& get()
    {
        VEK::VEKTypeCode_22_9* published = code.load(std::memory_order_acquire);
        if (published) return *published;
        auto fetched = std::make_unique<VEK::VEKTypeCode_22_9>();
        VEK::getCachedTypeCodeInit_22_9(first, second, *fetched);
        if (code.compare_exchange_strong(published, fetched.get(), std::memory_order_acq_rel,
                                         std::memory_order_acquire)) {
            return *fetched.release();
        }
        return *published;
    }
};

TypeCodeCache entityEventData(0x15378eb49a553f95ULL, 0x93b1653700b6739bULL);
TypeCodeCache namedProperty(0xee56baa6e40d342fULL, 0x9253c3a24fa6d0d6ULL);

} // namespace

const VEK::VEKTypeCode_22_9& entityEventDataTypeCode() { return entityEventData.get(); }
const VEK::VEKTypeCode_22_9& namedPropertyTypeCode() { return namedProperty.get(); }

} // namespace zel::quill::plugin::baseplugin::detail
