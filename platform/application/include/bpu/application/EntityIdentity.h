#pragma once
// What every in-memory entity answers through IEntityInterface: its parent and
// its reference {handle = the entity itself (counted), partA = id, partB = 0,
// partC = 0}. Shared by the node types that are entities. The zero parts are
// not stored: a node is made by the million, and nothing gives an entity other
// parts.
#include "appfw/IEntityInterface.h"

#include <cstdint>

namespace bpu::app {

struct EntityIdentity {
    zel::quill::appfw::IEntityInterface* parent = nullptr; // not counted; null at the top
    std::int32_t id = 0;

    VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> parentPointer() const;
    VEK::PersistenceFW::CAEData::EntityReference referenceOf(zel::quill::appfw::IEntityInterface* self) const;
};

} // namespace bpu::app
