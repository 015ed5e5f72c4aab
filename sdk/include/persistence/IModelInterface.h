#pragma once
/// \file
/// A persistence model; the library only passes it to the object factory.
#include "kernel/VEKFrameworkObject.h"

namespace VEK::PersistenceFW::CAEData {

/// A persistence model.
class IModelInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.PersistenceFW.CAEData.IModel", 0xa1b1183d408435fcULL, 0xae74c0f203e3943eULL)

protected:
    ~IModelInterface() = default;
};

} // namespace VEK::PersistenceFW::CAEData
