// Names from model files reach the terminal only with their control
// characters escaped.
#include "HostTesting.h"
#include "dressup/EventPrinter.h"
#include "dressup/ShownText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace bpu::test {
namespace {

// One row of the escaping table. `label` is what a failed row prints, since the loop runs all rows
// inside a single test.
struct Shown {
    const char* label;
    // A std::string and not a pointer, so that a row can hold a NUL: `std::string("a\0b", 3)`
    // keeps all three bytes, where the bare literal would stop after "a".
    std::string text;
    std::string shown;
};

const Shown shownCases[] = {
    {"plain", "Bolt", "Bolt"},
    {"non-ASCII letters stay", "Gehäuse 部品", "Gehäuse 部品"},
    {"newline and carriage return", "a\nb\rc", "a\\nb\\rc"},
    {"tab", "a\tb", "a\\tb"},
    {"escape sequence", "\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
    {"other C0 controls and DEL", std::string("\x01\x07\x7f", 3), "\\x01\\x07\\x7f"},
    {"NUL", std::string("a\0b", 3), "a\\x00b"},
    {"backslash doubled so escapes stay unambiguous", "a\\nb", "a\\\\nb"},
    {"C1 control sequence introducer",
     "a\xc2\x9b"
     "2J",
     "a\\u009b2J"},
    {"C1 range ends", "\xc2\x80\xc2\x9f\xc2\xa0", "\\u0080\\u009f\xc2\xa0"},
    {"right-to-left override",
     "abc\xe2\x80\xae"
     "fdp.exe",
     "abc\\u202efdp.exe"},
    {"bidi isolate", "\xe2\x81\xa6x\xe2\x81\xa9", "\\u2066x\\u2069"},
    {"line and paragraph separators",
     "a\xe2\x80\xa8"
     "b\xe2\x80\xa9",
     "a\\u2028b\\u2029"},
    {"bidi marks",
     "\xe2\x80\x8e"
     "a\xe2\x80\x8f"
     "b\xd8\x9c",
     "\\u200ea\\u200fb\\u061c"},
    {"neighbours of the escaped points stay", "\xe2\x80\x8d\xe2\x80\xa7\xe2\x80\xaf\xd8\x9b",
     "\xe2\x80\x8d\xe2\x80\xa7\xe2\x80\xaf\xd8\x9b"},
    {"a byte that starts no UTF-8 sequence",
     "a\xff"
     "b",
     "a\\xffb"},
    {"a truncated sequence", "a\xe2\x80", "a\\xe2\\x80"},
    {"an overlong encoding of a newline", "\xc0\x8a", "\\xc0\\x8a"},
    {"an encoded surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
};

TEST(ShownText, EscapesWhatATerminalWouldObey)
{
    // EXPECT, not ASSERT, so one failing row does not hide the rows after it.
    for (const Shown& c : shownCases) EXPECT_EQ(demo::shownText(c.text), c.shown) << c.label;
}

class ShownNamesTest : public HostTest {};

// A name that would forge an event line and colour the terminal is printed
// on one line, escaped, wherever the text output shows it.
TEST_F(ShownNamesTest, TheTextOutputEscapesNamesFromTheFile)
{
    runDescription(R"({"instances": [
        {"name": "T\u001b[2J\nevent 9: forged", "class": "Assembly::Assembly", "subInstances": ["P"]},
        {"name": "P", "class": "Part::Part", "representations": ["Part::ConcentratedPartRep"]},
        {"name": "K\r", "class": null}],
      "entityList": ["T\u001b[2J\nevent 9: forged"],
      "mappings": [{"owner": "T\u001b[2J\nevent 9: forged", "entries": [{"key": "K\r", "mapped": ["P"]}]}]})");
    std::ostringstream text;
    demo::printRunText(text, model_->eventManager().events(), markers_);
    const std::string printed = text.str();
    EXPECT_EQ(printed.find('\x1b'), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\r'), std::string::npos) << printed;
    // The output has newlines of its own, so their absence cannot be tested. Matching the whole
    // line does it instead: `\\n` is the escaped one inside the name, and the final `\n` is the
    // real line end.
    EXPECT_NE(printed.find("  instances with dress-up content: T\\x1b[2J\\nevent 9: forged\n"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("DressupVisibilityControl = 1, 1 reference: K\\r\n"), std::string::npos) << printed;
}

// A line separator in a name would end the line on some terminals; the
// output carries it escaped, and never the raw bytes.
TEST_F(ShownNamesTest, ALineSeparatorInANameDoesNotReachTheOutputRaw)
{
    runDescription(R"({"instances": [
        {"name": "T\u2028event 9: forged", "class": "Assembly::Assembly", "subInstances": ["P"]},
        {"name": "P", "class": "Part::Part", "representations": ["Part::ConcentratedPartRep"]},
        {"name": "K\u2029\u200f", "class": null}],
      "mappings": [{"owner": "T\u2028event 9: forged", "entries": [{"key": "K\u2029\u200f", "mapped": ["P"]}]}]})");
    std::ostringstream text;
    demo::printRunText(text, model_->eventManager().events(), markers_);
    const std::string printed = text.str();
    // The UTF-8 bytes of U+2028, U+2029 and U+200F, the three characters that the names above
    // contain.
    for (const char* raw : {"\xe2\x80\xa8", "\xe2\x80\xa9", "\xe2\x80\x8f"}) {
        EXPECT_EQ(printed.find(raw), std::string::npos) << printed;
    }
    // Guards against a pass by omission: the name must be present in escaped form, not merely
    // missing from the output.
    EXPECT_NE(printed.find("instances with dress-up content: T\\u2028event 9: forged\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("1 reference: K\\u2029\\u200f\n"), std::string::npos) << printed;
}

} // namespace
} // namespace bpu::test
