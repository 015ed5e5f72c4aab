#include "dressup/ShownText.h"

#include <cstdint>
#include <cstdio>

namespace bpu::demo {
namespace {

void appendHex(std::string& out, const char* format, unsigned value)
{
    char text[12];
    std::snprintf(text, sizeof text, format, value);
    out += text;
}

// The length of the UTF-8 sequence starting at `at` and its code point; 0 for
// a byte that starts no valid sequence.
std::size_t decode(std::string_view text, std::size_t at, std::uint32_t& point)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    std::uint32_t least = 0;
    if (lead < 0x80) return point = lead, 1;
    if ((lead & 0xe0) == 0xc0) length = 2, point = lead & 0x1fu, least = 0x80;
    else if ((lead & 0xf0) == 0xe0) length = 3, point = lead & 0x0fu, least = 0x800;
    else if ((lead & 0xf8) == 0xf0) length = 4, point = lead & 0x07u, least = 0x10000;
    else return 0;
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
        point = (point << 6) | (byte(at + i) & 0x3fu);
    }
    if (point < least || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return 0;
    return length;
}

// The C1 controls; the line and paragraph separators (U+2028, U+2029), which
// some terminals and editors take for line ends; and every bidirectional
// control: the marks (U+200E, U+200F, U+061C), embeddings and overrides
// (U+202A..U+202E) and isolates (U+2066..U+2069), which reorder what follows
// them on screen.
bool reordersOrControls(std::uint32_t point)
{
    return (point >= 0x80 && point <= 0x9f) || point == 0x061c || point == 0x200e || point == 0x200f ||
           (point >= 0x2028 && point <= 0x202e) || (point >= 0x2066 && point <= 0x2069);
}

} // namespace

std::string shownText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t point = 0;
        const std::size_t length = decode(text, at, point);
        if (length == 0) {
            appendHex(out, "\\x%02x", static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        if (point == '\\') out += "\\\\";
        else if (point == '\n') out += "\\n";
        else if (point == '\r') out += "\\r";
        else if (point == '\t') out += "\\t";
        else if (point < 0x20 || point == 0x7f) appendHex(out, "\\x%02x", point);
        else if (reordersOrControls(point)) appendHex(out, "\\u%04x", point);
        else out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

} // namespace bpu::demo
