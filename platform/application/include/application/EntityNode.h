#pragma once
// An entity that is nothing else (no instance): what an assembly's entity list
// may deliver besides instances.
#include "application/EntityIdentity.h"
#include "application/FrameworkObject.h"

#include <string>

namespace bpu::app {

class EntityNode : public FrameworkObject<zel::quill::appfw::IEntityInterface> {
public:
    EntityNode(std::string_view name, std::int32_t id);

    EntityIdentity& identity() noexcept { return identity_; }
    const EntityIdentity& identity() const noexcept { return identity_; }

    VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> getParent() override;
    VEK::PersistenceFW::CAEData::EntityReference getEntityReference() override;

private:
    EntityIdentity identity_;
};

} // namespace bpu::app
