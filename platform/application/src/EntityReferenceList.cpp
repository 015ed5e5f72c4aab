#include "application/EntityReferenceList.h"

namespace bpu::app {

EntityReferenceList::EntityReferenceList(std::string name) : FrameworkObject(std::move(name), "EntityReferenceList") {}

std::vector<std::string> EntityReferenceList::names() const
{
    std::vector<std::string> names;
    names.reserve(records_.size() + references_.size());
    for (const ReferenceRecord& record : records_) names.push_back(record.name);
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
    if (second) ++nonEmptySeconds_;
    if (!references) return;
    const auto* source = dynamic_cast<const EntityReferenceList*>(references.get());
    if (!source) return;
    // By index: `source` may be this very list, and then it grows under the
    // loops. A released source has only records left, and they stay uncounted.
    const std::size_t uncounted = source->records_.size();
    for (std::size_t i = 0; i < uncounted; ++i) records_.push_back(source->records_[i]);
    const std::size_t counted = source->references_.size();
    for (std::size_t i = 0; i < counted; ++i) references_.push_back(source->references_[i]);
}

std::int64_t EntityReferenceList::getCount()
{
    enter(Operation::getCount);
    return static_cast<std::int64_t>(records_.size() + references_.size());
}

void EntityReferenceList::dropCountedState()
{
    // The counted copies become records, so that what was added stays readable.
    records_.reserve(records_.size() + references_.size());
    for (const auto& reference : references_) records_.push_back(recordOf(reference));
    std::vector<VEK::PersistenceFW::CAEData::EntityReference> dropped;
    dropped.swap(references_);
}

} // namespace bpu::app
