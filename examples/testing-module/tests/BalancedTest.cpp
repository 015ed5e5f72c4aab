/*
 * Checks after each test that framework objects balance: tests hand their models to the fixture,
 * which destroys them before it reads the ledger.
 */
#include "BalancedTest.h"

#include "application/FaultInjector.h"
#include "application/ObjectLedger.h"
#include "application/ServiceInstaller.h"
#include "kernel/KernelFaults.h"

void BalancedTest::SetUp()
{
    bpu::app::faults().reset();
    VEK::standin::resetKernelFaults();
}

void BalancedTest::TearDown()
{
    bpu::app::ServiceInstaller::emptyCache();
    // Counted state first in every model: one model's recorded events may hold
    // another's objects.
    for (const std::unique_ptr<bpu::app::Model>& model : models_) model->arena().dropCountedState();
    models_.clear();
    bpu::app::faults().reset();
    VEK::standin::resetKernelFaults();
    const std::string report = bpu::app::ledger().report();
    if (!report.empty()) ADD_FAILURE() << "framework objects out of balance after the test:\n" << report;
    // Cleared even after a failure, so that one test's imbalance is not reported again by the
    // next.
    bpu::app::ledger().reset();
}

bpu::app::Model& BalancedTest::adopt(std::unique_ptr<bpu::app::Model> model)
{
    models_.push_back(std::move(model));
    // Stays valid until TearDown even as models_ grows, since only the owning pointers move.
    return *models_.back();
}
