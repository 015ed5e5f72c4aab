#include "bpu/application/Unicode.h"

namespace bpu::app {

icu::UnicodeString unicode(const std::string& text) { return icu::UnicodeString::fromUTF8(text); }

} // namespace bpu::app
