#pragma once
/// \file
/// Persistent type names of the simulation data model, for the application's
/// modules, in definition order. Each aliases its UTF-16 literal read-only.
/// The constants are the rows of PersistentTypeNames.def, defined in row order.
///
/// The table it expands:
/// \include vocabulary/PersistentTypeNames.def
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

namespace zel::quill::vocabulary {

#define VOCABULARY_UNICODE(constant, text) BASEPLUGINUTILITIES_API extern const icu::UnicodeString constant;
#include "vocabulary/PersistentTypeNames.def"
#undef VOCABULARY_UNICODE

} // namespace zel::quill::vocabulary
