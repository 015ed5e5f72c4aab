#pragma once
/// \file
/// The entity-reference map: for each key reference, the list of the references
/// gathered for it. Ordered by the adapter manager (EntityReferenceCompare).
#include "Utilities/EntityReferenceCompare.h"
#include "handle/VEKSmartPointer.h"
#include "persistence/EntityReference.h"
#include "persistence/IEntityReferenceListInterface.h"

#include <map>

namespace zel::quill::plugin::baseplugin {

/// For each key reference, the list of the references filed under it, in
/// EntityReferenceCompare order: the working map of the dress-up markers.
using EntityReferenceMap =
    std::map<VEK::PersistenceFW::CAEData::EntityReference,
             VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface>, EntityReferenceCompare>;

} // namespace zel::quill::plugin::baseplugin
