#pragma once
/// \file
/// IEOMModelMappingInterface: a model mapping of an instance, a list of
/// entries that count only when the mapping's three conditions hold; a platform declaration: the library calls it, the platform implements it.
#include "eom/IEOMModelMappingEntryInterface.h"

namespace VEK::EOM {

/// A model mapping: three conditions and its entries.
class IEOMModelMappingInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.EOM.IEOMModelMapping", 0x41f8b2d69e0c3a57ULL, 0x8e2a7d05c4b9f163ULL)

    /// False: the mapping contributes nothing.
    ///@{
    virtual bool firstMappingCondition() = 0;
    virtual bool secondMappingCondition() = 0;
    virtual bool thirdMappingCondition() = 0;
    ///@}
    /// Elements may be empty.
    virtual VEK::FrameworkSequence<VEK::VEKSmartPointer<IEOMModelMappingEntryInterface>> getMappingEntries() = 0;

protected:
    ~IEOMModelMappingInterface() = default;
};

} // namespace VEK::EOM
