// Utilities::getCurrentModel through the framework-access service.
#include "bpu/component/BasePluginComponent.h"
#include "bpu/testing/InjectionLoop.h"
#include "bpu/testing/ReferenceBalanceTest.h"

#include "bpu/application/CountedPointer.h"
#include "bpu/application/Persistence.h"
#include "servicecache/ServiceCacheBasePlugin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using bpu::app::FrameworkAccess;
using bpu::app::PersistenceFramework;
using bpu::app::PersistenceModel;
using bpu::app::PersistenceSession;
using zel::quill::plugin::baseplugin::BasePluginComponent;
using zel::quill::plugin::baseplugin::ServiceCacheBasePlugin;
using zel::quill::plugin::baseplugin::Utilities;

// The fixture links four objects it owns into one chain, access to framework to session to model,
// and puts the head of it in the static cache where getCurrentModel starts. The cache outlives
// each test, so SetUp fills it and TearDown has to empty it.
class CurrentModelTest : public bpu::test::ReferenceBalanceTest {
protected:
    void SetUp() override
    {
        ReferenceBalanceTest::SetUp();
        access_.setPersistenceFramework(&framework_);
        framework_.setSession(&session_);
        session_.setModel(&model_);
        ServiceCacheBasePlugin::frameworkAccess_ =
            bpu::app::counted<zel::quill::appfw::IFrameworkAccessInterface>(&access_);
    }
    void TearDown() override
    {
        // Emptied before the members are destroyed; otherwise the static pointer would still refer
        // to this test's access_ when the next test starts.
        ServiceCacheBasePlugin::frameworkAccess_ = VEK::VEKSmartPointer<zel::quill::appfw::IFrameworkAccessInterface>();
        ReferenceBalanceTest::TearDown();
    }

    FrameworkAccess access_{"frameworkAccess"};
    PersistenceFramework framework_{"persistence"};
    PersistenceSession session_{"session"};
    PersistenceModel model_{"model"};
    // Made while the fixture is constructed, so before SetUp fills the cache. The tests rely on
    // getCurrentModel reading the cache at each call, which lets them swap or empty it afterwards.
    std::unique_ptr<Utilities> utilities_ = BasePluginComponent::makeUtilities();
};

TEST_F(CurrentModelTest, FollowsTheChainToTheSessionsModel)
{
    const auto model = utilities_->getCurrentModel();
    EXPECT_EQ(model.get(), static_cast<VEK::PersistenceFW::CAEData::IModelInterface*>(&model_));
    // Counted while the returned pointer is still alive, hence one for the model. The zeros below
    // show that the references taken on the way, on session and framework, were given back before
    // the call returned.
    EXPECT_EQ(model_.count(), 1) << "the caller receives exactly one reference";
    EXPECT_EQ(session_.count(), 0);
    EXPECT_EQ(framework_.count(), 0);
}

TEST_F(CurrentModelTest, WithoutFrameworkAccessCallsNothing)
{
    ServiceCacheBasePlugin::frameworkAccess_ = VEK::VEKSmartPointer<zel::quill::appfw::IFrameworkAccessInterface>();
    EXPECT_TRUE(utilities_->getCurrentModel().isEmpty());
    EXPECT_EQ(access_.calls(bpu::app::Operation::getPersistenceFramework), 0);
}

// Each row breaks one link. The two queries are treated differently: a session that comes with
// failure code 5 is discarded, while a model that comes with failure code 9 is still returned, so
// for the model only the pointer decides.
TEST_F(CurrentModelTest, MissingLinksGiveAnEmptyModel)
{
    struct Case {
        const char* what;
        void (*configure)(FrameworkAccess&, PersistenceFramework&, PersistenceSession&);
        bool modelExpected;
    };
    const Case cases[] = {
        {"no persistence framework",
         [](FrameworkAccess& a, PersistenceFramework&, PersistenceSession&) { a.setPersistenceFramework(nullptr); },
         false},
        {"failed session query that filled the session",
         [](FrameworkAccess&, PersistenceFramework& f, PersistenceSession&) { f.setSessionAnswer(5, true); }, false},
        {"successful session query without a session",
         [](FrameworkAccess&, PersistenceFramework& f, PersistenceSession&) { f.setSessionAnswer(0, false); }, false},
        {"failed model query that filled the model",
         [](FrameworkAccess&, PersistenceFramework&, PersistenceSession& s) { s.setModelAnswer(9, true); }, true},
        {"successful model query without a model",
         [](FrameworkAccess&, PersistenceFramework&, PersistenceSession& s) { s.setModelAnswer(0, false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the whole chain before each row. Without this the first row's null framework
        // would stay, and no later row would get as far as the session.
        access_.setPersistenceFramework(&framework_);
        framework_.setSessionAnswer(0, true);
        session_.setModelAnswer(0, true);
        c.configure(access_, framework_, session_);

        const auto model = utilities_->getCurrentModel();
        EXPECT_EQ(model.isEmpty(), !c.modelExpected);
    }
    // The count runs over the whole loop: the first three rows stop before the model query, and
    // the last two make it once each, 0 + 0 + 0 + 1 + 1 = 2.
    EXPECT_EQ(session_.calls(bpu::app::Operation::getModel), 2) << "asked only after a good session query";
}

TEST_F(CurrentModelTest, EveryObjectGivesTheSameAnswer)
{
    const std::unique_ptr<Utilities> other = BasePluginComponent::makeUtilities();
    // Both objects read the same static cache, so they reach the same model.
    EXPECT_EQ(utilities_->getCurrentModel().heldObject(), other->getCurrentModel().heldObject());
}

// The service is cached by each point itself, so that the loop's balance
// check sees every reference.
TEST_F(CurrentModelTest, ServiceFailuresPassThroughWithNothingHeld)
{
    // Drops the reference SetUp took. Left in place, it would be released by the first run's
    // assignment, and that run would end with fewer references than it began with.
    ServiceCacheBasePlugin::frameworkAccess_ = VEK::VEKSmartPointer<zel::quill::appfw::IFrameworkAccessInterface>();
    const bpu::test::InjectionSummary summary =
        bpu::test::InjectionLoop("getCurrentModel", bpu::test::everyFaultKind()).run([&](bpu::test::Injection& at) {
            ServiceCacheBasePlugin::frameworkAccess_ =
                bpu::app::counted<zel::quill::appfw::IFrameworkAccessInterface>(&access_);
            bool found = false;
            // The returned pointer is a temporary that dies inside the lambda, so the counts
            // checked below must be zero whether or not a fault fired.
            at.run([&] { found = !utilities_->getCurrentModel().isEmpty(); });
            ServiceCacheBasePlugin::frameworkAccess_ =
                VEK::VEKSmartPointer<zel::quill::appfw::IFrameworkAccessInterface>();
            EXPECT_EQ(model_.count() + session_.count() + framework_.count(), 0);
            // The result is checked only in a run without a fault, since a fault may leave found
            // at false.
            if (!at.fired()) {
                EXPECT_TRUE(found);
            }
        });
    // Guards against a loop that passes without reaching the whole chain: each of the three
    // operations must have failed at least once.
    for (const auto operation : {bpu::app::Operation::getPersistenceFramework, bpu::app::Operation::getCurrentSession,
                                 bpu::app::Operation::getModel}) {
        EXPECT_EQ(summary.firedKinds.count(std::string(bpu::app::operationName(operation))), 1u)
            << bpu::app::operationName(operation) << " never failed";
    }
}

} // namespace
