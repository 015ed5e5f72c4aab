/*
 * Answers getEOMObject() with the one object it was given, whichever model is passed, after
 * enter() has let the call through.
 */
#include "bpu/application/ObjectFactory.h"

#include "bpu/application/CountedPointer.h"

namespace bpu::app {

ObjectFactory::ObjectFactory(std::string_view name) : FrameworkObject(name, "ObjectFactory") {}

VEK::VEKSmartPointer<VEK::EOM::IEOMObjectInterface> ObjectFactory::getEOMObject(
    const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IModelInterface>& /*model*/)
{
    enter(Operation::getEOMObject);
    return counted(object_);
}

} // namespace bpu::app
