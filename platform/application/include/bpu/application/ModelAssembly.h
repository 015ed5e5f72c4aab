#pragma once
// The model's assembly as getModelAssembly hands it out: an object-model
// assembly (the root, by default) that the base plug-in also sees as its
// IAssemblyInterface (withhold it to drive that path), and an entity so that
// top-level instances can name it as their parent.
#include "bpu/application/EntityList.h"
#include "bpu/application/EntityObject.h"
#include "baseplugin/IAssemblyInterface.h"
#include "eom/IEOMAssemblyInterface.h"

#include <string>

namespace bpu::app {

class ModelAssembly
    : public EntityObject<VEK::EOM::IEOMAssemblyInterface, zel::quill::plugin::baseplugin::IAssemblyInterface,
                          zel::quill::appfw::IEntityInterface> {
public:
    ModelAssembly(std::string_view name, std::int32_t id);

    // Not counted; null: getEntityList gives an empty pointer.
    void setEntityList(zel::quill::appfw::IEntityListInterface* list) noexcept { list_ = list; }
    void setRootAssembly(bool root) noexcept { root_ = root; }

    // IEOMAssemblyInterface
    bool isRootAssembly() override { return enteredFlag(Operation::isRootAssembly, root_); }
    // IAssemblyInterface
    VEK::VEKSmartPointer<zel::quill::appfw::IEntityListInterface> getEntityList() override;

private:
    zel::quill::appfw::IEntityListInterface* list_ = nullptr;
    bool root_ = true;
};

} // namespace bpu::app
