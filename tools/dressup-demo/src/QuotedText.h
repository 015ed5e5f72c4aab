#pragma once
// quoted(text): a name, key or token from a model description, in double
// quotes, for a message. A long one is cut to its first bytes (at a UTF-8
// boundary) and its length follows, so that no message grows with the file:
//
//   quoted("Bolt")            -> "Bolt"
//   quoted(<30 MB of x>)      -> "xxxx...xxxx..." (30000000 bytes)
//
// Not escaped here: a message is escaped as a whole when printed
// (shownText), so that an escape is not written twice.
#include <cstddef>
#include <string>
#include <string_view>

namespace bpu::demo::detail {

// The longest text quoted whole; a longer one shows this many bytes at most.
inline constexpr std::size_t longestQuoted = 64;

std::string quoted(std::string_view text);
// The same without the quotes, for a token such as a number: 123...9 (500 bytes).
std::string excerpt(std::string_view text);
// The first bytes of `text`, at most `bytes` and never a part of a UTF-8
// sequence.
std::string_view headOf(std::string_view text, std::size_t bytes);

} // namespace bpu::demo::detail
