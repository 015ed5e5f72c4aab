// The operation's and the notice's failure tables: missing prerequisites end
// the call quietly; failed strict casts and framework failures leave it as
// exceptions, with every reference given back and no notice sent unless the
// failure came from the notice itself.
#include "DressUpTesting.h"
#include "bpu/kernel/KernelFaults.h"
#include "bpu/testing/FrameworkThrow.h"
#include "bpu/testing/InjectionLoop.h"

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
#include <utility>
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
        EXPECT_EQ(app::journal().total(operation), 0) << app::operationName(operation);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PrerequisiteTest,
                         ::testing::Combine(::testing::ValuesIn(prerequisites), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Prerequisite, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_Show" : "_Hide");
                         });

// Makes its lists through the model's selection manager, but gives nothing at
// its n-th call (0: never).
class WithholdingSelectionManager : public app::FrameworkObject<zel::quill::appfw::ISelectionManagerInterface> {
public:
    WithholdingSelectionManager(app::SelectionManager& lists, int withheld)
        : FrameworkObject("withholding selection manager", "WithholdingSelectionManager"), lists_(lists),
          withheld_(withheld)
    {
    }

    VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface> createEntityReferenceList()
        override
    {
        if (++calls_ == withheld_) return {};
        return lists_.createEntityReferenceList();
    }

    int calls() const { return calls_; }

private:
    app::SelectionManager& lists_;
    int withheld_;
    int calls_ = 0;
};

// The key list and the value list are made last, one after the other; either
// one missing ends the call before anything is filled or raised, and the one
// that was made goes back.
TEST_F(DressUpTest, EitherOfTheEventListsMissingEndsTheCallQuietly)
{
    int made = 0;
    {
        app::Model& model = adopt(sampleModel());
        WithholdingSelectionManager counting(model.selectionManager(), 0);
        ServiceInstaller services(model);
        services.replace(&counting);
        utilities_->showDressUpVisibilityControlMarker(true);
        ASSERT_EQ(markerValues(model.eventManager()), (std::vector<int>{1, 2}));
        made = counting.calls();
    }
    for (const auto& [list, withheld] : {std::pair{"the key list", made - 1}, std::pair{"the value list", made}}) {
        SCOPED_TRACE(list);
        app::Model& model = adopt(sampleModel());
        WithholdingSelectionManager withholding(model.selectionManager(), withheld);
        ServiceInstaller services(model);
        services.replace(&withholding);
        app::journal().clearTotals();
        utilities_->showDressUpVisibilityControlMarker(true);
        EXPECT_EQ(withholding.calls(), made);
        EXPECT_TRUE(model.eventManager().events().empty());
        EXPECT_EQ(app::journal().total(Operation::getCount), 0);
    }
}

// The notice needs both services whatever it is asked to do.
TEST_F(DressUpTest, NoticeWithoutSelectionManagerRaisesNothing)
{
    app::Model& model = adopt(sampleModel());
    ServiceInstaller services(model, ServiceSet::all().without(Service::SelectionManager));
    const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface> list(
        model.selectionManager().createEntityReferenceList());
    for (const bool show : {true, false}) Component::notifyMarker(*utilities_, list, list, show);

    EXPECT_TRUE(model.eventManager().events().empty());
    EXPECT_EQ(app::journal().total(Operation::getCount), 0);
    EXPECT_EQ(model.eventManager().lookups(), 0);
}

struct CastFailure {
    const char* name;
    std::function<void(app::Model&)> configure;
    bool show;
    std::int32_t code;
    std::string message;
};

const char* const constList = "VEK.PersistenceFW.CAEData.IEntityReferenceConstList";
const char* const noInterface = " failed. Object does not implement the desired interface.";

std::string castMessage(const char* interfaceName, const char* text)
{
    return std::string("Cast from interface VEK.VEKIService to ") + interfaceName + text;
}

// Parameters print by their names.
void PrintTo(const CastFailure& c, std::ostream* os) { *os << c.name; }

const CastFailure castFailures[] = {
    {"ModelObjectIsNoModel_Show", [](app::Model& m) { m.eomModel().withhold<VEK::EOM::IEOMModelInterface>(); }, true,
     2010000001, castMessage("VEK.EOM.IEOMModel", noInterface)},
    {"ModelObjectIsNoModel_Hide", [](app::Model& m) { m.eomModel().withhold<VEK::EOM::IEOMModelInterface>(); }, false,
     2010000001, castMessage("VEK.EOM.IEOMModel", noInterface)},
    {"ModelObjectBridgeFailure", [](app::Model& m) { m.eomModel().answerQuery<VEK::EOM::IEOMModelInterface>(20005); },
     true, 2010020005, castMessage("VEK.EOM.IEOMModel", " failed. Internal C++ bridge error=20005")},
    {"PartEntityIsNoPart", [](app::Model& m) { m.objectOf("A.part").withhold<VEK::EOM::IEOMPartInterface>(); }, true,
     2010000001, castMessage("VEK.EOM.IEOMPart", noInterface)},
    {"KeyListsAreNoConstLists", [](app::Model& m) { m.selectionManager().setListsAnswerConstInterface(false); }, true,
     2010000001, castMessage(constList, noInterface)},
    {"NewListIsNoConstList_Hide", [](app::Model& m) { m.selectionManager().setListsAnswerConstInterface(false); },
     false, 2010000001, castMessage(constList, noInterface)},
    {"ValueListIsNoConstList",
     [](app::Model& m) {
         m.entityList().entities().clear(); // an empty map: the first cast is the value list's
         m.selectionManager().setListsAnswerConstInterface(false);
     },
     true, 2010000001, castMessage(constList, noInterface)},
};

class CastFailureTest : public DressUpTest, public ::testing::WithParamInterface<CastFailure> {};

TEST_P(CastFailureTest, RaisesTheCastFailureAndSendsNothing)
{
    const CastFailure& c = GetParam();
    app::Model& model = adopt(sampleModel());
    c.configure(model);
    ServiceInstaller services(model);

    EXPECT_FRAMEWORK_THROW(utilities_->showDressUpVisibilityControlMarker(c.show), VEK::VEKSystemException_22, c.code,
                           c.message);
    EXPECT_TRUE(model.eventManager().events().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, CastFailureTest, ::testing::ValuesIn(castFailures),
                         [](const ::testing::TestParamInfo<CastFailure>& info) { return info.param.name; });

// Whether a failure of this kind may strike after an event went out: in the
// notice's own calls, the kernel's (marshalling the payload) and a cast.
bool mayStrikeInTheNotice(const FaultKind& kind, bool show)
{
    if (kind.cast || VEK::standin::findKernelCall(kind.name)) return true;
    const std::optional<Operation> operation = app::findOperation(kind.name);
    return operation == Operation::getCount || operation == Operation::lookupDomainId ||
           operation == Operation::raiseEvent || (!show && operation == Operation::createEntityReferenceList);
}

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

// Every call of every outside operation, every cast (answering "no such
// interface", and a bridge's failure) and every kernel call fails once, in
// turn, on a fresh model. The loop checks that the failure
// arrives at the caller unchanged, that every reference is back, and that a
// failed strict cast raises while a failed lenient one is taken quietly; no
// event may have gone out unless the failure struck in the notice.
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

        std::vector<FaultKind> kinds = everyFaultKind();
        kinds.push_back(FaultKind::castFailure(20005)); // a bridge's failure: another number and text
        const InjectionSummary summary = InjectionLoop(operation, kinds).run([&](Injection& at) {
            std::unique_ptr<app::Model> model = failureModel();
            {
                ServiceInstaller services(*model);
                const auto utilities = Component::makeUtilities();
                at.run([&] { utilities->showDressUpVisibilityControlMarker(show); });
            }
            const std::size_t raised = model->eventManager().events().size();
            model->eventManager().clearEvents();
            if (!at.fired()) {
                EXPECT_EQ(raised, fullEvents);
            } else if (at.failed()) {
                if (mayStrikeInTheNotice(at.kind(), show)) {
                    EXPECT_LT(raised, fullEvents);
                } else {
                    EXPECT_EQ(raised, 0u);
                }
            }
        });
        if (show) {
            EXPECT_EQ(summary.strictCastsFailedOn.count(keyList), 1u)
                << "the key list's strict cast was never failed (" << keyList << ")";
        }
    }
}

} // namespace
} // namespace bpu::test
