#pragma once
#include "handle/VEKSmartPointer.h"
#include "persistence/IPFWInterface.h"

namespace zel::quill::appfw {

class IFrameworkAccessInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("zel.quill.appfw.IFrameworkAccess", 0x2f61c9a4d0b83e15ULL, 0x9c47a1e3b5d2f608ULL)

    virtual VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IPFWInterface> getPersistenceFramework() = 0;

protected:
    ~IFrameworkAccessInterface() = default;
};

} // namespace zel::quill::appfw
