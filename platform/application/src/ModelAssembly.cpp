#include "application/ModelAssembly.h"

#include "application/CountedPointer.h"

namespace bpu::app {

ModelAssembly::ModelAssembly(std::string_view name, std::int32_t id) : FrameworkObject(name, "ModelAssembly")
{
    identity_.id = id;
}

bool ModelAssembly::isRootAssembly()
{
    enter(Operation::isRootAssembly);
    return root_;
}

VEK::VEKSmartPointer<zel::quill::appfw::IEntityListInterface> ModelAssembly::getEntityList()
{
    enter(Operation::getEntityList);
    return counted(list_);
}

VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> ModelAssembly::getParent()
{
    enter(Operation::getParent);
    return identity_.parentPointer();
}

VEK::PersistenceFW::CAEData::EntityReference ModelAssembly::getEntityReference()
{
    enter(Operation::getEntityReference);
    return identity_.referenceOf(this);
}

} // namespace bpu::app
