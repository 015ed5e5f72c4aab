#pragma once
/// \file
/// Strict less-than over entity references, as the application's adapter manager
/// orders them. Without the adapter-manager service every pair is equivalent.
#include "BasePluginUtilitiesExport.h"
#include "persistence/EntityReference.h"

namespace zel::quill::plugin::baseplugin {

/// Orders entity references for sorted containers (EntityReferenceMap).
class BASEPLUGINUTILITIES_API EntityReferenceCompare {
public:
    /// The functor holds no state: every object orders alike. The assignments
    /// are exported, out of line.
    ///@{
    EntityReferenceCompare() = default;
    EntityReferenceCompare(const EntityReferenceCompare&) = default;
    EntityReferenceCompare(EntityReferenceCompare&&) = default;
    EntityReferenceCompare& operator=(const EntityReferenceCompare&);
    EntityReferenceCompare& operator=(EntityReferenceCompare&&) noexcept;
    ///@}

    /// True when the adapter manager orders `a` before `b`; false for every
    /// pair without the adapter-manager service. The adapter manager's
    /// exceptions pass through.
    bool operator()(const VEK::PersistenceFW::CAEData::EntityReference& a,
                    const VEK::PersistenceFW::CAEData::EntityReference& b) const;
};

} // namespace zel::quill::plugin::baseplugin
