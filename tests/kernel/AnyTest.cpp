#include "bpu/kernel/KernelInspection.h"
#include "kernel/VEKAny_22_9.h"
#include "kernel/VEKMarshaller_22_9.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace VEK;
using namespace VEK::standin;

// Only its address travels through a stream.
struct StubObject final : VEKFrameworkObject {
    // Counting nothing and deleting nothing keeps the stub's lifetime with the fixture that owns
    // it, whatever references a stream takes or drops.
    void addReference() override {}
    VEKPendingObjectHandle releaseReference() override { return {}; }
    std::int32_t queryInterface(const VEKInterfaceId*, VEKFrameworkObject**) override { return 1; }
};

// One line per token, so that a mismatch shows the whole stream.
std::vector<std::string> describe(const std::vector<MarshalToken>& tokens, const VEKFrameworkObject* target)
{
    std::vector<std::string> lines;
    for (const MarshalToken& t : tokens) {
        switch (t.kind) {
        case MarshalToken::Kind::TypeCode:
            lines.push_back("type " + t.typeName);
            break;
        case MarshalToken::Kind::ObjectReference:
            // Null is tested first, so a null token reads "object null" even when the caller
            // passes a null target. A pointer that is neither null nor the target shows as "object
            // ?".
            lines.push_back(t.object == nullptr ? "object null" : t.object == target ? "object target" : "object ?");
            break;
        case MarshalToken::Kind::Length:
            lines.push_back("length " + std::to_string(t.length));
            break;
        case MarshalToken::Kind::String:
            lines.push_back("string " + t.text);
            break;
        case MarshalToken::Kind::Any: {
            int value = 0;
            // The condition of the conditional operator is evaluated first, so value is already
            // filled when to_string reads it. An Any holding 1 gives "any VEK.VEKInt32 1"; one
            // that yields no int gives its type name followed by "(no int)".
            lines.push_back("any " + t.any.getTypeCode().name() +
                            ((t.any >>= value) ? " " + std::to_string(value) : std::string(" (no int)")));
            break;
        }
        }
    }
    return lines;
}

class AnyTest : public ::testing::Test {
protected:
    AnyTest()
    {
        // The two numbers are the halves of one id, and their order matters. The handle passed
        // last receives the type.
        getCachedTypeCodeInit_22_9(0x15378eb49a553f95ULL, 0x93b1653700b6739bULL, eventType_);
        getCachedTypeCodeInit_22_9(0xee56baa6e40d342fULL, 0x9253c3a24fa6d0d6ULL, propertyType_);
    }

    // The writes of an entity event carrying one property, in their order.
    void marshalEvent(VEKAny_22_9& data, int value, VEKFrameworkObject* target)
    {
        // The stream belongs to the Any and is only borrowed here, so it is not deleted.
        VEKMarshaller_22_9* stream = data.initializeStream();
        stream->writeTypeCode(eventType_);
        stream->writeObjectReference(nullptr);
        stream->writeLength(1);
        stream->writeTypeCode(propertyType_);
        stream->writeString("DressupVisibilityControl");
        VEKAny_22_9 property;
        property <<= value;
        // The inserted Any arrives as one token holding type and value together, which is why
        // eventLines has a single "any" line for it. The local property may go out of scope
        // afterwards because the token keeps its own copy.
        property.marshaller_insert(*stream);
        stream->writeObjectReference(target);
        // Handing the Any its own stream back installs what was just written as its payload, under
        // the event type.
        data.setData(eventType_, stream);
    }

    static std::vector<std::string> eventLines(int value)
    {
        return {"type VEK.Framework.EntityEventData",
                "object null",
                "length 1",
                "type VEK.Framework.NamedProperty",
                "string DressupVisibilityControl",
                "any VEK.VEKInt32 " + std::to_string(value),
                "object target"};
    }

    VEKTypeCode_22_9 eventType_;
    VEKTypeCode_22_9 propertyType_;
    StubObject target_;
};

TEST_F(AnyTest, IntegerRoundTripAndReplacement)
{
    VEKAny_22_9 any;
    int value = -1;
    EXPECT_FALSE(any >>= value);
    EXPECT_TRUE(any.getTypeCode().isEmpty());
    // A failed extraction leaves the destination alone, so the initial -1 is still there.
    EXPECT_EQ(value, -1);

    any <<= 42;
    EXPECT_EQ(any.getTypeCode().name(), "VEK.VEKInt32");
    ASSERT_TRUE(any >>= value);
    EXPECT_EQ(value, 42);

    any <<= 7;
    ASSERT_TRUE(any >>= value);
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(recordedStream(any).empty()) << "an integer is not a marshalled payload";
}

TEST_F(AnyTest, CopiesAreIndependent)
{
    VEKAny_22_9 original;
    original <<= 1;
    VEKAny_22_9 copy(original);
    VEKAny_22_9 assigned;
    assigned = original;
    // Changing the original after both copies were made shows that neither the copy constructor
    // nor the assignment shares the value: both must still give 1.
    original <<= 2;

    int value = 0;
    ASSERT_TRUE(copy >>= value);
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(assigned >>= value);
    EXPECT_EQ(value, 1);

    // Going through a reference makes this a real self-assignment, which must not lose the held
    // value.
    const VEKAny_22_9& self = assigned;
    assigned = self;
    ASSERT_TRUE(assigned >>= value);
    EXPECT_EQ(value, 1);
}

TEST_F(AnyTest, InstalledPayloadReadsBackInWriteOrder)
{
    VEKAny_22_9 data;
    VEKMarshaller_22_9* stream = data.initializeStream();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(data.initializeStream(), stream) << "the Any keeps one stream";

    marshalEvent(data, 1, &target_);
    EXPECT_EQ(data.getTypeCode(), eventType_);
    EXPECT_EQ(describe(recordedStream(data), &target_), eventLines(1));
    int value = 0;
    // The payload contains an integer inside its property, but the Any itself has the event type,
    // so it does not extract as an int.
    EXPECT_FALSE(data >>= value);

    // A copy of the Any carries the payload along.
    const VEKAny_22_9 copy(data);
    EXPECT_EQ(describe(recordedStream(copy), &target_), eventLines(1));
}

TEST_F(AnyTest, ReusedAnyHoldsOnlyTheLatestPayload)
{
    VEKAny_22_9 data;
    marshalEvent(data, 1, nullptr);
    marshalEvent(data, 2, &target_);
    // Starting a second payload discards the first: seven lines are expected, not fourteen.
    EXPECT_EQ(describe(recordedStream(data), &target_), eventLines(2));

    data <<= 5;
    EXPECT_TRUE(recordedStream(data).empty());
}

TEST_F(AnyTest, TypeCodesWrittenAreHeldUntilTheAnyGoes)
{
    // The fixture's own handles already hold references to the first two types, so the test
    // compares differences from a baseline, not absolute counts.
    const long eventBase = typeCodeReferences(entityEventDataTypeName);
    const long propertyBase = typeCodeReferences(namedPropertyTypeName);
    const long intBase = typeCodeReferences("VEK.VEKInt32");
    {
        VEKAny_22_9 data;
        marshalEvent(data, 1, &target_);
        // Written once plus the Any's own type.
        EXPECT_EQ(typeCodeReferences(entityEventDataTypeName), eventBase + 2);
        // The fixture's handle is part of the baseline; the extra reference is the one in the
        // recorded token.
        EXPECT_EQ(typeCodeReferences(namedPropertyTypeName), propertyBase + 1);
        // The property Any was local to marshalEvent and is gone by now, so this reference belongs
        // to the copy inside the stream.
        EXPECT_EQ(typeCodeReferences("VEK.VEKInt32"), intBase + 1);
    }
    EXPECT_EQ(typeCodeReferences(entityEventDataTypeName), eventBase);
    EXPECT_EQ(typeCodeReferences(namedPropertyTypeName), propertyBase);
    EXPECT_EQ(typeCodeReferences("VEK.VEKInt32"), intBase);
}

TEST_F(AnyTest, AnotherAnysStreamIsCopiedNotConsumed)
{
    VEKAny_22_9 source;
    VEKMarshaller_22_9* stream = source.initializeStream();
    stream->writeLength(3);
    stream->writeString("x");

    VEKAny_22_9 target;
    target.setData(propertyType_, stream);
    // The repeat covers two rules at once. Had the first call drained the source, the target would
    // now be empty; had the second call appended, it would hold four tokens instead of two.
    target.setData(propertyType_, stream);
    EXPECT_EQ(describe(recordedStream(target), nullptr), (std::vector<std::string>{"length 3", "string x"}));

    // Without a kernel stream the Any gets the type and an empty payload.
    VEKAny_22_9 empty;
    empty.setData(propertyType_, nullptr);
    EXPECT_EQ(empty.getTypeCode(), propertyType_);
    EXPECT_TRUE(recordedStream(empty).empty());
}

// A stream of another implementation: it learns only the inserted Any's type.
class CountingMarshaller final : public VEKMarshaller_22_9 {
public:
    void writeTypeCode(VEKTypeCode_22_9 typeCode) override { types.push_back(typeCode.name()); }
    void writeObjectReference(VEKFrameworkObject*) override { ++others; }
    void writeLength(std::uint32_t) override { ++others; }
    void writeString(const std::string&) override { ++others; }

    std::vector<std::string> types;
    // Counts the writes that are not type codes, which must stay at zero when an Any is inserted.
    int others = 0;
};

TEST_F(AnyTest, ForeignStreamReceivesTheTypeOnly)
{
    VEKAny_22_9 any;
    any <<= 3;
    CountingMarshaller foreign;
    any.marshaller_insert(foreign);
    EXPECT_EQ(foreign.types, std::vector<std::string>{"VEK.VEKInt32"});
    EXPECT_EQ(foreign.others, 0);
}

} // namespace
