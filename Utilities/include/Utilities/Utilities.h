#pragma once
// Utilities: the base plug-in's model helpers and the dress-up visibility
// control markers of the current model.
//
// Objects are made only by the base plug-in's component (BasePluginComponent,
// outside this library) and used in place; one object serves one thread at a
// time, since its domain-id cache is not synchronised. Every framework object an
// operation touches is reached afresh through ServiceCacheBasePlugin; a missing
// service or object makes the operation return without effect. Framework
// failures (VEKException_22 and derived) pass through unchanged.
//
// Across modules: the object's storage is allocated by the module of its maker
// and freed by whichever module deletes it, while its constructor and
// destructor (and so its cache) are this library's; all modules of the
// process must share one C++ runtime.
#include "BasePluginUtilitiesExport.h"
#include "Utilities/EntityReferenceMap.h"
#include "eom/IEOMModelMappingInterface.h"
#include "handle/VEKSmartPointer.h"
#include "persistence/IEntityReferenceConstListInterface.h"
#include "persistence/IModelInterface.h"

#include <map>
#include <string>

namespace zel::quill::plugin::baseplugin {

class BasePluginComponent;

class BASEPLUGINUTILITIES_API Utilities {
public:
    ~Utilities();
    Utilities(const Utilities&) = delete;
    Utilities& operator=(const Utilities&) = delete;

    // The model of the current persistence session, or an empty pointer.
    VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IModelInterface> getCurrentModel();

    // The event manager's id of the domain `name`, cached per name after the
    // first successful answer. 0 without an event manager; after a failed
    // lookup, whatever the event manager left.
    long long getDomainId(const std::string& name);

    // Switches the dress-up visibility control markers of the current model on
    // or off by raising "DressupVisibilityControl" events.
    void showDressUpVisibilityControlMarker(bool show);

private:
    friend class BasePluginComponent;
    Utilities();

    // Files the entity references of the mapping's accepted entries under the
    // references of their key instances.
    void getEntitiesFromModelMapping(const VEK::VEKSmartPointer<VEK::EOM::IEOMModelMappingInterface>& mapping,
                                     EntityReferenceMap& entityMap);

    // Raises the marker events: value 0 with a new empty list when `show` is
    // false; value 1 with the first list and value 2 with the second, each only
    // when non-empty, when `show` is true.
    void notifyMDP2ModifyMarker(
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& firstList,
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& secondList,
        bool show);

    std::map<std::string, long long> domainIds_;
};

} // namespace zel::quill::plugin::baseplugin
