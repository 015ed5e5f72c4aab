#include "application/EntityNode.h"

namespace bpu::app {

EntityNode::EntityNode(std::string_view name, std::int32_t id) : FrameworkObject(name, "EntityNode")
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
