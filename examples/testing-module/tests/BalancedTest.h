#pragma once
// BalancedTest: the module's test fixture over the testing kit. After each
// test it empties the service cache, destroys the models handed to adopt(),
// and fails the test when a framework object made during it was released more
// or less often than it was referenced; it resets the fault injectors before
// and after, so that one test's fault never fails the next.
#include "application/Model.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class BalancedTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The fixture owns the model from now on and destroys it in TearDown.
    bpu::app::Model& adopt(std::unique_ptr<bpu::app::Model> model);

private:
    std::vector<std::unique_ptr<bpu::app::Model>> models_;
};
