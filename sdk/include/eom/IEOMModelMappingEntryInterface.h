#pragma once
/// \file
/// IEOMModelMappingEntryInterface: one entry of a model mapping, a key instance
/// and the instances mapped to it; a platform declaration: the library calls it, the platform implements it.
#include "eom/IEOMInstanceInterface.h"

namespace VEK::EOM {

/// An entry of a model mapping.
class IEOMModelMappingEntryInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.EOM.IEOMModelMappingEntry", 0x93c5e0a71f2d4b68ULL, 0xbd18f4a62c07e359ULL)

    /// False skips the entry.
    ///@{
    virtual bool firstEntryCondition() = 0;
    virtual bool secondEntryCondition() = 0;
    ///@}
    /// May be empty.
    virtual VEK::VEKSmartPointer<IEOMInstanceInterface> getKeyInstance() = 0;
    /// Elements may be empty.
    virtual VEK::FrameworkSequence<VEK::VEKSmartPointer<IEOMInstanceInterface>> getMappedInstances() = 0;

protected:
    ~IEOMModelMappingEntryInterface() = default;
};

} // namespace VEK::EOM
