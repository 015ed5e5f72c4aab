// The event manager: how it answers domain lookups and what it reads back out
// of an event's marshalled payload.
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"
#include "kernel/VEKTypeCode_22_9.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <functional>

namespace bpu::app {
namespace {

using VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface;
using Kind = VEK::standin::MarshalToken::Kind;

// The library fills a type code through its last argument. Returning it by value lets the writes
// below use one directly as an argument.
VEK::VEKTypeCode_22_9 typeCode(std::uint64_t first, std::uint64_t second)
{
    VEK::VEKTypeCode_22_9 code;
    VEK::getCachedTypeCodeInit_22_9(first, second, code);
    return code;
}
// Used twice for a payload: as the first write in the stream and as the type handed to setData.
VEK::VEKTypeCode_22_9 eventDataType() { return typeCode(0x15378eb49a553f95ULL, 0x93b1653700b6739bULL); }
VEK::VEKTypeCode_22_9 propertyType() { return typeCode(0xee56baa6e40d342fULL, 0x9253c3a24fa6d0d6ULL); }

// The writes of one event payload, in the order the library makes them; a
// case may leave some out or add some.
struct Payload {
    bool payloadType = true;
    // The number announced in the stream, independent of how many properties follow. Count 3 with
    // properties 1 announces two that never come.
    std::uint32_t count = 1;
    int properties = 1;
    // Every property written carries this same value under the same name.
    int value = 2;
    bool target = true;
    // Adds one more length after the point where a well-formed payload ends.
    bool trailing = false;
};

void marshal(VEK::VEKAny_22_9& data, const Payload& p, VEK::VEKFrameworkObject* leading,
             VEK::VEKFrameworkObject* target)
{
    // The stream comes from the Any and is handed back to it by setData once the writes are done.
    // The order of writes in between is the format the event manager has to read.
    VEK::VEKMarshaller_22_9* stream = data.initializeStream();
    if (p.payloadType) stream->writeTypeCode(eventDataType());
    // A null reference is still written and still yields a token. That differs from leaving out
    // the target below, where nothing is written at all.
    stream->writeObjectReference(leading);
    stream->writeLength(p.count);
    for (int i = 0; i < p.properties; ++i) {
        stream->writeTypeCode(propertyType());
        stream->writeString("DressupVisibilityControl");
        VEK::VEKAny_22_9 value;
        // The value is first put into an Any of its own and then inserted into the stream, which
        // is why it is read back as an Any token and not as a bare number.
        value <<= p.value;
        value.marshaller_insert(*stream);
    }
    if (p.target) stream->writeObjectReference(target);
    if (p.trailing) stream->writeLength(0);
    // Comes after the last write, so that the Any receives the complete stream together with its
    // type.
    data.setData(eventDataType(), stream);
}

class EventManagerTest : public test::ReferenceBalanceTest {
protected:
    // Builds Bolt before Nut but lists Nut before Bolt. The names read from an event therefore
    // show whether they follow the list or the order of building.
    void SetUp() override
    {
        ReferenceBalanceTest::SetUp();
        ModelBuilder b;
        b.part("Bolt");
        b.part("Nut");
        model_ = &adopt(b.build());
        auto list = model_->selectionManager().createEntityReferenceList();
        list->addEntityReference(
            counted<zel::quill::appfw::IEntityInterface>(&model_->instance("Nut"))->getEntityReference());
        list->addEntityReference(
            counted<zel::quill::appfw::IEntityInterface>(&model_->instance("Bolt"))->getEntityReference());
        // The local handle ends with this method. What the fixture keeps is a handle to the same
        // list through its const interface, and raise() passes that as the target.
        list_ = VEK::VEKSmartPointer<IEntityReferenceConstListInterface>(list);
    }

    // Lets go of the list before the base class tears down, so that the fixture holds no reference
    // to it by then.
    void TearDown() override
    {
        list_ = decltype(list_)();
        ReferenceBalanceTest::TearDown();
    }

    // Marshals the payload into a fresh event with domain 7 and kind 2, raises it through the
    // service interface and returns the newest record. The result refers into the manager's own
    // records, so it must not be used after clearEvents.
    const RecordedEvent& raise(const Payload& payload)
    {
        VEK::Framework::DomainEvent event;
        event.domainId = 7;
        event.kind = 2;
        marshal(event.data, payload, nullptr, list_.get());
        counted<VEK::Framework::VEKIEventManagerInterface>(&model_->eventManager())->raiseEvent(event, 0);
        return model_->eventManager().events().back();
    }

    // Null until SetUp has adopted the model; a plain pointer that the fixture does not delete.
    Model* model_ = nullptr;
    VEK::VEKSmartPointer<IEntityReferenceConstListInterface> list_;
};

TEST_F(EventManagerTest, DecodesAHandMarshalledPayload)
{
    // The defaults describe a well-formed payload: one property announced, one written with value
    // 2, and then the target list.
    const RecordedEvent& e = raise(Payload{});
    EXPECT_FALSE(e.malformed) << e.malformation;
    EXPECT_EQ(e.domainId, 7);
    EXPECT_EQ(e.kind, 2);
    EXPECT_EQ(e.dataType, VEK::standin::entityEventDataTypeName);
    // Seven tokens in the order of the writes: payload type, null leading list, count, then type,
    // name and value of the one property, and last the target list.
    EXPECT_EQ(e.tokens, (std::vector<Kind>{Kind::TypeCode, Kind::ObjectReference, Kind::Length, Kind::TypeCode,
                                           Kind::String, Kind::Any, Kind::ObjectReference}));
    EXPECT_EQ(e.typeCodes,
              (std::vector<std::string>{VEK::standin::entityEventDataTypeName, VEK::standin::namedPropertyTypeName}));
    EXPECT_EQ(e.leadingList, nullptr);
    EXPECT_EQ(e.propertyCount, 1u);
    ASSERT_EQ(e.properties.size(), 1u);
    EXPECT_EQ(e.properties[0].name, "DressupVisibilityControl");
    EXPECT_EQ(e.property("DressupVisibilityControl"), 2);
    // Compares addresses: the record must point to the very list that was raised, not to an equal
    // one.
    EXPECT_EQ(e.targetListObject, list_.get());
    EXPECT_EQ(e.entityNames, (std::vector<std::string>{"Nut", "Bolt"}));
    EXPECT_EQ(list_->getCount(), 2);
    EXPECT_EQ(describe(e), "domain 7 kind 2 DressupVisibilityControl=2 targets [Nut, Bolt]");
    // The record holds the list, not copies of its references: the list's
    // own copy is Nut's one reference.
    EXPECT_EQ(model_->instance("Nut").count(), 1);
    // One reference is the fixture's list_, the other belongs to the event record.
    EXPECT_EQ(model_->selectionManager().lists().back()->count(), 2);
    // What the event carried stays what the list held at the raise.
    VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface> growing;
    // A lenient cast from the const interface to the one that can change the list. It leaves the
    // handle empty on failure, hence the check before the handle is used.
    growing.assign(list_, false);
    ASSERT_FALSE(growing.isEmpty());
    // Changes the live list after the raise, while the record still refers to it. The record must
    // go on reporting the two references Nut and Bolt.
    growing->addEntityReference(
        counted<zel::quill::appfw::IEntityInterface>(&model_->instance("Nut"))->getEntityReference());
    EXPECT_EQ(e.referenceCount, 2u);
    std::vector<std::string> carried;
    for (const auto& reference : e.references()) carried.push_back(entityName(reference));
    EXPECT_EQ(carried, (std::vector<std::string>{"Nut", "Bolt"}));
    // The names are read from the list, and stay those of the raise too.
    EXPECT_EQ(e.entityNames, (std::vector<std::string>{"Nut", "Bolt"}));
    EXPECT_EQ(e.entityNames.size(), 2u);
    std::vector<std::string> iterated;
    // Walks the names one by one, because comparing the whole and asking the size do not exercise
    // iteration.
    for (const std::string& name : e.entityNames) iterated.push_back(name);
    EXPECT_EQ(iterated, (std::vector<std::string>{"Nut", "Bolt"}));
    // All holders let go in turn: the growing handle, the fixture's handle and then the record.
    // Only after that can the ledger balance, and from clearEvents on e must not be read.
    growing = decltype(growing)();
    list_ = decltype(list_)();
    model_->eventManager().clearEvents();
    EXPECT_TRUE(ledger().balanced()) << ledger().report();
}

TEST_F(EventManagerTest, MarksMalformedPayloadsAndKeepsWhatItRead)
{
    struct Case {
        const char* name;
        Payload payload;
        // What must survive from before the fault: a malformed event keeps the part that was read
        // and does not come back empty.
        std::size_t propertiesRead;
        bool targetRead;
    };
    // The payload values stand in the order of the fields: type code, count, properties, value,
    // target, trailing. With count 3 and one property written, the target reference stands where
    // the second property should begin, so one property is kept and no target. The wild count
    // announces 4294967295 properties with none behind it, and must end with nothing read. A write
    // after the target leaves the target readable, yet the event is still malformed.
    const Case cases[] = {
        {"no payload type code", {false, 1, 1, 2, true, false}, 0, false},
        {"count above the properties written", {true, 3, 1, 1, true, false}, 1, false},
        {"no target list", {true, 1, 1, 1, false, false}, 1, false},
        {"a write after the target list", {true, 1, 1, 1, true, true}, 1, true},
        {"a wild count", {true, 0xffffffffu, 0, 1, true, false}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordedEvent& e = raise(c.payload);
        EXPECT_TRUE(e.malformed);
        EXPECT_FALSE(e.malformation.empty());
        EXPECT_EQ(e.properties.size(), c.propertiesRead);
        EXPECT_EQ(e.targetListObject != nullptr, c.targetRead);
    }

    // Raised directly, because raise() would marshal a payload into the event.
    VEK::Framework::DomainEvent empty; // an Any with no payload at all
    counted<VEK::Framework::VEKIEventManagerInterface>(&model_->eventManager())->raiseEvent(empty, 0);
    EXPECT_TRUE(model_->eventManager().events().back().malformed);
    EXPECT_TRUE(model_->eventManager().events().back().tokens.empty());
}

TEST_F(EventManagerTest, RaisesAnswerAsConfigured)
{
    // Counts from one, and no raise has come before: the first is accepted, the second refused,
    // the third accepted again.
    model_->eventManager().failRaise(2);
    EXPECT_TRUE(raise(Payload{}).accepted);
    // A refused raise still leaves a record; raise() returns the newest one, and it says the event
    // was not accepted.
    EXPECT_FALSE(raise(Payload{}).accepted);
    EXPECT_TRUE(raise(Payload{}).accepted);
    model_->eventManager().failAllRaises(true);
    EXPECT_FALSE(raise(Payload{}).accepted);
    // Refused raises count as well: three under the single failure and one under the general one.
    EXPECT_EQ(model_->eventManager().raises(), 4u);
}

TEST_F(EventManagerTest, AnswersDomainLookupsPerName)
{
    EventManager& manager = model_->eventManager();
    // Zero is a valid id here, so success has to be read from the status and not from the id.
    manager.answer("ok", DomainAnswer::success(0));
    // A failing lookup may still write an id. This one writes 42, while the failure without a
    // number leaves the caller's variable untouched.
    manager.answer("fails writing", DomainAnswer::failure(42));
    manager.answer("fails silently", DomainAnswer::failure());
    const auto service = counted<VEK::Framework::VEKIEventManagerInterface>(&manager);

    struct Case {
        const char* name;
        bool ok;
        long long id; // starts at -1 before each lookup
    };
    // Names without a configured answer succeed with ids handed out in order, 1 and then 2. Asking
    // the first one again must return 1, not 3.
    const Case cases[] = {
        {"ok", true, 0},
        {"fails writing", false, 42},
        {"fails silently", false, -1},
        {"first unknown", true, 1},
        {"second unknown", true, 2},
        {"first unknown", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each lookup; otherwise an id left by the previous row could pass for one
        // written by this lookup.
        long long id = -1;
        EXPECT_EQ(service->lookupDomainId(c.name, id).isOk(), c.ok);
        EXPECT_EQ(id, c.id);
    }
    EXPECT_EQ(manager.lookups("first unknown"), 2);
    // Six rows make six lookups, failed ones included.
    EXPECT_EQ(manager.lookups(), 6);

    // Replaces the handing out of ids for names without an answer of their own. "third unknown"
    // now fails and writes 5 where it would otherwise have succeeded.
    manager.answerUnknown(DomainAnswer::failure(5));
    long long id = 0;
    EXPECT_FALSE(service->lookupDomainId("third unknown", id).isOk());
    EXPECT_EQ(id, 5);
}

TEST_F(EventManagerTest, AnswersInTurnChangeFromLookupToLookup)
{
    EventManager& manager = model_->eventManager();
    manager.answerInTurn("d", {DomainAnswer::failure(3), DomainAnswer::success(7), DomainAnswer::success(8)});
    manager.answer("other", DomainAnswer::success(1));
    const auto service = counted<VEK::Framework::VEKIEventManagerInterface>(&manager);

    struct Turn {
        const char* name;
        bool ok;
        long long id;
    };
    // Another name's lookups do not advance the turn; the last answer stays.
    const Turn turns[] = {{"d", false, 3}, {"other", true, 1}, {"d", true, 7}, {"d", true, 8}, {"d", true, 8}};
    // For "d" the answers run 3 with a failure, then 7, then 8. The fourth lookup finds no further
    // answer and gets 8 again.
    for (const Turn& turn : turns) {
        long long id = -1;
        EXPECT_EQ(service->lookupDomainId(turn.name, id).isOk(), turn.ok) << turn.name << " " << turn.id;
        EXPECT_EQ(id, turn.id);
    }
    // An empty sequence is rejected, as it has no last answer that could stay.
    EXPECT_THROW(manager.answerInTurn("d", {}), std::invalid_argument);
}

TEST_F(EventManagerTest, TheLookupHookRunsInsideTheLookup)
{
    EventManager& manager = model_->eventManager();
    const auto service = counted<VEK::Framework::VEKIEventManagerInterface>(&manager);
    std::vector<std::string> seen;
    // The hook captures locals of this test by reference while the manager belongs to the
    // fixture's model, so it has to be removed before the test ends.
    manager.setLookupHook([&](const std::string& name) {
        seen.push_back(name);
        // Stops the recursion. The inner lookup runs the hook again, but by then two names have
        // been seen and no third lookup starts.
        if (seen.size() == 1) {
            long long inner = 0;
            service->lookupDomainId(name + ".inner", inner); // re-enters
        }
    });
    long long id = 0;
    EXPECT_TRUE(service->lookupDomainId("outer", id).isOk());
    EXPECT_EQ(seen, (std::vector<std::string>{"outer", "outer.inner"}));
    // The outer lookup takes its place in the order before the lookup its hook makes, although the
    // inner one finishes first.
    EXPECT_EQ(manager.lookupOrder(), (std::vector<std::string>{"outer", "outer.inner"}));
    // Removes the hook while the locals it refers to still exist.
    manager.setLookupHook(nullptr);
}

} // namespace
} // namespace bpu::app
