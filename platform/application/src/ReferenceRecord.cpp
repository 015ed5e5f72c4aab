#include "bpu/application/ReferenceRecord.h"

#include "bpu/application/FrameworkObject.h"

namespace bpu::app {

std::string entityName(const VEK::PersistenceFW::CAEData::EntityReference& reference)
{
    return entityName(reference.handle.heldObject());
}

std::string entityName(const VEK::VEKFrameworkObject* object)
{
    // Keeps the two cases apart: no object gives an empty name, an object of another origin
    // "<foreign>".
    if (!object) return {};
    const ObjectBase* behind = objectBehind(object);
    return behind ? behind->name() : std::string("<foreign>");
}

ReferenceRecord recordOf(const VEK::PersistenceFW::CAEData::EntityReference& reference)
{
    return {entityName(reference), reference.handle.heldObject(), reference.partA, reference.partB, reference.partC};
}

} // namespace bpu::app
