#pragma once
#include "kernel/VEKFrameworkObject.h"

namespace VEK::EOM {

class IEOMAssemblyInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.EOM.IEOMAssembly", 0x7fe51a64f4063071ULL, 0xb74ba091c3396542ULL)

    virtual bool isRootAssembly() = 0;

protected:
    ~IEOMAssemblyInterface() = default;
};

} // namespace VEK::EOM
