// What a description may hold is bounded, and so is what the reader says
// about it: arrays and objects nest at most largestJsonNesting deep anywhere
// (comments included), and a message quotes a long name or token only in
// part, with its length.
#include "LabelTestName.h"
#include "bpu/testing/ReferenceBalanceTest.h"
#include "dressup/ModelReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace bpu::test {
namespace {

// The reader's limit (JsonDocument.h): the format needs 6 levels.
constexpr std::size_t nestingLimit = 100;

std::string nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

std::string pointerOfNested(const std::string& stem, std::size_t levels)
{
    std::string path = stem;
    for (std::size_t i = 1; i < levels; ++i) path += "/0";
    return path;
}

class ModelReaderBoundsTest : public ReferenceBalanceTest {};

TEST_F(ModelReaderBoundsTest, ArraysAndObjectsNestUpToTheLimitAnywhere)
{
    // The document's own object is the first level.
    EXPECT_NO_THROW(demo::readModel(R"({"comment": )" + nested(nestingLimit - 1) + "}"));
    const struct {
        const char* label;
        std::string text;
        std::string where;
    } refused[] = {
        {"in a comment", R"({"comment": )" + nested(nestingLimit) + "}", pointerOfNested("/comment", nestingLimit)},
        {"in a comment of an instance",
         R"({"instances": [{"name": "A", "class": null, "comment": )" + nested(nestingLimit - 2) + "}]}",
         pointerOfNested("/instances/0/comment", nestingLimit - 2)},
        {"unterminated", std::string(1 << 20, '['), pointerOfNested("/0", nestingLimit)},
        {"objects",
         [] {
             std::string text;
             for (std::size_t i = 0; i <= nestingLimit; ++i) text += R"({"a": )";
             return text;
         }(),
         [] {
             std::string path;
             for (std::size_t i = 1; i <= nestingLimit; ++i) path += "/a";
             return path;
         }()},
    };
    for (const auto& c : refused) {
        try {
            demo::readModel(c.text);
            ADD_FAILURE() << c.label << ": read without complaint";
        } catch (const demo::ModelFileError& error) {
            EXPECT_EQ(error.where(), c.where) << c.label;
            EXPECT_NE(std::string(error.what()).find("nest too deeply: more than 100 levels"), std::string::npos)
                << c.label << ": " << error.what();
        }
    }
}

struct LongToken {
    const char* label;
    std::function<std::string(const std::string&)> description; // of the long text
    const char* message;                                        // a fragment of the message
    const char* length = "(10000000 bytes)";                    // how the message gives the length; "" for none
};

const LongToken longTokenCases[] = {
    {"an unterminated string", [](const std::string& x) { return R"({"description": ")" + x; }, "missing closing quote",
     "(10000001 bytes)"}, // the token with its opening quote
    {"an undefined name", [](const std::string& x) { return R"({"entityList": [")" + x + R"("]})"; },
     "names nothing defined"},
    {"an unknown key", [](const std::string& x) { return R"({")" + x + R"(": 1})"; }, "unknown key"},
    {"a key twice",
     [](const std::string& x) { return R"({"domains": {")" + x + R"(": {"id": 1}, ")" + x + R"(": {"id": 2}}})"; },
     "occurs twice"},
    {"a wrong value below a long key",
     [](const std::string& x) { return R"({"domains": {")" + x + R"(": {"id": "7"}}})"; }, "expected an integer",
     ""}, // a pointer cuts the key short without a length
    {"an unknown operation", [](const std::string& x) { return R"({"fault": {"operation": ")" + x + R"("}})"; },
     "no in-memory operation"},
    {"a name defined twice",
     [](const std::string& x) {
         return R"({"instances": [{"name": ")" + x + R"(", "class": null}, {"name": ")" + x + R"(", "class": null}]})";
     },
     "is defined twice"},
};

void PrintTo(const LongToken& c, std::ostream* out) { *out << c.label; }

class LongTokenTest : public ReferenceBalanceTest, public ::testing::WithParamInterface<LongToken> {};

// A message stays short (at most 4 kB; a list of the known values it may
// give is the longest part) and says how long the token is.
TEST_P(LongTokenTest, TheMessageQuotesAnExcerptWithTheLength)
{
    const std::string token(10000000, 'x');
    try {
        demo::readModel(GetParam().description(token));
        FAIL() << "read without complaint";
    } catch (const demo::ModelFileError& error) {
        const std::string message = error.what();
        EXPECT_LE(message.size(), 4096u) << message.substr(0, 5000);
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message.substr(0, 2000);
        EXPECT_NE(message.find(GetParam().length), std::string::npos) << message.substr(0, 2000);
    }
}

INSTANTIATE_TEST_SUITE_P(Descriptions, LongTokenTest, ::testing::ValuesIn(longTokenCases), LabelTestName());

TEST_F(ModelReaderBoundsTest, AnIntegerOfManyDigitsIsQuotedInPart)
{
    try {
        demo::readModel(R"({"comment": )" + std::string(300, '7') + "}");
        FAIL() << "read without complaint";
    } catch (const demo::ModelFileError& error) {
        EXPECT_EQ(error.where(), "/comment");
        EXPECT_LE(std::string(error.what()).size(), 200u) << error.what();
        EXPECT_NE(std::string(error.what()).find("is beyond the 64-bit range"), std::string::npos) << error.what();
    }
}

// A cycle through many instances shows its ends and its length.
TEST_F(ModelReaderBoundsTest, ALongCycleIsNamedByItsEnds)
{
    std::string text = R"({"instances": [)";
    const std::size_t length = 100000;
    for (std::size_t i = 0; i < length; ++i) {
        text += std::string(i == 0 ? "" : ", ") + R"({"name": "I)" + std::to_string(i) +
                R"(", "class": null, "subInstances": ["I)" + std::to_string((i + 1) % length) + R"("]})";
    }
    text += "]}";
    try {
        demo::readModel(text);
        FAIL() << "read without complaint";
    } catch (const demo::ModelFileError& error) {
        EXPECT_EQ(std::string(error.what()), "/instances/99999/subInstances/0: cycle in the instance tree: "
                                             "I0 -> I1 -> I2 -> I3 -> ... -> I99997 -> I99998 -> I99999 -> I0 "
                                             "(100000 in the cycle)");
    }
}

// A description that may not fit in the memory available is refused before
// it is read, at the multiple of what is printed besides the run; nothing is
// refused when the system tells nothing.
TEST(ModelReaderMemory, ADescriptionThatMayNotFitIsRefused)
{
    const std::uint64_t bytes = 1000000;
    const struct {
        const char* label;
        double bytesPerByte;
        const char* times;
    } cases[] = {{"plain", demo::readingBytesPerByte, "(24 times its size)"},
                 {"--json", demo::jsonReadingBytesPerByte, "(36 times its size)"},
                 {"--explain", demo::explainingBytesPerByte, "(120 times its size)"}};
    for (const auto& c : cases) {
        const double needed = static_cast<double>(bytes) * c.bytesPerByte;
        EXPECT_NO_THROW(demo::checkReadingFits(bytes, std::nullopt, c.bytesPerByte)) << c.label;
        EXPECT_NO_THROW(demo::checkReadingFits(bytes, needed, c.bytesPerByte)) << c.label;
        try {
            demo::checkReadingFits(bytes, needed - 1, c.bytesPerByte);
            ADD_FAILURE() << c.label << ": refused nothing";
        } catch (const demo::ModelFileError& error) {
            EXPECT_EQ(error.where(), "");
            EXPECT_NE(std::string(error.what()).find("holds 1000000 bytes; reading a description that large may take"),
                      std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(c.times), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace bpu::test
