#pragma once
// Text from a model file or a framework message made safe for a terminal.
// Names come from files that anyone may write; printed raw, a newline in a
// name forges an output line and an escape sequence recolours or rewrites the
// terminal. shownText keeps printable text as it is and writes every control
// character as an escape:
//
//   shownText("Bolt")            -> Bolt
//   shownText("a\nb")            -> a\nb
//   shownText("\x1b[31mred")     -> \x1b[31mred
//   shownText("back\\slash")     -> back\\slash   (so that the escapes stay unambiguous)
//
// Escaped: C0 controls and DEL (\n, \r, \t, else \xHH), the C1 controls
// U+0080..U+009F (\u0080..\u009f; U+009B starts an escape sequence on some
// terminals), the line and paragraph separators (U+2028, U+2029, line ends to
// some terminals and editors), the bidirectional marks, embeddings, overrides
// and isolates (U+200E, U+200F, U+061C, U+202A..U+202E, U+2066..U+2069, which
// reorder what follows them on screen), and bytes that are not UTF-8 (\xHH). The JSON output needs none of this: JSON escapes
// control characters itself.
#include <string>
#include <string_view>

namespace bpu::demo {

std::string shownText(std::string_view text);

} // namespace bpu::demo
