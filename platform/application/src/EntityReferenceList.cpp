#include "application/EntityReferenceList.h"

namespace bpu::app {

EntityReferenceList::EntityReferenceList(std::string name) : FrameworkObject(std::move(name), "EntityReferenceList") {}

EntityReferenceList::Spill& EntityReferenceList::spill()
{
    if (!spill_) spill_ = std::make_unique<Spill>();
    return *spill_;
}

std::vector<std::string> EntityReferenceList::names() const
{
    std::vector<std::string> names;
    if (spill_) names = spill_->dropped;
    names.reserve(names.size() + references_.size());
    for (const auto& reference : references_) names.push_back(entityName(reference));
    return names;
}

void EntityReferenceList::addEntityReference(const VEK::PersistenceFW::CAEData::EntityReference& reference)
{
    enter(Operation::addEntityReference);
    references_.push_back(reference);
}

void EntityReferenceList::addEntityReferences(
    const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& references,
    const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& second)
{
    enter(Operation::addEntityReferences);
    if (second) ++spill().nonEmptySeconds;
    if (!references) return;
    const auto* source = dynamic_cast<const EntityReferenceList*>(references.get());
    if (!source) return;
    // By index: `source` may be this very list, and then it grows under the
    // loops. A released source has only names left, and they stay uncounted.
    const std::size_t uncounted = source->spill_ ? source->spill_->dropped.size() : 0;
    if (uncounted != 0) {
        std::vector<std::string>& dropped = spill().dropped;
        for (std::size_t i = 0; i < uncounted; ++i) dropped.push_back(source->spill_->dropped[i]);
    }
    const std::size_t counted = source->references_.size();
    for (std::size_t i = 0; i < counted; ++i) references_.push_back(source->references_[i]);
}

std::int64_t EntityReferenceList::getCount()
{
    enter(Operation::getCount);
    const std::size_t uncounted = spill_ ? spill_->dropped.size() : 0;
    return static_cast<std::int64_t>(uncounted + references_.size());
}

void EntityReferenceList::dropCountedState()
{
    // The counted copies leave their names, so that what was added stays readable.
    if (references_.empty()) return;
    std::vector<std::string>& names = spill().dropped;
    names.reserve(names.size() + references_.size());
    for (const auto& reference : references_) names.push_back(entityName(reference));
    std::vector<VEK::PersistenceFW::CAEData::EntityReference> dropped;
    dropped.swap(references_);
}

} // namespace bpu::app
