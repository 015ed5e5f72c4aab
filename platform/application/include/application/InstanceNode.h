#pragma once
// An object-model instance. Besides IEOMInstanceInterface it is an entity (so
// it can be listed, be a mapping key or be mapped, and be a parent) and an
// object-model assembly (so it can be a parent that is, or is not, the root
// assembly). Each of the three answers can be withheld per node.
//
// getSubInstances builds a fresh sequence of counted pointers on every call.
#include "application/EntityIdentity.h"
#include "application/FrameworkObject.h"
#include "application/PointerList.h"
#include "eom/IEOMAssemblyInterface.h"
#include "eom/IEOMInstanceInterface.h"

#include <string>
#include <vector>

namespace bpu::app {

// The identity is a base rather than a member so that the root flag can sit
// in the identity's tail padding (a member's padding is never reused): nodes
// are made by the million.
class InstanceNode : public FrameworkObject<VEK::EOM::IEOMInstanceInterface, zel::quill::appfw::IEntityInterface,
                                            VEK::EOM::IEOMAssemblyInterface>,
                     private EntityIdentity {
public:
    InstanceNode(std::string name, std::int32_t id);

    EntityIdentity& identity() noexcept { return *this; }
    const EntityIdentity& identity() const noexcept { return *this; }

    // Not counted; null: getObject gives an empty pointer.
    void setObject(VEK::EOM::IEOMObjectInterface* object) noexcept { object_ = object; }
    VEK::EOM::IEOMObjectInterface* object() const noexcept { return object_; }
    // Appends; null elements are not allowed (the walk calls every sub-instance).
    void addSubInstance(VEK::EOM::IEOMInstanceInterface* instance);
    PointerList<VEK::EOM::IEOMInstanceInterface>& subInstances() noexcept { return subInstances_; }
    const PointerList<VEK::EOM::IEOMInstanceInterface>& subInstances() const noexcept { return subInstances_; }
    void setRootAssembly(bool root) noexcept { root_ = root; }

    // IEOMInstanceInterface
    VEK::FrameworkSequence<VEK::VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>> getSubInstances() override;
    VEK::VEKSmartPointer<VEK::EOM::IEOMObjectInterface> getObject() override;
    // IEntityInterface
    VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> getParent() override;
    VEK::PersistenceFW::CAEData::EntityReference getEntityReference() override;
    // IEOMAssemblyInterface
    bool isRootAssembly() override;

private:
    bool root_ = false; // first: it fills the identity's padding
    VEK::EOM::IEOMObjectInterface* object_ = nullptr;
    PointerList<VEK::EOM::IEOMInstanceInterface> subInstances_;
};

} // namespace bpu::app
