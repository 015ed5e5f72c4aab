#include "bpu/testing/ReferenceBalanceTest.h"

#include "bpu/application/CallJournal.h"
#include "bpu/application/FaultInjector.h"
#include "bpu/application/ObjectLedger.h"
#include "bpu/application/ServiceInstaller.h"
#include "bpu/kernel/KernelFaults.h"
#include "bpu/kernel/KernelInspection.h"
#include "bpu/testing/FrameworkExceptionReport.h"

namespace bpu::test {

void ReferenceBalanceTest::SetUp()
{
    reportEscapingFrameworkExceptions();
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

    checkBalance("after the test");
}

void ReferenceBalanceTest::expectBalanced(const std::string& caseName)
{
    destroyModels();
    checkBalance("after case \"" + caseName + "\"");
}

void ReferenceBalanceTest::checkBalance(const std::string& when)
{
    const std::string report = app::ledger().report();
    if (!report.empty()) ADD_FAILURE() << "framework objects out of balance " << when << ":\n" << report;
    const long resultData = VEK::standin::liveResultData();
    if (resultData != resultDataAtStart_) {
        ADD_FAILURE() << "kernel result data alive: " << resultData << " " << when << ", " << resultDataAtStart_
                      << " before it";
    }
    resultDataAtStart_ = resultData;
    app::ledger().reset();
}

// The reference stays valid as `models_` grows, until destroyModels().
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
