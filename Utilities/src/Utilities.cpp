#include "Utilities/Utilities.h"

#include "persistence/IPFWInterface.h"
#include "persistence/IPersistenceSessionInterface.h"
#include "servicecache/ServiceCacheBasePlugin.h"

#include <utility>

namespace zel::quill::plugin::baseplugin {

using VEK::VEKResult_22_9;
using VEK::VEKSmartPointer;
using VEK::PersistenceFW::CAEData::IModelInterface;
using VEK::PersistenceFW::CAEData::IPersistenceSessionInterface;
using VEK::PersistenceFW::CAEData::IPFWInterface;

Utilities::Utilities() = default;

// The cache holds plain names and ids only, so no framework reference goes here.
Utilities::~Utilities() = default;

VEKSmartPointer<IModelInterface> Utilities::getCurrentModel()
{
    VEKSmartPointer<IModelInterface> model;
    const auto& frameworkAccess = ServiceCacheBasePlugin::frameworkAccess_;
    if (frameworkAccess.isEmpty()) return model;

    VEKSmartPointer<IPFWInterface> persistence = frameworkAccess->getPersistenceFramework();
    if (persistence.isEmpty()) return model;

    VEKSmartPointer<IPersistenceSessionInterface> session;
    const VEKResult_22_9 sessionResult = persistence->getCurrentSession(session);
    if (sessionResult.isOk() && !session.isEmpty()) {
        // Whatever the session left in the pointer is the answer: the result of
        // getModel does not decide.
        const VEKResult_22_9 modelResult = session->getModel(model);
        static_cast<void>(modelResult);
    }
    return model;
}

} // namespace zel::quill::plugin::baseplugin
