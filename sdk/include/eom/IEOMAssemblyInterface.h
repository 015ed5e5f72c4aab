#pragma once
/// \file
/// IEOMAssemblyInterface: an assembly of the object model; a platform declaration: the library calls it, the platform implements it.
#include "kernel/VEKFrameworkObject.h"

namespace VEK::EOM {

/// An object-model assembly.
class IEOMAssemblyInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.EOM.IEOMAssembly", 0x7fe51a64f4063071ULL, 0xb74ba091c3396542ULL)

    /// True for the model's root assembly, where the search for an
    /// instance's top-level entity ends.
    virtual bool isRootAssembly() = 0;

protected:
    ~IEOMAssemblyInterface() = default;
};

} // namespace VEK::EOM
