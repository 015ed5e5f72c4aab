#pragma once
/// \file
/// IEOMInstanceInterface: an instance of the object model's tree (assemblies
/// and parts placed in the model); a platform declaration: the library calls it, the platform implements it.
#include "eom/IEOMObjectInterface.h"
#include "handle/VEKSmartPointer.h"
#include "sequence/FrameworkSequence.h"

namespace VEK::EOM {

/// An object-model instance: its sub-instances and its object.
class IEOMInstanceInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.EOM.IEOMInstance", 0xe710bc850d77397aULL, 0x8a906b46f122023eULL)

    /// Empty for a leaf.
    virtual VEK::FrameworkSequence<VEK::VEKSmartPointer<IEOMInstanceInterface>> getSubInstances() = 0;
    /// The object whose class name decides; may be empty.
    virtual VEK::VEKSmartPointer<IEOMObjectInterface> getObject() = 0;

protected:
    ~IEOMInstanceInterface() = default;
};

} // namespace VEK::EOM
