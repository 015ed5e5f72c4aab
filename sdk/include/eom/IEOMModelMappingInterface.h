#pragma once
#include "eom/IEOMModelMappingEntryInterface.h"

namespace VEK::EOM {

class IEOMModelMappingInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.EOM.IEOMModelMapping", 0x41f8b2d69e0c3a57ULL, 0x8e2a7d05c4b9f163ULL)

    /// False: the mapping contributes nothing.
    virtual bool firstMappingCondition() = 0;
    virtual bool secondMappingCondition() = 0;
    virtual bool thirdMappingCondition() = 0;
    /// Elements may be empty.
    virtual VEK::FrameworkSequence<VEK::VEKSmartPointer<IEOMModelMappingEntryInterface>> getMappingEntries() = 0;

protected:
    ~IEOMModelMappingInterface() = default;
};

} // namespace VEK::EOM
