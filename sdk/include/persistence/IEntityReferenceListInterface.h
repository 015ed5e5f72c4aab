#pragma once
/// \file
/// IEntityReferenceListInterface: an entity-reference list that grows, made by
/// the selection manager; a platform declaration: the library calls it, the platform implements it.
#include "handle/VEKSmartPointer.h"
#include "persistence/EntityReference.h"
#include "persistence/IEntityReferenceConstListInterface.h"

namespace VEK::PersistenceFW::CAEData {

/// An entity-reference list that can be appended to; also a const list
/// ("VEK.PersistenceFW.CAEData.IEntityReferenceConstList") by a cast.
class IEntityReferenceListInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.PersistenceFW.CAEData.IEntityReferenceList", 0x396ce07390a23abcULL,
                           0xb3d9f1ec0109e0f1ULL)

    /// Appends `reference`.
    virtual void addEntityReference(const EntityReference& reference) = 0;
    /// Appends the references of `references`; what `second` means is the list's
    /// own matter (the library passes it empty).
    virtual void addEntityReferences(const VEK::VEKSmartPointer<IEntityReferenceConstListInterface>& references,
                                     const VEK::VEKSmartPointer<IEntityReferenceConstListInterface>& second) = 0;

protected:
    ~IEntityReferenceListInterface() = default;
};

} // namespace VEK::PersistenceFW::CAEData
