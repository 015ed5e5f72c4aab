#pragma once
// An object-model instance. Besides IEOMInstanceInterface it is an entity (so
// it can be listed, be a mapping key or be mapped, and be a parent) and an
// object-model assembly (so it can be a parent that is, or is not, the root
// assembly). Each of the three answers can be withheld per node.
//
// getSubInstances builds a fresh sequence of counted pointers on every call.
#include "bpu/application/EntityObject.h"
#include "bpu/application/InlineVector.h"
#include "eom/IEOMAssemblyInterface.h"
#include "eom/IEOMInstanceInterface.h"

#include <string_view>

namespace bpu::app {

class InstanceNode : public EntityObject<VEK::EOM::IEOMInstanceInterface, zel::quill::appfw::IEntityInterface,
                                         VEK::EOM::IEOMAssemblyInterface> {
public:
    InstanceNode(std::string_view name, std::int32_t id);

    // Not counted; null: getObject gives an empty pointer.
    void setObject(VEK::EOM::IEOMObjectInterface* object) noexcept { object_ = object; }
    VEK::EOM::IEOMObjectInterface* object() const noexcept { return object_; }
    // Appends; null elements are not allowed (the walk calls every sub-instance).
    void addSubInstance(VEK::EOM::IEOMInstanceInterface* instance);
    InlineVector<VEK::EOM::IEOMInstanceInterface*, 1>& subInstances() noexcept { return subInstances_; }
    const InlineVector<VEK::EOM::IEOMInstanceInterface*, 1>& subInstances() const noexcept { return subInstances_; }
    void setRootAssembly(bool root) noexcept { root_ = root; }

    // IEOMInstanceInterface
    VEK::FrameworkSequence<VEK::VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>> getSubInstances() override;
    VEK::VEKSmartPointer<VEK::EOM::IEOMObjectInterface> getObject() override;
    // IEOMAssemblyInterface
    bool isRootAssembly() override { return enteredFlag(Operation::isRootAssembly, root_); }

private:
    bool root_ = false;
    VEK::EOM::IEOMObjectInterface* object_ = nullptr;
    InlineVector<VEK::EOM::IEOMInstanceInterface*, 1> subInstances_;
};

// Two per level of a generated model's instances.
static_assert(sizeof(InstanceNode) <= sizeof(ObjectBase) + 10 * sizeof(void*) + 8, "InstanceNode grew");

} // namespace bpu::app
