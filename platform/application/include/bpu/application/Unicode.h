#pragma once
// UTF-8 text as the UnicodeString the object model uses: class and
// representation names, given by builders and tests as plain strings.
//
//   node.hasRepresentation(unicode("Concentrated"));
#include <unicode/unistr.h>

#include <string>

namespace bpu::app {

icu::UnicodeString unicode(const std::string& text);

} // namespace bpu::app
