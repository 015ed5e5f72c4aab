#pragma once
/// \file
/// Unit systems in two forms, for the application's modules: all names first,
/// then the same systems by their units. Each aliases its UTF-16 literal read-only.
/// The systems are the rows of UnitSystemNames.def.
///
/// The table it expands:
/// \include vocabulary/UnitSystemNames.def
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

namespace zel::quill::vocabulary {

#define VOCABULARY_UNIT_SYSTEM(system, name, units) \
  BASEPLUGINUTILITIES_API extern const icu::UnicodeString system##UnitSystemName; \
  BASEPLUGINUTILITIES_API extern const icu::UnicodeString system##UnitSystemUnits;
#include "vocabulary/UnitSystemNames.def"
#undef VOCABULARY_UNIT_SYSTEM

} // namespace zel::quill::vocabulary
