#include "bpu/testing/ReferenceBalanceTest.h"

#include "bpu/application/CallJournal.h"
#include "bpu/application/FaultInjector.h"
#include "bpu/application/ObjectLedger.h"
#include "bpu/application/ServiceInstaller.h"
#include "bpu/kernel/KernelFaults.h"
#include "bpu/kernel/KernelInspection.h"

namespace bpu::test {

void ReferenceBalanceTest::SetUp()
{
    app::faults().reset();
    app::journal().clearTotals();
    VEK::standin::resetKernelFaults();
    resultDataAtStart_ = VEK::standin::liveResultData();
}

void ReferenceBalanceTest::TearDown()
{
    app::ServiceInstaller::emptyCache();
    destroyModels();
    app::faults().reset();
    VEK::standin::resetKernelFaults();

    const std::string report = app::ledger().report();
    if (!report.empty()) ADD_FAILURE() << "framework objects out of balance after the test:\n" << report;
    const long resultData = VEK::standin::liveResultData();
    if (resultData != resultDataAtStart_) {
        ADD_FAILURE() << "kernel result data alive: " << resultData << " after the test, " << resultDataAtStart_
                      << " before it";
    }
    app::ledger().reset();
}

app::Model& ReferenceBalanceTest::adopt(std::unique_ptr<app::Model> model)
{
    models_.push_back(std::move(model));
    return *models_.back();
}

void ReferenceBalanceTest::destroyModels() noexcept
{
    // Counted state first in every model: one model's recorded events may hold
    // another's objects.
    for (const std::unique_ptr<app::Model>& model : models_) model->arena().dropCountedState();
    models_.clear();
}

} // namespace bpu::test
