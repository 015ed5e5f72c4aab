#pragma once
// Strict less-than over entity references, as the application's adapter manager
// orders them. Without the adapter-manager service every pair is equivalent.
#include "BasePluginUtilitiesExport.h"
#include "persistence/EntityReference.h"

namespace zel::quill::plugin::baseplugin {

class BASEPLUGINUTILITIES_API EntityReferenceCompare {
public:
    EntityReferenceCompare() = default;
    EntityReferenceCompare(const EntityReferenceCompare&) = default;
    EntityReferenceCompare(EntityReferenceCompare&&) = default;
    EntityReferenceCompare& operator=(const EntityReferenceCompare&);
    EntityReferenceCompare& operator=(EntityReferenceCompare&&) noexcept;

    bool operator()(const VEK::PersistenceFW::CAEData::EntityReference& a,
                    const VEK::PersistenceFW::CAEData::EntityReference& b) const;
};

} // namespace zel::quill::plugin::baseplugin
