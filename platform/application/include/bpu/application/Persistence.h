#pragma once
// The persistence chain behind the framework-access service:
// FrameworkAccess -> PersistenceFramework -> PersistenceSession ->
// PersistenceModel. Every link can be cut (null) and each out-parameter query
// answers a configurable result code (0 is success) and fills, or leaves
// empty, the out-parameter independently of that code. Results carry kernel
// result data, so a result the caller never releases shows in the kernel's
// count of live result data.
#include "bpu/application/FrameworkObject.h"
#include "appfw/IFrameworkAccessInterface.h"
#include "persistence/IModelInterface.h"
#include "persistence/IPFWInterface.h"
#include "persistence/IPersistenceSessionInterface.h"

#include <cstdint>
#include <string>

namespace bpu::app {

class PersistenceModel : public FrameworkObject<VEK::PersistenceFW::CAEData::IModelInterface> {
public:
    explicit PersistenceModel(std::string_view name);
};

class PersistenceSession : public FrameworkObject<VEK::PersistenceFW::CAEData::IPersistenceSessionInterface> {
public:
    explicit PersistenceSession(std::string_view name);

    void setModel(VEK::PersistenceFW::CAEData::IModelInterface* model) noexcept { model_ = model; }
    void setModelAnswer(std::int32_t resultCode, bool fillsModel) noexcept
    {
        resultCode_ = resultCode, fills_ = fillsModel;
    }

    VEK::VEKResult_22_9 getModel(VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IModelInterface>& model) override;

private:
    VEK::PersistenceFW::CAEData::IModelInterface* model_ = nullptr;
    std::int32_t resultCode_ = 0;
    bool fills_ = true;
};

class PersistenceFramework : public FrameworkObject<VEK::PersistenceFW::CAEData::IPFWInterface> {
public:
    explicit PersistenceFramework(std::string_view name);

    void setSession(VEK::PersistenceFW::CAEData::IPersistenceSessionInterface* session) noexcept { session_ = session; }
    void setSessionAnswer(std::int32_t resultCode, bool fillsSession) noexcept
    {
        resultCode_ = resultCode, fills_ = fillsSession;
    }

    VEK::VEKResult_22_9 getCurrentSession(
        VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IPersistenceSessionInterface>& session) override;

private:
    VEK::PersistenceFW::CAEData::IPersistenceSessionInterface* session_ = nullptr;
    std::int32_t resultCode_ = 0;
    bool fills_ = true;
};

class FrameworkAccess : public FrameworkObject<zel::quill::appfw::IFrameworkAccessInterface> {
public:
    explicit FrameworkAccess(std::string_view name);

    // Not counted; null: getPersistenceFramework gives an empty pointer.
    void setPersistenceFramework(VEK::PersistenceFW::CAEData::IPFWInterface* framework) noexcept
    {
        framework_ = framework;
    }

    VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IPFWInterface> getPersistenceFramework() override;

private:
    VEK::PersistenceFW::CAEData::IPFWInterface* framework_ = nullptr;
};

// A result of `code` holding fresh kernel result data.
VEK::VEKResult_22_9 makeResult(std::int32_t code);

} // namespace bpu::app
