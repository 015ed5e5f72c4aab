#pragma once
/// \file
/// IEntityReferenceConstListInterface: the read-only view of an entity-reference
/// list, as events carry it; a platform declaration: the library calls it, the platform implements it.
#include "kernel/VEKFrameworkObject.h"

#include <cstdint>

namespace VEK::PersistenceFW::CAEData {

/// A read-only entity-reference list.
class IEntityReferenceConstListInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.PersistenceFW.CAEData.IEntityReferenceConstList", 0x23b1527ebcd736e6ULL,
                           0x8edca8c553de4ee6ULL)

    /// The number of references in the list.
    virtual std::int64_t getCount() = 0;

protected:
    ~IEntityReferenceConstListInterface() = default;
};

} // namespace VEK::PersistenceFW::CAEData
