#pragma once
// The base plug-in's component as the tests play it: the one class that
// Utilities befriends, so it can make Utilities objects and reach the private
// steps of the marker operation.
#include "Utilities/EntityReferenceMap.h"
#include "Utilities/Utilities.h"

#include <memory>

namespace zel::quill::plugin::baseplugin {

class BasePluginComponent {
public:
    static std::unique_ptr<Utilities> makeUtilities() { return std::unique_ptr<Utilities>(new Utilities()); }

    static void collectEntities(Utilities& utilities,
                                const VEK::VEKSmartPointer<VEK::EOM::IEOMModelMappingInterface>& mapping,
                                EntityReferenceMap& entityMap)
    {
        utilities.getEntitiesFromModelMapping(mapping, entityMap);
    }

    static void notifyMarker(
        Utilities& utilities,
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& firstList,
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& secondList,
        bool show)
    {
        utilities.notifyMDP2ModifyMarker(firstList, secondList, show);
    }
};

} // namespace zel::quill::plugin::baseplugin
