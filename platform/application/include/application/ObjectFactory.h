#pragma once
// The object-factory service: getEOMObject answers the configured object-model
// object for any model (null: an empty pointer) and records how it was asked.
#include "application/FrameworkObject.h"
#include "eom/IEOMObjectFactoryInterface.h"

#include <string>
#include <vector>

namespace bpu::app {

class ObjectFactory : public FrameworkObject<VEK::EOM::IEOMObjectFactoryInterface> {
public:
    explicit ObjectFactory(std::string name);

    void setEomObject(VEK::EOM::IEOMObjectInterface* object) noexcept { object_ = object; }
    // The models passed in, in order (not counted; null for an empty pointer).
    const std::vector<const VEK::VEKFrameworkObject*>& modelsAsked() const noexcept { return asked_; }

    VEK::VEKSmartPointer<VEK::EOM::IEOMObjectInterface>
    getEOMObject(const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IModelInterface>& model) override;

private:
    VEK::EOM::IEOMObjectInterface* object_ = nullptr;
    std::vector<const VEK::VEKFrameworkObject*> asked_;
};

} // namespace bpu::app
