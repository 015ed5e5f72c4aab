#pragma once
// What every in-memory entity answers through IEntityInterface: its parent and
// its reference {handle = the entity itself (counted), partA = id, partB,
// partC}. Shared by the node types that are entities.
#include "appfw/IEntityInterface.h"

#include <cstdint>

namespace bpu::app {

struct EntityIdentity {
    std::int32_t id = 0;
    std::int32_t partB = 0;
    std::int32_t partC = 0;
    zel::quill::appfw::IEntityInterface* parent = nullptr; // not counted; null at the top

    VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> parentPointer() const;
    VEK::PersistenceFW::CAEData::EntityReference referenceOf(zel::quill::appfw::IEntityInterface* self) const;
};

} // namespace bpu::app
