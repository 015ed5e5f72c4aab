// The operation's and the notice's failure tables: missing prerequisites end
// the call quietly; failed strict casts and framework failures leave it as
// exceptions, with every reference given back and no notice sent unless the
// failure came from the notice itself.
#include "DressUpTesting.h"
#include "InjectionReport.h"
#include "kernel/KernelFaults.h"

#include "kernel/VEKException_22.h"
#include "kernel/VEKSystemException_22.h"
#include "persistence/IEntityReferenceConstListInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <set>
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

// One way of making an outside call fail: an operation of the in-memory
// application raising, a cast answered with "no such interface", or a kernel
// call failing as its fault table says.
struct FaultKind {
    std::string call;
    std::function<void(long)> arm;
    // The error number a failure of this kind arrives with; nullopt: std::bad_alloc.
    std::optional<std::int32_t> code;
    // Raised by the notice, possibly after an event went out.
    bool notice;
    // A failed lenient cast is no error: the operation goes on without it.
    bool mayBeSwallowed;
};

std::vector<FaultKind> faultKinds(bool show)
{
    std::vector<FaultKind> kinds;
    for (const Operation operation : app::allOperations()) {
        const bool notice = operation == Operation::getCount || operation == Operation::lookupDomainId ||
                            operation == Operation::raiseEvent ||
                            (!show && operation == Operation::createEntityReferenceList);
        kinds.push_back({std::string(app::operationName(operation)),
                         [operation](long n) { app::faults().throwOnCall(operation, n); }, app::injectedFailureCode,
                         notice, false});
    }
    kinds.push_back({"queryInterface", [](long n) { app::faults().failQuery(n); }, 2010000001, true, true});
    for (const VEK::standin::KernelCall call : VEK::standin::allKernelCalls()) {
        const bool allocation = VEK::standin::kernelFailureOf(call) == VEK::standin::KernelFailure::Allocation;
        kinds.push_back(
            {std::string(VEK::standin::kernelCallName(call)), [call](long n) { VEK::standin::failKernelCall(call, n); },
             allocation ? std::nullopt : std::optional<std::int32_t>(VEK::standin::injectedKernelFailureCode), true,
             false});
    }
    return kinds;
}

bool anyFaultFired() { return app::faults().fired() || VEK::standin::kernelFaultFired(); }

// The sample model with one more listed entity: an assembly without
// sub-instances, nested in A, whose top-level entity is found by walking its
// parents up to the root assembly.
std::unique_ptr<app::Model> failureModel()
{
    std::unique_ptr<app::Model> model = sampleModel();
    app::InstanceNode& inner = model->instance("A.inner");
    app::InstanceNode& leaf = model->make<app::InstanceNode>("A.leaf", model->nextId());
    leaf.setObject(&model->make<app::EomObjectNode>("A.leaf.object", model->nextId(),
                                                    &model->text(app::unicode(app::assemblyClassName))));
    model->objectOf("A.leaf").withhold<VEK::EOM::IEOMPartInterface>();
    leaf.identity().parent = &inner;
    inner.addSubInstance(&leaf);
    model->entityList().entities().push_back(&leaf);
    return model;
}

// Every call of every outside operation, every cast and every kernel call
// fails once, in turn, on a fresh model. A failure must arrive at the caller
// unchanged, every reference must be back, and no event may have gone out
// unless the failure struck in the notice. A failed lenient cast is taken
// quietly; a failed strict cast is the cast failure.
TEST_F(DressUpTest, EveryOutsideFailurePassesThroughAndLeavesNothingHeld)
{
    for (const bool show : {true, false}) {
        const std::string operation =
            std::string("showDressUpVisibilityControlMarker(") + (show ? "true" : "false") + ")";
        std::size_t fullEvents = 0;
        std::string keyList;
        {
            std::unique_ptr<app::Model> model = failureModel();
            ServiceInstaller services(*model);
            Component::makeUtilities()->showDressUpVisibilityControlMarker(show);
            fullEvents = model->eventManager().events().size();
            keyList = nameOf(model->eventManager().events().front().targetListObject);
            ASSERT_EQ(model->instance("A.leaf").calls(Operation::getParent), show ? 1 : 0);
            model->eventManager().clearEvents();
        }
        ASSERT_EQ(fullEvents, show ? 2u : 1u);

        InjectionReport report(operation);
        std::set<std::string> castFailuresRaisedAt;
        for (const FaultKind& kind : faultKinds(show)) {
            for (long n = 1;; ++n) {
                std::unique_ptr<app::Model> model = failureModel();
                std::optional<std::int32_t> caught;
                bool outOfMemory = false;
                std::size_t raised = 0;
                {
                    ServiceInstaller services(*model);
                    const auto utilities = Component::makeUtilities();
                    kind.arm(n);
                    try {
                        utilities->showDressUpVisibilityControlMarker(show);
                    } catch (const VEK::VEKException_22& failure) {
                        caught = failure.code();
                    } catch (const std::bad_alloc&) {
                        outOfMemory = true;
                    }
                    app::faults().disarm();
                    VEK::standin::disarmKernelFault();
                    raised = model->eventManager().events().size();
                }
                const std::string where = kind.call + " call " + std::to_string(n) + (show ? ", show" : ", hide");
                const bool fired = anyFaultFired();
                const bool failed = caught.has_value() || outOfMemory;
                if (failed && kind.call == "queryInterface")
                    castFailuresRaisedAt.insert(app::faults().failedQueryObject());
                model->eventManager().clearEvents();
                model.reset();
                EXPECT_TRUE(app::ledger().balanced()) << where << ":\n" << app::ledger().report();
                app::ledger().reset();

                if (!fired) {
                    EXPECT_FALSE(failed) << where;
                    EXPECT_EQ(raised, fullEvents) << where;
                    break;
                }
                report.injected(kind.call);
                if (!failed) {
                    EXPECT_TRUE(kind.mayBeSwallowed) << where << ": the failure was swallowed";
                    continue;
                }
                if (kind.code) {
                    EXPECT_EQ(caught, kind.code) << where;
                } else {
                    EXPECT_TRUE(outOfMemory) << where;
                }
                if (kind.notice) {
                    EXPECT_LT(raised, fullEvents) << where;
                } else {
                    EXPECT_EQ(raised, 0u) << where;
                }
            }
        }
        if (show) {
            EXPECT_EQ(castFailuresRaisedAt.count(keyList), 1u)
                << "the key list's strict cast was never failed (" << keyList << ")";
        }
    }
}

} // namespace
} // namespace bpu::test
