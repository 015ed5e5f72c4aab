/*
 * Shortens long texts for messages: headOf finds the cut, and the other two add the dots and the
 * full length.
 */
#include "QuotedText.h"

namespace bpu::demo::detail {

std::string_view headOf(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes) return text;
    // text[end] is the first byte left out. If a three-byte character starts at 63 and the limit
    // is 64, end moves back to 63.
    std::size_t end = bytes;
    // Back off the continuation bytes (10xxxxxx) of a sequence cut short.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    return text.substr(0, end);
}

std::string quoted(std::string_view text)
{
    if (text.size() <= longestQuoted) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(headOf(text, longestQuoted)) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

std::string excerpt(std::string_view text)
{
    if (text.size() <= longestQuoted) return std::string(text);
    return std::string(headOf(text, longestQuoted)) + "... (" + std::to_string(text.size()) + " bytes)";
}

} // namespace bpu::demo::detail
