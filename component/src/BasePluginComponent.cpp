/*
 * Forwards each call straight to a Utilities object from inside the befriended class, keeping no
 * state and catching nothing, so a failure reaches the caller unchanged.
 */
#include "bpu/component/BasePluginComponent.h"

namespace zel::quill::plugin::baseplugin {

// Plain new is needed: std::make_unique would construct inside the standard library, where the
// friendship does not reach.
std::unique_ptr<Utilities> BasePluginComponent::makeUtilities() { return std::unique_ptr<Utilities>(new Utilities()); }

void BasePluginComponent::collectEntities(Utilities& utilities,
                                          const VEK::VEKSmartPointer<VEK::EOM::IEOMModelMappingInterface>& mapping,
                                          EntityReferenceMap& entityMap)
{
    // The caller's own map is passed on, not a copy.
    utilities.getEntitiesFromModelMapping(mapping, entityMap);
}

void BasePluginComponent::notifyMarker(
    Utilities& utilities,
    const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& firstList,
    const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& secondList, bool show)
{
    utilities.notifyMDP2ModifyMarker(firstList, secondList, show);
}

} // namespace zel::quill::plugin::baseplugin
