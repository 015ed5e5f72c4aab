#include "application/EntityReferenceList.h"

namespace bpu::app {

EntityReferenceList::EntityReferenceList(std::string name) : FrameworkObject(std::move(name), "EntityReferenceList") {}

std::vector<std::string> EntityReferenceList::names() const
{
    std::vector<std::string> names;
    names.reserve(records_.size());
    for (const ReferenceRecord& record : records_) names.push_back(record.name);
    return names;
}

void EntityReferenceList::addEntityReference(const VEK::PersistenceFW::CAEData::EntityReference& reference)
{
    enter(Operation::addEntityReference);
    records_.push_back(recordOf(reference));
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
    // Copies first: `source` may be this very list.
    const std::vector<VEK::PersistenceFW::CAEData::EntityReference> added = source->references_;
    const std::vector<ReferenceRecord> addedRecords = source->records_;
    references_.insert(references_.end(), added.begin(), added.end());
    records_.insert(records_.end(), addedRecords.begin(), addedRecords.end());
}

std::int64_t EntityReferenceList::getCount()
{
    enter(Operation::getCount);
    return static_cast<std::int64_t>(records_.size());
}

void EntityReferenceList::dropCountedState()
{
    std::vector<VEK::PersistenceFW::CAEData::EntityReference> dropped;
    dropped.swap(references_);
}

} // namespace bpu::app
