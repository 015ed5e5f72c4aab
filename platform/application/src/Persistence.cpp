#include "bpu/application/Persistence.h"

#include "bpu/application/CountedPointer.h"
#include "bpu/kernel/KernelInspection.h"

namespace bpu::app {

VEK::VEKResult_22_9 makeResult(std::int32_t code) { return VEK::standin::makeResultWithData(code); }

PersistenceModel::PersistenceModel(std::string_view name) : FrameworkObject(name, "PersistenceModel") {}

PersistenceSession::PersistenceSession(std::string_view name) : FrameworkObject(name, "PersistenceSession") {}

VEK::VEKResult_22_9 PersistenceSession::getModel(
    VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IModelInterface>& model)
{
    enter(Operation::getModel);
    // When fills_ is off the caller's handle keeps what it held, whatever code is returned.
    if (fills_) model = counted(model_);
    return makeResult(resultCode_);
}

PersistenceFramework::PersistenceFramework(std::string_view name) : FrameworkObject(name, "PersistenceFramework") {}

VEK::VEKResult_22_9 PersistenceFramework::getCurrentSession(
    VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IPersistenceSessionInterface>& session)
{
    enter(Operation::getCurrentSession);
    // As in getModel(), a success code does not imply that the handle was written.
    if (fills_) session = counted(session_);
    return makeResult(resultCode_);
}

FrameworkAccess::FrameworkAccess(std::string_view name) : FrameworkObject(name, "FrameworkAccess") {}

VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IPFWInterface> FrameworkAccess::getPersistenceFramework()
{
    enter(Operation::getPersistenceFramework);
    return counted(framework_);
}

} // namespace bpu::app
