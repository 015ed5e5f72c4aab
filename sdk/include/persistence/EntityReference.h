#pragma once
/// \file
/// EntityReference: the persistence framework's value that identifies one entity.
/// The handle counts like every handle; the three parts are carried unchanged.
/// The library never compares references itself: order and equivalence come only
/// from the adapter manager (EntityReferenceCompare).
#include "handle/VEKIService.h"

#include <cstdint>

namespace VEK::PersistenceFW::CAEData {

/// The value that identifies one entity (see the file's notes).
struct EntityReference {
    VEK::VEKIService handle; ///< The entity's handle; one counted reference while not empty.
    std::int32_t partA = 0;  ///< The first of the three parts, carried unchanged.
    std::int32_t partB = 0;  ///< The second part.
    std::int32_t partC = 0;  ///< The third part.

    /// Default: the empty reference (empty handle, three zero parts).
    EntityReference() noexcept = default;
    /// The handle takes one more reference; the parts are copied.
    EntityReference(const EntityReference&) = default;
    /// The handle is taken over by an atomic exchange; the parts are copied.
    EntityReference(EntityReference&&) noexcept = default;
    /// The handle's assignment (a no-op for the same object); parts always copied.
    EntityReference& operator=(const EntityReference&) = default;
    ~EntityReference() = default;
};

} // namespace VEK::PersistenceFW::CAEData
