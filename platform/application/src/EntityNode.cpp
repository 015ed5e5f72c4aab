#include "application/EntityNode.h"

#include "application/CountedPointer.h"

namespace bpu::app {

VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> EntityIdentity::parentPointer() const
{
    return counted(parent);
}

VEK::PersistenceFW::CAEData::EntityReference
EntityIdentity::referenceOf(zel::quill::appfw::IEntityInterface* self) const
{
    VEK::PersistenceFW::CAEData::EntityReference reference;
    reference.handle.attach(static_cast<VEK::VEKFrameworkObject*>(self), false);
    reference.partA = id;
    reference.partB = partB;
    reference.partC = partC;
    return reference;
}

EntityNode::EntityNode(std::string name, std::int32_t id) : FrameworkObject(std::move(name), "EntityNode")
{
    identity_.id = id;
}

VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> EntityNode::getParent()
{
    enter(Operation::getParent);
    return identity_.parentPointer();
}

VEK::PersistenceFW::CAEData::EntityReference EntityNode::getEntityReference()
{
    enter(Operation::getEntityReference);
    return identity_.referenceOf(this);
}

} // namespace bpu::app
