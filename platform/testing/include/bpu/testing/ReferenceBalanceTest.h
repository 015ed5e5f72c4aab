#pragma once
// ReferenceBalanceTest: the fixture every test of the project derives from.
//
// After each test it empties the service cache, clears recorded events and
// list contents, destroys the models handed to adopt(), and then fails the
// test when the object ledger reports a leak, an over-release or a missing or
// doubled dispose, or when kernel result data made during the test is still
// alive. It then resets the ledger and both fault injectors (the
// application's and the kernel's), so one test's fault never fails the next.
//
//   class MarkerTest : public bpu::test::ReferenceBalanceTest {};
//   TEST_F(MarkerTest, RaisesOneEventWhenHidden) {
//       bpu::app::ModelBuilder b;
//       ...
//       bpu::app::Model& model = adopt(b.build());
//       bpu::app::ServiceInstaller services(model);
//       ...
//   }
//
// A table test that builds one model per case checks each case where it ends,
// so that a leak names its case; the end-of-test check stays:
//
//   for (const auto& c : cases) {
//       {
//           bpu::app::Model& model = adopt(c.build());
//           bpu::app::ServiceInstaller services(model);
//           ...
//       }
//       expectBalanced(c.name);   // "framework objects out of balance after case \"two parts\": ..."
//   }
//
// SetUp also installs the report of a framework exception that leaves a test
// (FrameworkExceptionReport.h).
//
// A test that overrides SetUp or TearDown calls the fixture's too. Counted
// handles kept in a derived fixture's members are released in its TearDown
// before the fixture's, which checks the balance.
#include "bpu/application/Model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bpu::test {

class ReferenceBalanceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The fixture owns the model from now on and destroys it in TearDown.
    app::Model& adopt(std::unique_ptr<app::Model> model);
    // Destroys the adopted models now (e.g. to check the ledger mid-test).
    void destroyModels() noexcept;
    // The end-of-test check now, for one case of the test: destroys the
    // adopted models, fails the test naming `caseName` when objects are out of
    // balance or kernel result data made since the last check is alive, and
    // then resets the ledger, so the next case and the end-of-test check see
    // only what comes after; an object still held is reported again by each
    // later check until it is released. Call it when the case's handles and
    // service installer are gone: what they hold counts as held.
    void expectBalanced(const std::string& caseName);

private:
    // The check both make; `when` ends its messages' first line ("after the test").
    void checkBalance(const std::string& when);

    std::vector<std::unique_ptr<app::Model>> models_;
    long resultDataAtStart_ = 0;
};

} // namespace bpu::test
