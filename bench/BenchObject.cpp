/*
 * Keeps an atomic count that never triggers deletion, and answers one interface id.
 */
#include "BenchObject.h"

namespace bpu::bench {

void BenchObject::addReference() { count_.fetch_add(1, std::memory_order_relaxed); }

VEK::VEKPendingObjectHandle BenchObject::releaseReference()
{
    count_.fetch_sub(1, std::memory_order_acq_rel);
    return {};
}

std::int32_t BenchObject::queryInterface(const VEK::VEKInterfaceId* id, VEK::VEKFrameworkObject** found)
{
    // On a mismatch `*found` stays unwritten; a match adds no reference.
    if (*id != IBenchProbeInterface::defaultInterfaceId()) return noInterface;
    *found = this;
    return 0;
}

} // namespace bpu::bench
