// Unit-system names in both forms; read-only aliases of their literals.
#include "vocabulary/UnitSystemNames.h"

namespace zel::quill::vocabulary {

// All the names first, then all the units, each in row order.
#define VOCABULARY_UNIT_SYSTEM(system, name, units) const icu::UnicodeString system##UnitSystemName(true, u"" name, -1);
#include "vocabulary/UnitSystemNames.def"
#undef VOCABULARY_UNIT_SYSTEM
#define VOCABULARY_UNIT_SYSTEM(system, name, units) \
  const icu::UnicodeString system##UnitSystemUnits(true, u"" units, -1);
#include "vocabulary/UnitSystemNames.def"
#undef VOCABULARY_UNIT_SYSTEM

} // namespace zel::quill::vocabulary
