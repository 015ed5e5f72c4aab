#pragma once
/// \file
/// IEntityIteratorInterface: walks an entity list once, in the list's order; a platform declaration: the library calls it, the platform implements it.
#include "appfw/IEntityInterface.h"

namespace zel::quill::appfw {

/// A one-way walk over an entity list.
class IEntityIteratorInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("zel.quill.appfw.IEntityIterator", 0x4ef205c79bad3835ULL, 0xa11b746ecefc8e18ULL)

    /// Overwrites `entity` with the next entity; false when there is none.
    virtual bool nextEntity(VEK::VEKSmartPointer<IEntityInterface>& entity) = 0;

protected:
    ~IEntityIteratorInterface() = default;
};

} // namespace zel::quill::appfw
