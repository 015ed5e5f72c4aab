#pragma once
/// \file
/// IEOMObjectFactoryInterface: the application service that gives the object
/// model's view of a persistence model (ServiceCacheBasePlugin::eomObjectFactory_);
/// a platform declaration: the library calls it, the platform implements it.
#include "eom/IEOMObjectInterface.h"
#include "handle/VEKSmartPointer.h"
#include "persistence/IModelInterface.h"

namespace VEK::EOM {

/// The object-factory service.
class IEOMObjectFactoryInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.EOM.IEOMObjectFactory", 0x1c7d3e95b0a84f26ULL, 0x9f4b62e8d13a07c5ULL)

    /// The object model's view of `model`; may be empty.
    virtual VEK::VEKSmartPointer<IEOMObjectInterface> getEOMObject(
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IModelInterface>& model) = 0;

protected:
    ~IEOMObjectFactoryInterface() = default;
};

} // namespace VEK::EOM
