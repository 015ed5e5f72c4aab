#pragma once
/// \file
/// IEntityListInterface: the entities of an assembly, walked with an iterator;
/// a platform declaration: the library calls it, the platform implements it.
#include "appfw/IEntityIteratorInterface.h"

namespace zel::quill::appfw {

/// A list of entities.
class IEntityListInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("zel.quill.appfw.IEntityList", 0x75d3ea47af9735a9ULL, 0xb5c460f63fbaf46aULL)

    /// A new iterator at the list's start; never empty.
    virtual VEK::VEKSmartPointer<IEntityIteratorInterface> getIterator() = 0;

protected:
    ~IEntityListInterface() = default;
};

} // namespace zel::quill::appfw
