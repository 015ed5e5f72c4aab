#pragma once
// EntityObject<Interfaces...>: a framework object that is an entity (one of
// `Interfaces` is IEntityInterface). It holds the entity's identity and
// answers IEntityInterface's operations from it, once for every kind of node:
//
//   class EntityNode : public EntityObject<IEntityInterface> { ... };
//   node.identity().parent = &parent;   // getParent: parent, counted
//   node.getEntityReference();          // {node, id, 0, 0}
#include "bpu/application/EntityIdentity.h"
#include "bpu/application/FrameworkObject.h"

#include <cstdint>
#include <string_view>

namespace bpu::app {

template <class... Interfaces>
class EntityObject : public FrameworkObject<Interfaces...> {
public:
    EntityIdentity& identity() noexcept { return identity_; }
    const EntityIdentity& identity() const noexcept { return identity_; }

    // IEntityInterface
    VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> getParent() override
    {
        this->enter(Operation::getParent);
        return identity_.parentPointer();
    }
    VEK::PersistenceFW::CAEData::EntityReference getEntityReference() override
    {
        this->enter(Operation::getEntityReference);
        return identity_.referenceOf(static_cast<zel::quill::appfw::IEntityInterface*>(this));
    }

protected:
    EntityObject(std::string_view name, const char* type, std::int32_t id) : FrameworkObject<Interfaces...>(name, type)
    {
        identity_.id = id;
    }

private:
    EntityIdentity identity_;
};

} // namespace bpu::app
