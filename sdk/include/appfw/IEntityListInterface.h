#pragma once
#include "appfw/IEntityIteratorInterface.h"

namespace zel::quill::appfw {

class IEntityListInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("zel.quill.appfw.IEntityList", 0x75d3ea47af9735a9ULL, 0xb5c460f63fbaf46aULL)

    virtual VEK::VEKSmartPointer<IEntityIteratorInterface> getIterator() = 0;

protected:
    ~IEntityListInterface() = default;
};

} // namespace zel::quill::appfw
