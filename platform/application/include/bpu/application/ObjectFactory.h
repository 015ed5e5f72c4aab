#pragma once
// The object-factory service: getEOMObject answers the configured object-model
// object for any model (null: an empty pointer).
#include "bpu/application/FrameworkObject.h"
#include "eom/IEOMObjectFactoryInterface.h"

#include <string>

namespace bpu::app {

class ObjectFactory : public FrameworkObject<VEK::EOM::IEOMObjectFactoryInterface> {
public:
    explicit ObjectFactory(std::string_view name);

    void setEomObject(VEK::EOM::IEOMObjectInterface* object) noexcept { object_ = object; }

    VEK::VEKSmartPointer<VEK::EOM::IEOMObjectInterface> getEOMObject(
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IModelInterface>& model) override;

private:
    VEK::EOM::IEOMObjectInterface* object_ = nullptr;
};

} // namespace bpu::app
