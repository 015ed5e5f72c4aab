#pragma once
// The base plug-in's component as the host program, the tests and the
// benchmarks play it: the one class that Utilities befriends, so it alone
// makes Utilities objects. Tests also reach the private steps of the marker
// operation through it.
//
//   std::unique_ptr<Utilities> utilities = BasePluginComponent::makeUtilities();
//   utilities->showDressUpVisibilityControlMarker(true);
//
// There is one definition of the class in the process: every program links
// this target instead of defining its own.
#include "Utilities/EntityReferenceMap.h"
#include "Utilities/Utilities.h"

#include <memory>

namespace zel::quill::plugin::baseplugin {

class BasePluginComponent {
public:
    static std::unique_ptr<Utilities> makeUtilities();

    // Utilities::getEntitiesFromModelMapping.
    static void collectEntities(Utilities& utilities,
                                const VEK::VEKSmartPointer<VEK::EOM::IEOMModelMappingInterface>& mapping,
                                EntityReferenceMap& entityMap);

    // Utilities::notifyMDP2ModifyMarker.
    static void notifyMarker(
        Utilities& utilities,
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& firstList,
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& secondList,
        bool show);
};

} // namespace zel::quill::plugin::baseplugin
