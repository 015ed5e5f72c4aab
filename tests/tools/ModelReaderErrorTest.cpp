// Descriptions the reader must refuse: each names what is wrong and where,
// and leaves nothing behind.
#include "LabelTestName.h"
#include "bpu/testing/ReferenceBalanceTest.h"
#include "TestPlatform.h"
#include "dressup/ModelReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace bpu::test {
namespace {

// Feeds the description reader input it has to reject and checks the demo::ModelFileError that
// comes out. Most inputs are rows of one table that drives a single parameterized test; where()
// must equal the row's position and what() must begin with it and hold the row's fragment. Inputs
// that don't fit a table of C strings have tests of their own: names built to a given length,
// texts with NUL bytes, and files, pipes and a device read under a byte limit. One more test goes
// the other way and checks that names merely resembling the builder's are accepted.
struct Malformed {
    // Printed by PrintTo when a case fails, and the label is what tells one row from another in
    // the output, so a new row needs one that differs from the rest.
    const char* label;
    const char* text;
    // Array positions count from 0 although the builder's names count from 1: "A.mapping2" belongs
    // to /mappings/1. A key's own "/" and "~" are written ~1 and ~0, so the domain a/b~c appears
    // as /domains/a~1b~0c. For a cycle in the tree this is the reference that closes it (C listing
    // A, in A -> B -> C -> A); for a cycle of parents it is the parent of the instance the chain
    // is told from.
    const char* where;   // the JSON pointer (or text position) reported
    // Searched for anywhere in what(), so a row can stop before a part that may grow, such as the
    // list after "(known: ". The integer rows tell two limits apart: 9223372036854775808 is 2^63,
    // which still fits 64 bits unsigned and is "out of the signed 64-bit range", while
    // 18446744073709551616 is 2^64 and "beyond the 64-bit range".
    const char* message; // a fragment of the message
};

// A tree that is fine by itself, for the cases that need a valid neighbour.
#define BPU_TREE \
  R"("instances": [{"name": "A", "class": "Assembly::Assembly", "subInstances": ["P"]},)" \
  R"({"name": "P", "class": "Part::Part"}, {"name": "K", "class": null}])"

// Give each row a single mistake, with the rest of its text valid; otherwise another check may
// answer first and the row tests something else. That is why rows about mappings start from
// BPU_TREE, which defines A, P and K. Columns count from 1: {"instances": [ is 15 characters long,
// so the truncated text fails at column 16, one past its end, and with a trailing comma the parser
// stops at the closing brace in column 18.
const Malformed malformedCases[] = {
    // Not JSON, or not the expected document.
    {"truncated", R"({"instances": [)", "line 1, column 16", "not valid JSON"},
    {"empty text", "", "line 1, column 1", "not valid JSON"},
    {"trailing comma", R"({"instances": [],})", "line 1, column 18", "not valid JSON"},
    // A line feed is reported on the line it ends, at its own column.
    {"line feed inside a string", "{\"description\": \"a\nb\"}", "line 1, column 19",
     "control character U+000A (LF) must be escaped"},
    {"line feed inside a string on a later line", "{\n  \"comment\": \"\n\"}", "line 2, column 15",
     "control character U+000A (LF)"},
    {"document is an array", "[]", "(document)", "expected an object, found array"},
    {"key twice", R"({"instances": [{"name": "A", "class": null, "name": "B"}]})", "/instances/0",
     "the key \"name\" occurs twice"},
    {"key twice at the top", R"({"entityList": [], "entityList": null})", "(document)",
     "the key \"entityList\" occurs twice"},

    // Unknown keys and missing ones.
    {"unknown top-level key", R"({"instance": []})", "(document)", "unknown key \"instance\""},
    {"unknown instance key", R"({"instances": [{"name": "A", "clas": "Part::Part"}]})", "/instances/0",
     "unknown key \"clas\""},
    {"unknown assembly key", R"({"assembly": {"isRoot": false}})", "/assembly", "unknown key \"isRoot\""},
    {"unknown failure key", R"({"domains": {"d": {"failure": {"write": 1}}}})", "/domains/d/failure",
     "unknown key \"write\""},
    {"instance without name", R"({"instances": [{"class": null}]})", "/instances/0", "\"name\" is missing"},
    {"instance without class", R"({"instances": [{"name": "A"}]})", "/instances/0", "\"class\" is missing"},
    {"entry without key", "{" BPU_TREE R"(, "mappings": [{"owner": "A", "entries": [{"mapped": []}]}]})",
     "/mappings/0/entries/0", "\"key\" is missing"},

    // Wrong types.
    {"instances not an array", R"({"instances": {}})", "/instances", "expected an array, found object"},
    {"class a number", R"({"instances": [{"name": "A", "class": 5}]})", "/instances/0/class",
     "expected a class name (a string) or null"},
    {"flag a string", R"({"instances": [{"name": "A", "class": null, "isEntity": "yes"}]})", "/instances/0/isEntity",
     "expected true or false, found string"},
    {"representation not a string", R"({"instances": [{"name": "A", "class": "Part::Part", "representations": [1]}]})",
     "/instances/0/representations/0", "expected a string, found number"},
    {"entity list an object", R"({"entityList": {}})", "/entityList", "expected an array, found object"},
    {"entry condition a number",
     "{" BPU_TREE R"(, "mappings": [{"owner": "A", "entries": [{"key": "K", "conditions": [true, 1]}]}]})",
     "/mappings/0/entries/0/conditions/1", "expected true or false, found number"},
    {"three entry conditions",
     "{" BPU_TREE R"(, "mappings": [{"owner": "A", "entries": [{"key": "K", "conditions": [true, true, true]}]}]})",
     "/mappings/0/entries/0/conditions", "expected 2 conditions"},
    {"two mapping conditions", "{" BPU_TREE R"(, "mappings": [{"owner": "A", "conditions": [true, false]}]})",
     "/mappings/0/conditions", "expected 3 conditions"},
    {"order unknown", R"({"referenceOrder": "sideways"})", "/referenceOrder", "expected \"ascending\", \"descending\""},
    {"order a number", R"({"referenceOrder": 1})", "/referenceOrder", "expected \"ascending\", \"descending\""},
    {"domain id fractional", R"({"domains": {"d": {"id": 1.5}}})", "/domains/d/id",
     "expected an integer, found a number with a fraction or an exponent"},
    {"domain id beyond 64 bits", R"({"domains": {"d": {"id": 123456789012345678901}}})", "/domains/d/id",
     "the integer 123456789012345678901 is beyond the 64-bit range"},
    {"written value beyond 64 bits", R"({"domains": {"d": {"failure": {"writes": -99999999999999999999}}}})",
     "/domains/d/failure/writes", "the integer -99999999999999999999 is beyond the 64-bit range"},
    // Numbers are checked wherever they stand, ignored values included.
    {"integer beyond 64 bits in a comment", R"({"comment": [1, 18446744073709551616]})", "/comment/1",
     "the integer 18446744073709551616 is beyond the 64-bit range"},
    {"number too large for a double", R"({"domains": {"d": {"id": 1e400}}})", "/domains/d/id",
     "the number 1e400 is too large for a double"},
    {"number too large for a double in a comment",
     R"({"instances": [{"name": "A", "class": null, "comment": -2E+999}]})", "/instances/0/comment",
     "the number -2E+999 is too large for a double"},
    {"number too large for a double at the top", "1e400", "(document)", "the number 1e400 is too large"},
    {"domain id too large", R"({"domains": {"d": {"id": 9223372036854775808}}})", "/domains/d/id",
     "out of the signed 64-bit range"},
    {"domain written value a string", R"({"domains": {"d": {"failure": {"writes": "42"}}}})",
     "/domains/d/failure/writes", "expected an integer, found string"},
    {"domain answer both ways", R"({"domains": {"d": {"id": 1, "failure": {}}}})", "/domains/d",
     "expected either \"id\""},
    {"domain answer neither way", R"({"domains": {"d": {}}})", "/domains/d", "expected either \"id\""},
    {"domain name escaped in the pointer", R"({"domains": {"a/b~c": {"id": "7"}}})", "/domains/a~1b~0c/id",
     "expected an integer"},

    // The framework's unusual answers.
    {"unknown service", R"({"services": {"eventManagr": false}})", "/services", "unknown key \"eventManagr\""},
    {"service not a flag", R"({"services": {"eventManager": 0}})", "/services/eventManager", "expected true or false"},
    {"unknown persistence key", R"({"persistence": {"sesion": {}}})", "/persistence", "unknown key \"sesion\""},
    {"session result beyond 32 bits", R"({"persistence": {"session": {"result": 2147483648}}})",
     "/persistence/session/result", "out of the signed 32-bit range"},
    {"unknown object-factory answer", R"({"objectFactory": {"answers": "none"}})", "/objectFactory/answers",
     "expected one of \"model\", \"notAModel\", \"nothing\""},
    {"unknown list answer", R"({"selectionManager": {"lists": true}})", "/selectionManager/lists",
     "expected one of \"constList\""},
    {"iterator not a flag", R"({"entityListIterator": null})", "/entityListIterator", "expected true or false"},
    {"raise counted from 0", R"({"eventManager": {"failingRaises": [2, 0]}})", "/eventManager/failingRaises/1",
     "counted from 1"},
    {"no domain answer in turn", R"({"domains": {"d": []}})", "/domains/d", "at least one answer"},
    {"unknown operation", R"({"fault": {"operation": "IEOMInstanceInterface.getObjects"}})", "/fault/operation",
     "no in-memory operation is named \"IEOMInstanceInterface.getObjects\" (known: IEntityInterface.getParent, "},
    {"fault without an operation", R"({"fault": {"call": 1}})", "/fault", "\"operation\" is missing"},
    {"fault on call 0", R"({"fault": {"operation": "IEntityInterface.getParent", "call": 0}})", "/fault/call",
     "counted from 1"},
    {"unknown exception class",
     R"({"fault": {"operation": "IEntityInterface.getParent", "class": "VEK.EOMException"}})", "/fault/class",
     "\"VEK.EOMException\" is not an exception class the framework knows"},
    {"message for a class the framework creates",
     R"({"fault": {"operation": "IEntityInterface.getParent", "class": "VEK.EOM.EOMException", "message": "m"}})",
     "/fault/message", "\"message\" goes with \"VEK.VEKSystemException\""},
    {"cast of an unknown interface",
     R"({"casts": [{"object": "EomModel", "interface": "VEK.EOM.IEOMModelInterface", "status": 1}]})",
     "/casts/0/interface", "is no interface of the platform (known: zel.quill.appfw.IEntity, "},
    {"cast of an unknown object", R"({"casts": [{"object": "Nobody", "interface": "VEK.EOM.IEOMModel", "status": 1}]})",
     "/casts/0/object", "\"Nobody\" names no object"},
    {"cast without a status", R"({"casts": [{"object": "EomModel", "interface": "VEK.EOM.IEOMModel"}]})", "/casts/0",
     "\"status\" is missing"},
    {"equivalence group of one", "{" BPU_TREE R"(, "equivalentReferences": [["A"]]})", "/equivalentReferences/0",
     "at least two entities"},
    {"equivalent names nothing", "{" BPU_TREE R"(, "equivalentReferences": [["A", "Q"]]})", "/equivalentReferences/0/1",
     "\"Q\" names nothing defined"},
    {"entity in two equivalence groups", "{" BPU_TREE R"(, "equivalentReferences": [["A", "K"], ["P", "K"]]})",
     "/equivalentReferences/1/1", "\"K\" is in a group of equivalent references already (/equivalentReferences/0/1)"},

    // Inconsistent: names.
    {"name used twice", R"({"instances": [{"name": "A", "class": null}, {"name": "A", "class": null}]})",
     "/instances/1/name", "\"A\" is defined twice (first at /instances/0/name)"},
    {"other entity named like an instance",
     R"({"instances": [{"name": "A", "class": null}], "otherEntities": [{"name": "A"}]})", "/otherEntities/0/name",
     "defined twice (first at /instances/0/name)"},
    {"name of an instance's object",
     R"({"instances": [{"name": "A.object", "class": null}, {"name": "A", "class": "Part::Part"}]})",
     "/instances/1/name", "would be named \"A.object\", which is defined already (at /instances/0/name)"},
    {"other entity named like an object",
     R"({"instances": [{"name": "A", "class": "Part::Part"}], "otherEntities": [{"name": "A.object"}]})",
     "/otherEntities/0/name", "is the name of the object of the instance at /instances/0/name"},
    {"name of the application's own", R"({"otherEntities": [{"name": "EntityList"}]})", "/otherEntities/0/name",
     "taken by an object of the application itself"},
    {"empty name", R"({"instances": [{"name": "", "class": null}]})", "/instances/0/name", "must not be empty"},
    {"name with a zero", R"({"instances": [{"name": "A\u0000B", "class": null}]})", "/instances/0/name",
     "must not contain U+0000"},
    // Mappings and entries are named by the builder, so no description may
    // take their names.
    {"name of a mapping",
     R"({"instances": [{"name": "A", "class": null}, {"name": "A.mapping2", "class": null}],)"
     R"("mappings": [{"owner": "A"}, {"owner": "A"}]})",
     "/instances/1/name", "the name \"A.mapping2\" is the name of mapping 2 of \"A\""},
    {"name of an entry",
     R"({"instances": [{"name": "A", "class": null}, {"name": "K", "class": null}],)"
     R"("otherEntities": [{"name": "A.mapping1.entry2"}],)"
     R"("mappings": [{"owner": "A", "entries": [null, {"key": "K"}]}]})",
     "/otherEntities/0/name", "is the name of entry 2 of mapping 1 of \"A\""},
    {"object keys without an object", R"({"instances": [{"name": "A", "class": null, "objectIsPart": true}]})",
     "/instances/0/objectIsPart", "\"class\" is null (no object)"},

    // Inconsistent: references.
    {"undefined sub-instance", R"({"instances": [{"name": "A", "class": null, "subInstances": ["B"]}]})",
     "/instances/0/subInstances/0", "\"B\" names nothing defined"},
    {"sub-instance not an instance",
     R"({"instances": [{"name": "A", "class": null, "subInstances": ["N"]}], "otherEntities": [{"name": "N"}]})",
     "/instances/0/subInstances/0", "\"N\" is not an instance"},
    {"sub-instance is an object",
     R"({"instances": [{"name": "A", "class": "Part::Part", "subInstances": ["A.object"]}]})",
     "/instances/0/subInstances/0", "is the object of an instance"},
    {"undefined parent", R"({"instances": [{"name": "A", "class": null, "parent": "Z"}]})", "/instances/0/parent",
     "\"Z\" names nothing defined"},
    {"undefined entity in the list", "{" BPU_TREE R"(, "entityList": ["A", "Q"]})", "/entityList/1",
     "\"Q\" names nothing defined"},
    {"owner not an instance", "{" BPU_TREE R"(, "otherEntities": [{"name": "N"}], "mappings": [{"owner": "N"}]})",
     "/mappings/0/owner", "\"N\" is not an instance"},
    {"undefined key", "{" BPU_TREE R"(, "mappings": [{"owner": "A", "entries": [{"key": "Z"}]}]})",
     "/mappings/0/entries/0/key", "\"Z\" names nothing defined"},
    {"undefined mapped instance",
     "{" BPU_TREE R"(, "mappings": [{"owner": "A", "entries": [{"key": "K", "mapped": [null, "Z"]}]}]})",
     "/mappings/0/entries/0/mapped/1", "\"Z\" names nothing defined"},
    {"undefined ranked name", "{" BPU_TREE R"(, "referenceOrder": ["K", "Z"]})", "/referenceOrder/1",
     "\"Z\" names nothing defined"},
    {"name ranked twice", "{" BPU_TREE R"(, "referenceOrder": ["K", "A", "K"]})", "/referenceOrder/2",
     "\"K\" is ranked twice"},

    // Inconsistent: the shape of the tree and of the parent chains.
    {"sub-instance of two instances",
     R"({"instances": [{"name": "A", "class": null, "subInstances": ["C"]},)"
     R"({"name": "B", "class": null, "subInstances": ["C"]}, {"name": "C", "class": null}]})",
     "/instances/1/subInstances/0", "\"C\" is a sub-instance of \"A\" already (/instances/0/subInstances/0)"},
    {"instance below itself", R"({"instances": [{"name": "A", "class": null, "subInstances": ["A"]}]})",
     "/instances/0/subInstances/0", "cycle in the instance tree: A -> A"},
    {"cycle in the tree",
     R"({"instances": [{"name": "A", "class": "Assembly::Assembly", "subInstances": ["B"]},)"
     R"({"name": "B", "class": "Assembly::Assembly", "subInstances": ["C"]},)"
     R"({"name": "C", "class": "Assembly::Assembly", "subInstances": ["A"]}]})",
     "/instances/2/subInstances/0", "cycle in the instance tree: A -> B -> C -> A"},
    // Each cycle is reported from its first instance in file order, also
    // when the walk that finds it starts outside it, and the first cycle in
    // file order is the one reported.
    {"cycle entered from an instance listed inside it",
     R"({"instances": [{"name": "X", "class": null}, {"name": "A", "class": null, "subInstances": ["B"]},)"
     R"({"name": "B", "class": null, "subInstances": ["C", "X"]}, {"name": "C", "class": null, "subInstances": ["A"]}]})",
     "/instances/3/subInstances/0", "cycle in the instance tree: A -> B -> C -> A"},
    {"two cycles in the tree",
     R"({"instances": [{"name": "X", "class": null}, {"name": "P", "class": null, "subInstances": ["Q"]},)"
     R"({"name": "Q", "class": null, "subInstances": ["P"]}, {"name": "A", "class": null, "subInstances": ["B", "X"]},)"
     R"({"name": "B", "class": null, "subInstances": ["A"]}]})",
     "/instances/2/subInstances/0", "cycle in the instance tree: P -> Q -> P"},
    {"cycle of parents",
     R"({"instances": [{"name": "A", "class": null, "parent": "B"}, {"name": "B", "class": null, "parent": "A"}]})",
     "/instances/0/parent", "cycle in the parent chain: A -> B -> A"},
    {"cycle of parents through the tree and an other entity",
     R"({"instances": [{"name": "A", "class": null, "subInstances": ["B"], "parent": "N"},)"
     R"({"name": "B", "class": null}], "otherEntities": [{"name": "N", "parent": "B"}]})",
     "/instances/0/parent", "cycle in the parent chain: A -> N -> B -> A"},
    {"cycle of parents entered from a chain",
     R"({"instances": [{"name": "L", "class": null, "parent": "B"}, {"name": "A", "class": null, "parent": "B"},)"
     R"({"name": "B", "class": null, "parent": "A"}]})",
     "/instances/1/parent", "cycle in the parent chain: A -> B -> A"},
};

// A name is quoted whole up to 64 bytes; a longer one is cut at 64 bytes at
// most, never inside a UTF-8 character, and its length follows.
TEST(ModelReaderQuoting, NamesAreQuotedWholeUpTo64BytesAndCutAtACharacterAfter)
{
    // One byte below the limit, so that adding one or two bytes gives names of exactly 64 and 65
    // bytes.
    const std::string y63(63, 'y');
    // Lengths are in bytes, not characters. With 63 letters and the two-byte é the name has 65
    // bytes; keeping 64 would leave half of the é, so the cut moves back to 63. With 62 letters
    // the é ends on byte 64 and the name stays whole.
    const struct {
        const char* label;
        // Pasted into the JSON text without escaping, so it must hold no quote, backslash or
        // control character.
        std::string name;
        // Includes the quotation marks. For a cut name the dots stand inside the closing quote and
        // the full length, not the length shown, follows outside it.
        std::string shown;
    } cases[] = {
        {"63 bytes", y63, "\"" + y63 + "\""},
        {"64 bytes", y63 + "y", "\"" + y63 + "y\""},
        {"65 bytes", y63 + "yy", "\"" + y63 + "y...\" (65 bytes)"},
        // "\xc3\xa9" (é) takes bytes 64 and 65: the cut falls inside it.
        {"65 bytes, a character across the cut", y63 + "\xc3\xa9", "\"" + y63 + "...\" (65 bytes)"},
        {"64 bytes ending in a character", std::string(62, 'y') + "\xc3\xa9",
         "\"" + std::string(62, 'y') + "\xc3\xa9\""},
    };
    // One test runs over all the cases, so the failures below carry the label to tell which case
    // broke.
    for (const auto& c : cases) {
        try {
            // The text defines no instance and no other entity, so whatever the name is, it refers
            // to nothing and the message has to quote it.
            demo::readModel(R"({"entityList": [")" + c.name + R"("]})");
            // ADD_FAILURE records the failure and carries on, where FAIL would return and leave
            // the remaining cases untried.
            ADD_FAILURE() << c.label << ": read without complaint";
        } catch (const demo::ModelFileError& error) {
            // Compares the whole message instead of a fragment, so a stray byte left by a wrong
            // cut, or a missing length, can't go unnoticed.
            EXPECT_EQ(std::string(error.what()),
                      "/entityList/0: " + c.shown + " names nothing defined; expected an instance or other entity")
                << c.label;
        }
    }
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Malformed. Without it the parameter would be printed in GoogleTest's generic form instead of by
// its label.
void PrintTo(const Malformed& c, std::ostream* out) { *out << c.label; }

// WithParamInterface adds just the access to the row; the ::testing::Test base that TEST_P needs
// comes through ReferenceBalanceTest, whose checks therefore also surround each refused
// description.
class ModelReaderErrorTest : public ReferenceBalanceTest, public ::testing::WithParamInterface<Malformed> {};

// Position and wording are checked apart, so a failure shows whether the reader stopped at the
// wrong place or gave the wrong reason.
TEST_P(ModelReaderErrorTest, NamesTheProblemAndWhere)
{
    const Malformed& c = GetParam();
    // Catches ModelFileError alone. Any other exception, such as one from the JSON library, leaves
    // the test body and GoogleTest reports it as a failure, so the reader has to translate what it
    // meets underneath.
    try {
        demo::readModel(c.text);
        // Reached when the reader accepts the text. FAIL records the failure and returns, so the
        // checks in the handler are skipped.
        FAIL() << "read without complaint";
    } catch (const demo::ModelFileError& error) {
        // An exact match: a position that is merely a parent of the right one, such as
        // /instances/0 for /instances/0/class, fails.
        EXPECT_EQ(error.where(), c.where) << error.what();
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        // With a start position of 0, rfind tries the very beginning and nothing further, so it
        // gives 0 if the message starts with the position and npos otherwise.
        EXPECT_EQ(std::string(error.what()).rfind(c.where, 0), 0u) << "the message starts with where: " << error.what();
    }
}

// The last argument makes the test names from the parameters. GoogleTest wants these unique and
// made of letters, digits and underscores, while the labels hold blanks, commas and hyphens, so
// two labels must not differ in such characters alone.
INSTANTIATE_TEST_SUITE_P(Descriptions, ModelReaderErrorTest, ::testing::ValuesIn(malformedCases), LabelTestName());

// Only the names the builder will give are taken: those of mappings and
// entries that do not exist are free.
TEST(ModelReaderNames, NamesLikeThoseOfMappingsThatDoNotExistAreFree)
{
    // A has two mappings, the first without entries and the second with one, so "A.mapping1",
    // "A.mapping2" and "A.mapping2.entry1" are the names taken. The list comes close to these: a
    // number past the end, a 0 where counting starts at 1, a leading zero, entries of the empty
    // first mapping, an owner B that isn't defined, a trailing letter and no number at all.
    for (const char* name : {"A.mapping3", "A.mapping0", "A.mapping01", "A.mapping1.entry1", "A.mapping1.entry3",
                             "B.mapping1", "A.mapping1x", "A.mapping"}) {
        // The name under test becomes a third instance. K has to be defined, because the entry of
        // the second mapping uses it as its key and an undefined key would be refused for a reason
        // of its own.
        const std::string text =
            std::string(R"({"instances": [{"name": "A", "class": null}, {"name": "K", "class": null},)") +
            R"({"name": ")" + name + R"(", "class": null}],)" +
            R"("mappings": [{"owner": "A"}, {"owner": "A", "entries": [{"key": "K"}]}],)" +
            R"("otherEntities": [{"name": "X"}]})";
        EXPECT_NO_THROW(demo::readModel(text)) << name;
    }
}

// A NUL byte would end nlohmann's input early and hide what follows it.
TEST(ModelReaderNul, ANulByteIsRefusedWhereverItStands)
{
    using namespace std::string_literals;
    // Covers a NUL after a complete document, after a line feed, inside a string and as the whole
    // input. In the first two the part before the NUL is valid JSON by itself, so a reader that
    // stopped there would accept the text.
    const struct {
        // The s suffix builds the string from the literal's full length; from a plain const char*
        // it would end at the first NUL and the case would lose its point. Don't put a digit from
        // 0 to 7 right after \0, since it would become part of the octal escape.
        std::string text;
        // The position of the NUL itself: {"comment": "a takes 14 columns, so the NUL inside that
        // string stands in column 15.
        const char* where;
    } cases[] = {
        {"{}\0{\"instances\": 5}"s, "line 1, column 3"},
        {"{}\n\0"s, "line 2, column 1"},
        {"{\"comment\": \"a\0b\"}"s, "line 1, column 15"},
        {"\0"s, "line 1, column 1"},
    };
    for (const auto& c : cases) {
        try {
            demo::readModel(c.text);
            ADD_FAILURE() << "read without complaint: " << c.where;
        } catch (const demo::ModelFileError& error) {
            EXPECT_EQ(error.where(), c.where) << error.what();
            // Asks for the NUL to be named, as a general syntax error at the same position would
            // pass the check above.
            EXPECT_NE(std::string(error.what()).find("a NUL byte"), std::string::npos) << error.what();
        }
    }
}

// Shared by the tests that go through readModelFile, which adds opening and a byte limit to what
// readModel does.
class ModelFileTest : public ReferenceBalanceTest {
protected:
    // Writes the text to a file named after the running test, so tests in this fixture don't
    // overwrite each other's file. Call it from within a test, because current_test_info() is null
    // when none is running. A second call in the same test replaces the first file.
    std::string writeFile(const std::string& text)
    {
        // TempDir() ends with a path separator already, so the file name is appended directly.
        const std::string path = ::testing::TempDir() + "dressup-model-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json";
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the caller gets the path. Binary mode keeps the file exactly text.size() bytes long,
        // which the limit test relies on.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// Pins the limit as inclusive, using one file read twice. The text has 45 bytes: a limit of 45
// reads it, a limit of 44 refuses it with "holds more than 44 bytes".
TEST_F(ModelFileTest, AFileOfTheLimitIsReadOneByteMoreIsNot)
{
    const std::string text = R"({"instances": [{"name": "A", "class": null}]})";
    const std::string path = writeFile(text);
    // Must succeed, which also shows that the text is valid and that the refusal below comes from
    // the limit alone.
    EXPECT_NO_THROW(demo::readModelFile(path, text.size()));
    try {
        demo::readModelFile(path, text.size() - 1);
        FAIL() << "read past the limit";
    } catch (const demo::ModelFileError& error) {
        // The position is empty, as the trouble lies with the file and not with a place in the
        // document.
        EXPECT_EQ(error.where(), "");
        EXPECT_NE(std::string(error.what()).find("holds more than " + std::to_string(text.size() - 1) + " bytes"),
                  std::string::npos)
            << error.what();
    }
}

// A device reports no size; reading stops at the limit all the same.
TEST_F(ModelFileTest, AnEndlessDeviceIsReadUpToTheLimit)
{
    // Declared outside the try block so that it outlives the read that uses its path.
    const platform::EndlessDevice device;
    try {
        // The limit is the one thing that ends this read. A reader that collected all input before
        // measuring it would not return, so a mistake here shows up as a hanging test.
        demo::readModelFile(device.path(), 100000);
        FAIL() << "read an endless device without complaint";
    } catch (const demo::ModelFileError& error) {
        EXPECT_NE(std::string(error.what()).find("holds more than 100000 bytes"), std::string::npos) << error.what();
    }
}

TEST_F(ModelFileTest, AFileThatCannotBeOpenedIsAModelFileError)
{
    try {
        // The directory doesn't exist, so opening fails whatever the user's rights are. No limit
        // is passed, which leaves the function's default in force.
        demo::readModelFile("/nonexistent/dressup-model.json");
        FAIL() << "read without complaint";
    } catch (const demo::ModelFileError& error) {
        EXPECT_EQ(error.where(), "");
        // Compares the complete message. It ends in the system's own text for a missing file, and
        // with an empty position no prefix comes before it.
        EXPECT_STREQ(error.what(), "cannot open the file: No such file or directory");
    }
}

// A pipe has no size either: what arrives is counted, and reading stops at the
// limit while the writer is still writing.
TEST_F(ModelFileTest, APipeIsReadUpToTheLimit)
{
    // 4,096,000 bytes, about 80 times the limit used below, so most of them are still to come when
    // the reader has to give up.
    const platform::FedPipe pipe(1000 * 4096);
    try {
        demo::readModelFile(pipe.path(), 50000);
        ADD_FAILURE() << "read past the limit";
    } catch (const demo::ModelFileError& error) {
        EXPECT_NE(std::string(error.what()).find("holds more than 50000 bytes"), std::string::npos) << error.what();
    }
}

// A pipe that ends within its first chunk but past the limit is refused as
// well: the chunk counts before it is kept. One of exactly the limit is read
// (here it holds blanks only, which are no JSON).
TEST_F(ModelFileTest, AFinitePipePastTheLimitIsRefusedOneOfTheLimitIsRead)
{
    // All three are read with a limit of 100. The sizes 101 and 100 stand on either side of it,
    // and 4352 lies far beyond.
    const struct {
        std::size_t bytes;
        // The complaint about JSON for 100 bytes is the proof that the limit let them through: the
        // reader got as far as parsing and found no value among the blanks.
        const char* message;
    } cases[] = {{4352, "holds more than 100 bytes"}, {101, "holds more than 100 bytes"}, {100, "not valid JSON"}};
    for (const auto& c : cases) {
        // A new pipe for each case, since bytes taken from a pipe are gone and can't be read
        // again.
        const platform::FedPipe pipe(c.bytes);
        try {
            demo::readModelFile(pipe.path(), 100);
            ADD_FAILURE() << c.bytes << " bytes: read without complaint";
        } catch (const demo::ModelFileError& error) {
            // The byte count in the output tells the cases apart, as two of them expect the same
            // message.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.bytes << ": " << error.what();
        }
    }
}

} // namespace
} // namespace bpu::test
