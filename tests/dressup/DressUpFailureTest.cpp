// The operation's and the notice's failure tables: missing prerequisites end
// the call quietly; failed strict casts and framework failures leave it as
// exceptions, with every reference given back and no notice sent unless the
// failure came from the notice itself.
#include "DressUpTesting.h"

#include "kernel/VEKException_22.h"
#include "kernel/VEKSystemException_22.h"
#include "persistence/IEntityReferenceConstListInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace bpu::test {
namespace {

using app::ModelBuilder;
using app::Operation;
using app::Service;
using app::ServiceInstaller;
using app::ServiceSet;

struct Prerequisite {
    const char* name;
    ServiceSet services;
    std::function<void(app::Model&)> configure;
    std::vector<int> whenShown;
    std::vector<int> whenHidden;
    // Must not have been called, whatever `show` was.
    std::vector<Operation> untouched;
};

void nothing(app::Model&) {}

// Parameters print by their names.
void PrintTo(const Prerequisite& c, std::ostream* os) { *os << c.name; }

const Prerequisite prerequisites[] = {
    {"NoFrameworkAccess",
     ServiceSet::all().without(Service::FrameworkAccess),
     nothing,
     {},
     {},
     {Operation::getEOMObject, Operation::createEntityReferenceList}},
    {"NoCurrentModel",
     ServiceSet::all(),
     [](app::Model& m) { m.session().setModel(nullptr); },
     {},
     {},
     {Operation::getEOMObject, Operation::createEntityReferenceList}},
    {"FailedSessionQuery",
     ServiceSet::all(),
     [](app::Model& m) { m.persistenceFramework().setSessionAnswer(1, true); },
     {},
     {},
     {Operation::getModel, Operation::getEOMObject}},
    {"NoObjectFactory",
     ServiceSet::all().without(Service::ObjectFactory),
     nothing,
     {},
     {},
     {Operation::getModelAssembly, Operation::createEntityReferenceList}},
    {"NoSelectionManager",
     ServiceSet::all().without(Service::SelectionManager),
     nothing,
     {},
     {},
     {Operation::getEOMObject, Operation::getModelAssembly}},
    {"EmptyModelObject",
     ServiceSet::all(),
     [](app::Model& m) { m.objectFactory().setEomObject(nullptr); },
     {},
     {},
     {Operation::getModelAssembly, Operation::createEntityReferenceList}},
    {"NoEventManager", ServiceSet::all().without(Service::EventManager), nothing, {}, {}, {Operation::getCount}},
    {"NoAssembly",
     ServiceSet::all(),
     [](app::Model& m) { m.eomModel().setAssembly(nullptr); },
     {},
     {0},
     {Operation::getEntityList}},
    {"AssemblyWithoutBasePluginInterface",
     ServiceSet::all(),
     [](app::Model& m) { m.assembly().withhold<zel::quill::plugin::baseplugin::IAssemblyInterface>(); },
     {},
     {0},
     {Operation::getEntityList}},
    {"NoEntityList",
     ServiceSet::all(),
     [](app::Model& m) { m.assembly().setEntityList(nullptr); },
     {},
     {0},
     {Operation::getIterator}},
    // Promised by the framework; without them the operation stops short.
    {"NoIterator",
     ServiceSet::all(),
     [](app::Model& m) { m.entityList().setYieldsIterator(false); },
     {},
     {0},
     {Operation::nextEntity, Operation::addEntityReferences}},
    {"NoNewLists",
     ServiceSet::all(),
     [](app::Model& m) { m.selectionManager().setYieldsList(false); },
     {},
     {0},
     {Operation::addEntityReferences, Operation::getCount}},
};

class PrerequisiteTest : public DressUpTest, public ::testing::WithParamInterface<std::tuple<Prerequisite, bool>> {};

TEST_P(PrerequisiteTest, MissingPrerequisiteEndsTheCallQuietly)
{
    const auto& [c, show] = GetParam();
    app::Model& model = adopt(sampleModel());
    c.configure(model);
    ServiceInstaller services(model, c.services);

    utilities_->showDressUpVisibilityControlMarker(show);

    EXPECT_EQ(markerValues(model.eventManager()), show ? c.whenShown : c.whenHidden);
    for (const Operation operation : c.untouched) {
        EXPECT_EQ(app::faults().calls(operation), 0) << app::operationName(operation);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PrerequisiteTest,
                         ::testing::Combine(::testing::ValuesIn(prerequisites), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Prerequisite, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_Show" : "_Hide");
                         });

// The notice needs both services whatever it is asked to do.
TEST_F(DressUpTest, NoticeWithoutSelectionManagerRaisesNothing)
{
    app::Model& model = adopt(sampleModel());
    ServiceInstaller services(model, ServiceSet::all().without(Service::SelectionManager));
    const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface> list(
        model.selectionManager().createEntityReferenceList());
    for (const bool show : {true, false}) Component::notifyMarker(*utilities_, list, list, show);

    EXPECT_TRUE(model.eventManager().events().empty());
    EXPECT_EQ(app::faults().calls(Operation::getCount), 0);
    EXPECT_EQ(model.eventManager().lookups(), 0);
}

struct CastFailure {
    const char* name;
    std::function<void(app::Model&)> configure;
    bool show;
    std::int32_t code;
    const char* interfaceName;
};

const char* const constList = "VEK.PersistenceFW.CAEData.IEntityReferenceConstList";

// Parameters print by their names.
void PrintTo(const CastFailure& c, std::ostream* os) { *os << c.name; }

const CastFailure castFailures[] = {
    {"ModelObjectIsNoModel_Show", [](app::Model& m) { m.eomModel().withhold<VEK::EOM::IEOMModelInterface>(); }, true,
     2010000001, "VEK.EOM.IEOMModel"},
    {"ModelObjectIsNoModel_Hide", [](app::Model& m) { m.eomModel().withhold<VEK::EOM::IEOMModelInterface>(); }, false,
     2010000001, "VEK.EOM.IEOMModel"},
    {"ModelObjectBridgeFailure", [](app::Model& m) { m.eomModel().answerQuery<VEK::EOM::IEOMModelInterface>(20005); },
     true, 2010020005, "VEK.EOM.IEOMModel"},
    {"PartEntityIsNoPart", [](app::Model& m) { m.objectOf("A.part").withhold<VEK::EOM::IEOMPartInterface>(); }, true,
     2010000001, "VEK.EOM.IEOMPart"},
    {"KeyListsAreNoConstLists", [](app::Model& m) { m.selectionManager().setListsAnswerConstInterface(false); }, true,
     2010000001, constList},
    {"NewListIsNoConstList_Hide", [](app::Model& m) { m.selectionManager().setListsAnswerConstInterface(false); },
     false, 2010000001, constList},
    {"ValueListIsNoConstList",
     [](app::Model& m) {
         m.entityList().entities().clear(); // an empty map: the first cast is the value list's
         m.selectionManager().setListsAnswerConstInterface(false);
     },
     true, 2010000001, constList},
};

class CastFailureTest : public DressUpTest, public ::testing::WithParamInterface<CastFailure> {};

TEST_P(CastFailureTest, RaisesTheCastFailureAndSendsNothing)
{
    const CastFailure& c = GetParam();
    app::Model& model = adopt(sampleModel());
    c.configure(model);
    ServiceInstaller services(model);

    std::optional<VEK::VEKSystemException_22> raised;
    try {
        utilities_->showDressUpVisibilityControlMarker(c.show);
    } catch (const VEK::VEKSystemException_22& failure) {
        raised.emplace(failure);
    }

    ASSERT_TRUE(raised.has_value());
    EXPECT_EQ(raised->code(), c.code);
    EXPECT_NE(raised->message().find(std::string(" to ") + c.interfaceName + " failed"), std::string::npos)
        << raised->message();
    EXPECT_TRUE(model.eventManager().events().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, CastFailureTest, ::testing::ValuesIn(castFailures),
                         [](const ::testing::TestParamInfo<CastFailure>& info) { return info.param.name; });

// Operations of the event side: a failure there may come after events were raised.
bool isNoticeOperation(Operation operation, bool show)
{
    return operation == Operation::getCount || operation == Operation::lookupDomainId ||
           operation == Operation::raiseEvent || (!show && operation == Operation::createEntityReferenceList);
}

// Every call of every operation fails once, in turn, on a fresh sample model.
// The failure must arrive at the caller unchanged, every reference must be
// back, and no event may have gone out unless the failure struck in the notice.
TEST_F(DressUpTest, EveryFrameworkFailurePassesThroughAndLeavesNothingHeld)
{
    for (const bool show : {true, false}) {
        std::size_t fullEvents = 0;
        {
            std::unique_ptr<app::Model> model = sampleModel();
            ServiceInstaller services(*model);
            Component::makeUtilities()->showDressUpVisibilityControlMarker(show);
            fullEvents = model->eventManager().events().size();
            model->eventManager().clearEvents();
        }
        ASSERT_EQ(fullEvents, show ? 2u : 1u);

        for (const Operation operation : app::allOperations()) {
            for (long n = 1;; ++n) {
                std::unique_ptr<app::Model> model = sampleModel();
                std::optional<std::int32_t> caught;
                std::size_t raised = 0;
                {
                    ServiceInstaller services(*model);
                    const auto utilities = Component::makeUtilities();
                    app::faults().throwOnCall(operation, n);
                    try {
                        utilities->showDressUpVisibilityControlMarker(show);
                    } catch (const VEK::VEKException_22& failure) {
                        caught = failure.code();
                    }
                    app::faults().disarm();
                    raised = model->eventManager().events().size();
                }
                const std::string where = std::string(app::operationName(operation)) + " call " + std::to_string(n) +
                                          (show ? ", show" : ", hide");
                const bool fired = app::faults().fired();
                model->eventManager().clearEvents();
                model.reset();
                EXPECT_TRUE(app::ledger().balanced()) << where << ":\n" << app::ledger().report();
                app::ledger().reset();

                if (!fired) {
                    EXPECT_FALSE(caught.has_value()) << where;
                    EXPECT_EQ(raised, fullEvents) << where;
                    break;
                }
                EXPECT_EQ(caught, app::injectedFailureCode) << where;
                if (isNoticeOperation(operation, show)) {
                    EXPECT_LT(raised, fullEvents) << where;
                } else {
                    EXPECT_EQ(raised, 0u) << where;
                }
            }
        }
    }
}

} // namespace
} // namespace bpu::test
