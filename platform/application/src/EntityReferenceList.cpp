#include "bpu/application/EntityReferenceList.h"

#include "bpu/application/ReferenceRecord.h"

namespace bpu::app {

EntityReferenceList::EntityReferenceList(std::string_view name) : FrameworkObject(name, "EntityReferenceList") {}

std::vector<std::string> EntityReferenceList::names() const
{
    std::vector<std::string> names;
    names.reserve(references_.size());
    for (std::size_t i = 0; i < references_.size(); ++i) names.push_back(entityName(references_.object(i)));
    return names;
}

void EntityReferenceList::addEntityReference(const VEK::PersistenceFW::CAEData::EntityReference& reference)
{
    enter(Operation::addEntityReference);
    references_.push_back(reference);
}

// A list may be passed to itself: append fixes the number to copy beforehand, so 3 references
// become 6.
void EntityReferenceList::addEntityReferences(
    const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& references,
    const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& second)
{
    enter(Operation::addEntityReferences);
    // The second list is merely counted, even when the first is empty; its references are not
    // added.
    if (second) ++nonEmptySeconds_;
    if (!references) return;
    // A foreign list adds nothing.
    if (const auto* source = dynamic_cast<const EntityReferenceList*>(references.get()))
        references_.append(source->references_);
}

std::int64_t EntityReferenceList::getCount()
{
    enter(Operation::getCount);
    return static_cast<std::int64_t>(references_.size());
}

} // namespace bpu::app
