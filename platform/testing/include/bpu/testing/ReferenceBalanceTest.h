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
// A test that overrides SetUp or TearDown calls the fixture's too. Counted
// handles kept in a derived fixture's members are released in its TearDown
// before the fixture's, which checks the balance.
#include "bpu/application/Model.h"

#include <gtest/gtest.h>

#include <memory>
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

private:
    std::vector<std::unique_ptr<app::Model>> models_;
    long resultDataAtStart_ = 0;
};

} // namespace bpu::test
