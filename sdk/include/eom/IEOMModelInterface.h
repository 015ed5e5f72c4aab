#pragma once
/// \file
/// IEOMModelInterface: the object model's view of a model; a platform declaration: the library calls it, the platform implements it.
#include "eom/IEOMAssemblyInterface.h"
#include "eom/IEOMInstanceInterface.h"
#include "eom/IEOMModelMappingInterface.h"

namespace VEK::EOM {

/// The object model's view of a model: its assembly and its model mappings.
class IEOMModelInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.EOM.IEOMModel", 0xbbb920bcdc3c3824ULL, 0xa70ef9c8fbcfd7b1ULL)

    /// May be empty.
    virtual VEK::VEKSmartPointer<IEOMAssemblyInterface> getModelAssembly() = 0;
    /// The model mappings of `instance`, possibly none.
    virtual VEK::FrameworkSequence<VEK::VEKSmartPointer<IEOMModelMappingInterface>> getModelMappings(
        const VEK::VEKSmartPointer<IEOMInstanceInterface>& instance) = 0;

protected:
    ~IEOMModelInterface() = default;
};

} // namespace VEK::EOM
