#include "bpu/application/AdapterManager.h"

#include <tuple>

namespace bpu::app {

// partB counts only when partA ties, and partC only when both do: (1, 9, 0) precedes (2, 0, 0).
// The handle is ignored.
bool referenceAscending(const VEK::PersistenceFW::CAEData::EntityReference& first,
                        const VEK::PersistenceFW::CAEData::EntityReference& second) noexcept
{
    return std::tie(first.partA, first.partB, first.partC) < std::tie(second.partA, second.partB, second.partC);
}

AdapterManager::AdapterManager(std::string_view name) : FrameworkObject(name, "AdapterManager") {}

bool AdapterManager::isEntityReferenceLess(const VEK::PersistenceFW::CAEData::EntityReference& first,
                                           const VEK::PersistenceFW::CAEData::EntityReference& second)
{
    enter(Operation::isEntityReferenceLess);
    if (recording_.load(std::memory_order_relaxed)) {
        std::pair<ReferenceRecord, ReferenceRecord> pair(recordOf(first), recordOf(second));
        const std::lock_guard<std::mutex> lock(mutex_);
        pairs_.push_back(std::move(pair));
    }
    switch (order_) {
    case ReferenceOrder::Ascending:
        return referenceAscending(first, second);
    case ReferenceOrder::Descending:
        return referenceAscending(second, first);
    case ReferenceOrder::Custom:
        return custom_ ? custom_(first, second) : false;
    }
    return false;
}

} // namespace bpu::app
