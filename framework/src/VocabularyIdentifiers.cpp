// The std::string vocabulary: identifiers, type names, command names and keys,
// defined from the headers' tables in the headers' order.
#include "vocabulary/FrameworkIdentifiers.h"
#include "vocabulary/BasicTypeNames.h"
#include "vocabulary/ApplicationServiceIds.h"
#include "vocabulary/PluginIds.h"
#include "vocabulary/CommandNames.h"
#include "vocabulary/WaitCursorEventNames.h"
#include "vocabulary/MacroHeaderLines.h"
#include "vocabulary/KeysAndSeparators.h"
#include "vocabulary/ColorKeys.h"

namespace zel::quill::vocabulary {

#define VOCABULARY_STRING(constant, text) const std::string constant(text);
#include "vocabulary/FrameworkIdentifiers.def"
#include "vocabulary/BasicTypeNames.def"
#include "vocabulary/ApplicationServiceIds.def"
#include "vocabulary/PluginIds.def"
#include "vocabulary/CommandNames.def"
#include "vocabulary/WaitCursorEventNames.def"
#include "vocabulary/MacroHeaderLines.def"
#include "vocabulary/KeysAndSeparators.def"
#include "vocabulary/ColorKeys.def"
#undef VOCABULARY_STRING

} // namespace zel::quill::vocabulary
