/*
 * Hands out the entity list set on the assembly as a counted handle, once enter() has let the call
 * through.
 */
#include "bpu/application/ModelAssembly.h"

#include "bpu/application/CountedPointer.h"

namespace bpu::app {

ModelAssembly::ModelAssembly(std::string_view name, std::int32_t id) : EntityObject(name, "ModelAssembly", id) {}

VEK::VEKSmartPointer<zel::quill::appfw::IEntityListInterface> ModelAssembly::getEntityList()
{
    enter(Operation::getEntityList);
    return counted(list_);
}

} // namespace bpu::app
