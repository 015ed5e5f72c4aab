#pragma once
/// \file
/// Utilities: the base plug-in's model helpers and the dress-up visibility
/// control markers of the current model.
///
/// Objects are made only by the base plug-in's component (BasePluginComponent,
/// outside this library) and used in place; one object serves one thread at a
/// time, since its domain-id cache is not synchronised. Every framework object an
/// operation touches is reached afresh through ServiceCacheBasePlugin; a missing
/// service or object makes the operation return without effect. Framework
/// failures (VEKException_22 and derived) pass through unchanged.
///
/// Across modules: the object's storage is allocated by the module of its maker
/// and freed by whichever module deletes it, while its constructor and
/// destructor (and so its cache) are this library's; all modules of the
/// process must share one C++ runtime.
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

/// The base plug-in's utilities object: the current model, event-domain ids
/// and the dress-up visibility control markers. Made only by the base
/// plug-in's component (its one friend); see the file's notes on threads and
/// modules.
class BASEPLUGINUTILITIES_API Utilities {
public:
    /// Frees the domain-id cache; releases nothing else, since the object holds
    /// no framework object between calls.
    ~Utilities();
    /// Not copyable: the component owns the one object it made.
    ///@{
    Utilities(const Utilities&) = delete;
    Utilities& operator=(const Utilities&) = delete;
    ///@}

    /// The model of the current persistence session, or an empty pointer.
    VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IModelInterface> getCurrentModel();

    /// The event manager's id of the domain `name`, cached per name after the
    /// first successful answer. 0 without an event manager (the cache is not
    /// read then). When the lookup fails, the value the event manager wrote
    /// into the id before failing is returned as it is: 0 when it wrote
    /// nothing, 42 when a failing event manager wrote 42. A failed answer is
    /// not cached, so the next call for the name asks again.
    long long getDomainId(const std::string& name);

    /// Switches the dress-up visibility control markers of the current model on
    /// (`show` true) or off (`show` false) by raising events through the
    /// application's event manager. Returns nothing and reports nothing; the
    /// events are its whole effect.
    ///
    /// **The events.** Every event is raised in the domain
    /// "zel.quill.appfw.Entity" (the id from getDomainId(), asked anew for each
    /// event), with the kind 2, and its payload carries an always empty leading
    /// list, exactly one property named "DressupVisibilityControl" with an
    /// `int` value, and a target list of entity references:
    ///
    /// | value | raised when | the target list |
    /// |---|---|---|
    /// | 0 | `show` is false: exactly one event | a new, empty list made by the selection manager |
    /// | 1 | `show` is true and the key list holds a reference | the key list |
    /// | 2 | `show` is true and the value list holds a reference | the value list |
    ///
    /// A call with `show` false raises one event, 0; a call with `show` true
    /// raises, in this order, 1 and then 2, each only when its list is not
    /// empty: two events, one, or none when nothing qualifies.
    ///
    /// **The lists.** Switching on walks the entities of the model's assembly
    /// and keeps each object-model instance below which lies a part with a
    /// "Part::ConcentratedPartRep" or "CompPart::ComputationalPartRep"
    /// representation. The accepted entries of those instances' model mappings
    /// file the entity references of their mapped instances under the
    /// reference of their key instance.
    ///  - The key list holds every key reference once, in EntityReferenceCompare
    ///    order (the adapter manager's), whatever order the entities came in.
    ///  - The value list holds the references filed under each key, key after
    ///    key in the same order, each key's in the order they were filed;
    ///    duplicates are kept.
    ///
    /// **The payload** is marshalled into the event's value in this order: the
    /// payload's type code, the leading list's reference (null), the property
    /// count (1), the property's type code, its name, its value (an Any holding
    /// the int), the target list's reference.
    ///
    /// **Nothing is raised** when there is no current model, no object-factory,
    /// selection-manager or event-manager service, or no object-model view of
    /// the model; with `show` true, also when the model's assembly is missing
    /// or is no base plug-in assembly, or it has no entity list. Entities that
    /// are no object-model instance are skipped.
    ///
    /// **Failures.** A failed `raiseEvent` is ignored (the event for the value
    /// list is raised all the same). Framework exceptions (a failed strict
    /// cast, a service's or the kernel's exception, memory exhaustion) pass
    /// through to the caller; an event raised before stays raised, and every
    /// reference the call took is released on the way out.
    void showDressUpVisibilityControlMarker(bool show);

private:
    friend class BasePluginComponent;
    Utilities();

    /// Files the entity references of the mapping's accepted entries under the
    /// references of their key instances.
    void getEntitiesFromModelMapping(const VEK::VEKSmartPointer<VEK::EOM::IEOMModelMappingInterface>& mapping,
                                     EntityReferenceMap& entityMap);

    /// Raises the marker events: value 0 with a new empty list when `show` is
    /// false; value 1 with the first list and value 2 with the second, each only
    /// when non-empty, when `show` is true.
    void notifyMDP2ModifyMarker(
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& firstList,
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& secondList,
        bool show);

    std::map<std::string, long long> domainIds_;
};

} // namespace zel::quill::plugin::baseplugin
