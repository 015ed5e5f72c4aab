// The marker events as the event manager receives them: which are raised for
// which lists, their payload write by write, the domain id each carries, and
// the library-wide payload type codes.
#include "DressUpTesting.h"

#include "bpu/kernel/KernelInspection.h"
#include "persistence/IEntityReferenceConstListInterface.h"
#include "persistence/IEntityReferenceListInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace bpu::test {
namespace {

using app::DomainAnswer;
using app::ModelBuilder;
using app::Operation;
using Token = VEK::standin::MarshalToken::Kind;
using ConstList = VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>;
using List = VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface>;

// The exact order of writes in a marker payload: its own type code, a leading list reference, the
// property count, then the single property as type code, name, value and target list. The vectors
// are compared whole, so a missing, extra or swapped write fails even when the decoded fields look
// right.
const std::vector<Token> markerPayload = {Token::TypeCode,       Token::ObjectReference, Token::Length,
                                          Token::TypeCode,       Token::String,          Token::Any,
                                          Token::ObjectReference};

// Every marker event has the same shape; only the value and the target differ.
void expectMarkerEvent(const app::RecordedEvent& event, int value, long long domainId)
{
    EXPECT_FALSE(event.malformed) << event.malformation;
    EXPECT_EQ(event.domainId, domainId);
    EXPECT_EQ(event.kind, 2);
    EXPECT_EQ(event.options, 0);
    EXPECT_EQ(event.dataType, VEK::standin::entityEventDataTypeName);
    EXPECT_EQ(event.tokens, markerPayload);
    EXPECT_EQ(event.typeCodes,
              (std::vector<std::string>{VEK::standin::entityEventDataTypeName, VEK::standin::namedPropertyTypeName}));
    // The leading list is null yet still written: its ObjectReference token stands before the
    // Length in markerPayload.
    EXPECT_EQ(event.leadingList, nullptr);
    EXPECT_EQ(event.propertyCount, 1u);
    // Guards the indexing below. A failed ASSERT leaves only this helper, so the calling test goes
    // on to its next check.
    ASSERT_EQ(event.properties.size(), 1u);
    EXPECT_EQ(event.properties[0].name, "DressupVisibilityControl");
    EXPECT_EQ(event.properties[0].value, value);
}

TEST_F(DressUpTest, EveryEventIsOneEntityDomainPropertyInFrameworkOrder)
{
    app::Model& model = adopt(sampleModel());
    // A non-zero id, so an event whose id was never filled in cannot pass by accident.
    model.eventManager().answer(app::entityDomainName, DomainAnswer::success(4711));
    app::ServiceInstaller services(model);

    utilities_->showDressUpVisibilityControlMarker(true);
    utilities_->showDressUpVisibilityControlMarker(false);

    const std::vector<app::RecordedEvent>& events = model.eventManager().events();
    // Showing raises two events, 1 for the key list and 2 for the value list, and hiding raises
    // one with 0. The ASSERT keeps the indexing below in range.
    ASSERT_EQ(events.size(), 3u);
    expectMarkerEvent(events[0], 1, 4711);
    expectMarkerEvent(events[1], 2, 4711);
    expectMarkerEvent(events[2], 0, 4711);
    // Three events over two calls leave one entry: once the name is answered successfully, later
    // events reuse the id.
    EXPECT_EQ(model.eventManager().lookupOrder(), (std::vector<std::string>{app::entityDomainName}));
}

// Each event asks getDomainId again; only an unanswered name reaches the event
// manager again, and a failed lookup's value is used all the same.
struct DomainCase {
    const char* name;
    DomainAnswer answer;
    // The id expected on both events, whether or not the lookup succeeded.
    long long carried;
    long lookups; // over the two events of one call
};

// Parameters print by their names.
void PrintTo(const DomainCase& c, std::ostream* os) { *os << c.name; }

// The zero cases carry the same id and differ only in lookups: a successful 0 counts as an answer
// and is asked for once, while a failure that writes nothing is asked for again by the second
// event. Likewise failure(42) puts 42 on both events and costs two lookups.
const DomainCase domainCases[] = {
    {"Answered", DomainAnswer::success(7), 7, 1},
    {"AnsweredZero", DomainAnswer::success(0), 0, 1},
    {"FailedWritingAValue", DomainAnswer::failure(42), 42, 2},
    {"FailedWritingNothing", DomainAnswer::failure(), 0, 2},
};

class MarkerDomainTest : public DressUpTest, public ::testing::WithParamInterface<DomainCase> {};

TEST_P(MarkerDomainTest, EachEventCarriesTheIdGetDomainIdGives)
{
    const DomainCase& c = GetParam();
    app::Model& model = adopt(sampleModel());
    model.eventManager().answer(app::entityDomainName, c.answer);
    app::ServiceInstaller services(model);

    utilities_->showDressUpVisibilityControlMarker(true);

    const std::vector<app::RecordedEvent>& events = model.eventManager().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].domainId, c.carried);
    EXPECT_EQ(events[1].domainId, c.carried);
    EXPECT_EQ(model.eventManager().lookups(app::entityDomainName), c.lookups);
    // The total equals the count for the entity domain's name, so no other domain was looked up.
    EXPECT_EQ(model.eventManager().lookups(), c.lookups);
}

INSTANTIATE_TEST_SUITE_P(Lookups, MarkerDomainTest, ::testing::ValuesIn(domainCases),
                         [](const ::testing::TestParamInfo<DomainCase>& info) { return info.param.name; });

// The notice on its own, with lists that are absent, empty or filled.
enum class ListState { Absent, Empty, Filled };

// One call of the notice and what it must raise. The entries of values and targets run in
// parallel, one pair per expected event, so both must have the same length.
struct NoticeCase {
    const char* name;
    ListState first;
    ListState second;
    bool show;
    std::vector<int> values;
    std::vector<std::string> targets; // "first", "second" or "new" (a list the notice made)
};

// Parameters print by their names.
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

// The value belongs to the list's position, not to the order of events: with only the second list
// filled, the single event carries 2, not 1.
const NoticeCase noticeCases[] = {
    {"HideIgnoresBothLists", ListState::Filled, ListState::Filled, false, {0}, {"new"}},
    {"HideWithoutLists", ListState::Absent, ListState::Absent, false, {0}, {"new"}},
    {"ShowBothLists", ListState::Filled, ListState::Filled, true, {1, 2}, {"first", "second"}},
    {"ShowFirstOnlyWhenSecondEmpty", ListState::Filled, ListState::Empty, true, {1}, {"first"}},
    {"ShowFirstOnlyWhenSecondAbsent", ListState::Filled, ListState::Absent, true, {1}, {"first"}},
    {"ShowSecondOnlyWhenFirstEmpty", ListState::Empty, ListState::Filled, true, {2}, {"second"}},
    {"ShowSecondOnlyWhenFirstAbsent", ListState::Absent, ListState::Filled, true, {2}, {"second"}},
    {"ShowNothingForEmptyLists", ListState::Empty, ListState::Empty, true, {}, {}},
    {"ShowNothingForAbsentLists", ListState::Absent, ListState::Absent, true, {}, {}},
};

class MarkerNoticeTest : public DressUpTest, public ::testing::WithParamInterface<NoticeCase> {
protected:
    // A list of the model's selection manager holding the named instances, as
    // the notice's parameter type.
    ConstList makeList(app::Model& model, ListState state, const std::vector<std::string>& names)
    {
        // Absent is a null pointer, while Empty is a real list without references. Neither raises
        // an event, but the getCount check in the test tells them apart.
        if (state == ListState::Absent) return ConstList();
        const List list = model.selectionManager().createEntityReferenceList();
        if (state == ListState::Filled) {
            for (const std::string& name : names) list->addEntityReference(model.instance(name).getEntityReference());
        }
        return ConstList(list);
    }
};

TEST_P(MarkerNoticeTest, RaisesOneEventPerNonEmptyListOrOneToHide)
{
    const NoticeCase& c = GetParam();
    app::Model& model = adopt(sampleModel());
    app::ServiceInstaller services(model);
    const ConstList first = makeList(model, c.first, {"K1", "K2"});
    const ConstList second = makeList(model, c.second, {"X"});
    // Both baselines are taken after makeList, because the lists it creates go through the same
    // selection manager and would otherwise be counted as made by the notice.
    const std::size_t listsBefore = model.selectionManager().listsCreated();
    const long countsBefore = app::journal().total(Operation::getCount);

    // Calls the notice directly, without the walk over the model, so that the test alone decides
    // the state of each list.
    Component::notifyMarker(*utilities_, first, second, c.show);

    // Stops on a mismatch, since the loop indexes c.values and c.targets by event number.
    ASSERT_EQ(markerValues(model.eventManager()), c.values);
    const std::vector<app::RecordedEvent>& events = model.eventManager().events();
    const std::size_t made = model.selectionManager().listsCreated() - listsBefore;
    for (std::size_t i = 0; i < events.size(); ++i) {
        // The first event's id serves as the expected one, so this checks only that events of one
        // call agree; the domain tests above check the id itself.
        expectMarkerEvent(events[i], c.values[i], events[0].domainId);
        const VEK::VEKFrameworkObject* target = events[i].targetListObject;
        if (c.targets[i] == "first") {
            // Pointer identity: the event must refer to the caller's own list, not to a copy with
            // the same content.
            EXPECT_EQ(target, first.get());
            EXPECT_EQ(events[i].entityNames, (std::vector<std::string>{"K1", "K2"}));
        } else if (c.targets[i] == "second") {
            EXPECT_EQ(target, second.get());
            EXPECT_EQ(events[i].entityNames, (std::vector<std::string>{"X"}));
        } else {
            // Exactly one new list must exist before the newest entry is taken as the event's
            // target. The test holds no pointer to that list, so it is compared by name.
            ASSERT_EQ(made, 1u);
            EXPECT_EQ(nameOf(target), model.selectionManager().lists().back()->name());
            EXPECT_TRUE(events[i].entityNames.empty());
        }
    }
    // Only hiding makes a list; only showing counts the lists; no event, no lookup.
    if (c.show) {
        EXPECT_EQ(made, 0u);
    }
    const long counts = app::journal().total(Operation::getCount) - countsBefore;
    // An empty list is counted too, as its count is what shows it to be empty. Filled with Empty
    // therefore expects 2 calls, Filled with Absent 1.
    const long presentLists = (c.first != ListState::Absent) + (c.second != ListState::Absent);
    EXPECT_EQ(counts, c.show ? presentLists : 0);
    // One lookup even when both lists raise an event.
    EXPECT_EQ(model.eventManager().lookups(), c.values.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Lists, MarkerNoticeTest, ::testing::ValuesIn(noticeCases),
                         [](const ::testing::TestParamInfo<NoticeCase>& info) { return info.param.name; });

TEST_F(DressUpTest, FailedRaiseDoesNotStopTheSecondEvent)
{
    app::Model& model = adopt(sampleModel());
    // Rejects the first raise only. The event manager still records the rejected event, so both
    // values appear and accepted tells them apart.
    model.eventManager().failRaise(1);
    app::ServiceInstaller services(model);

    utilities_->showDressUpVisibilityControlMarker(true);

    const std::vector<app::RecordedEvent>& events = model.eventManager().events();
    ASSERT_EQ(markerValues(model.eventManager()), (std::vector<int>{1, 2}));
    EXPECT_FALSE(events[0].accepted);
    EXPECT_TRUE(events[1].accepted);
}

// The payload type codes are fetched once per load and then shared: later
// events do not go back to the kernel, and an event keeps no reference on
// them once it is gone.
TEST_F(DressUpTest, PayloadTypeCodesAreFetchedOnceAndNotLeaked)
{
    app::Model& model = adopt(sampleModel());
    app::ServiceInstaller services(model);
    // Fills the caches, whichever tests ran earlier in this process, so that the counts below
    // start from a settled state.
    utilities_->showDressUpVisibilityControlMarker(true);
    // Recorded events hold references on the type codes; dropping them leaves a baseline without
    // any event's share.
    model.eventManager().clearEvents();

    const long payloadReferences = VEK::standin::typeCodeReferences(VEK::standin::entityEventDataTypeName);
    const long propertyReferences = VEK::standin::typeCodeReferences(VEK::standin::namedPropertyTypeName);
    EXPECT_GE(payloadReferences, 1); // the library's own
    EXPECT_GE(propertyReferences, 1);
    VEK::standin::clearTypeCodeLookups();

    utilities_->showDressUpVisibilityControlMarker(true);
    utilities_->showDressUpVisibilityControlMarker(false);
    EXPECT_EQ(model.eventManager().events().size(), 3u);
    const std::vector<std::string> lookups = VEK::standin::typeCodeLookups();
    for (const char* type : {VEK::standin::entityEventDataTypeName, VEK::standin::namedPropertyTypeName}) {
        // Only these two names must be missing; lookups of other type codes are allowed.
        EXPECT_EQ(std::count(lookups.begin(), lookups.end(), type), 0) << type;
    }

    // The three new events must go before the comparison, for the same reason as above. Equal
    // counts then rule out both a leaked reference and one released too often.
    model.eventManager().clearEvents();
    EXPECT_EQ(VEK::standin::typeCodeReferences(VEK::standin::entityEventDataTypeName), payloadReferences);
    EXPECT_EQ(VEK::standin::typeCodeReferences(VEK::standin::namedPropertyTypeName), propertyReferences);
}

} // namespace
} // namespace bpu::test
