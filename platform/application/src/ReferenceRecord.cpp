#include "application/ReferenceRecord.h"

#include "application/FrameworkObject.h"

namespace bpu::app {

ObjectBase* objectBehind(VEK::VEKFrameworkObject* object) noexcept { return dynamic_cast<ObjectBase*>(object); }

const ObjectBase* objectBehind(const VEK::VEKFrameworkObject* object) noexcept
{
    return dynamic_cast<const ObjectBase*>(object);
}

std::string entityName(const VEK::PersistenceFW::CAEData::EntityReference& reference)
{
    return entityName(reference.handle.heldObject());
}

std::string entityName(const VEK::VEKFrameworkObject* object)
{
    if (!object) return {};
    const ObjectBase* behind = objectBehind(object);
    return behind ? behind->name() : std::string("<foreign>");
}

std::vector<std::string> entityNames(const std::vector<VEK::PersistenceFW::CAEData::EntityReference>& references)
{
    std::vector<std::string> names;
    names.reserve(references.size());
    for (const auto& reference : references) names.push_back(entityName(reference));
    return names;
}

ReferenceRecord recordOf(const VEK::PersistenceFW::CAEData::EntityReference& reference)
{
    return {entityName(reference), reference.handle.heldObject(), reference.partA, reference.partB, reference.partC};
}

} // namespace bpu::app
