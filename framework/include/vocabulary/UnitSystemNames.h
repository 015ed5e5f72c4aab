#pragma once
// Unit systems in two forms, for the application's modules: all names first,
// then the same systems by their units. Each aliases its UTF-16 literal read-only.
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

namespace zel::quill::vocabulary {

// Names of the unit systems.
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siUnitSystemName; // "SI"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siCmUnitSystemName; // "SI_cm"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siCmMsUnitSystemName; // "SI_cm_ms"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siCmUsUnitSystemName; // "SI_cm_us"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmMsUnitSystemName; // "SI_mm_ms"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString cgsUnitSystemName; // "CGS"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString cgsUsUnitSystemName; // "CGS_us"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString cgsMmUnitSystemName; // "CGS_mm"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString cgsMmMsUnitSystemName; // "CGS_mm_ms"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmTUnitSystemName; // "SI_mm_t"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishSlinchUnitSystemName; // "English_slinch"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishSlugUnitSystemName; // "English_slug"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString kgForceMmUnitSystemName; // "KgForce_mm"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmUnitSystemName; // "SI_mm"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString cgsMsUnitSystemName; // "CGS_ms"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishUnitSystemName; // "English"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishBTUUnitSystemName; // "English_BTU"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmNUnitSystemName; // "SI_mm_N"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishInBTUUnitSystemName; // "English_in_BTU"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siDegUnitSystemName; // "SI_deg"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmTDegUnitSystemName; // "SI_mm_t_deg"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmDegUnitSystemName; // "SI_mm_deg"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString cgsMmDegUnitSystemName; // "CGS_mm_deg"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmNDegUnitSystemName; // "SI_mm_N_deg"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishSlinchDegUnitSystemName; // "English_slinch_deg"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishSlugDegUnitSystemName; // "English_slug_deg"

// The same systems by their units (length-mass-time-force, optional suffix), in the same order.
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siUnitSystemUnits; // "m-kg-s-N"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siCmUnitSystemUnits; // "cm-kg-s-cN"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siCmMsUnitSystemUnits; // "cm-kg-ms-dakN"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siCmUsUnitSystemUnits; // "cm-kg-us-daGN"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmMsUnitSystemUnits; // "mm-kg-ms-kN"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString cgsUnitSystemUnits; // "cm-g-s-dyn"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString cgsUsUnitSystemUnits; // "cm-g-us-daMN"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString cgsMmUnitSystemUnits; // "mm-g-s-uN"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString cgsMmMsUnitSystemUnits; // "mm-g-ms-N"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmTUnitSystemUnits; // "mm-t-s-N"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishSlinchUnitSystemUnits; // "in-slinch-s-lbf"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishSlugUnitSystemUnits; // "ft-slug-s-lbf"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString kgForceMmUnitSystemUnits; // "mm-khyl-s-kgf"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmUnitSystemUnits; // "mm-kg-s-mN"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString cgsMsUnitSystemUnits; // "cm-g-ms-daN"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishUnitSystemUnits; // "ft-lb-s-lbf"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishBTUUnitSystemUnits; // "ft-lb-s-lbf-BTU"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmNUnitSystemUnits; // "mm-kg-s-N"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishInBTUUnitSystemUnits; // "in-lb-s-lbf-BTU"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siDegUnitSystemUnits; // "m-kg-s-N-deg"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmTDegUnitSystemUnits; // "mm-t-s-N-deg"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmDegUnitSystemUnits; // "mm-kg-s-mN-deg"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString cgsMmDegUnitSystemUnits; // "mm-g-s-uN-deg"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString siMmNDegUnitSystemUnits; // "mm-kg-s-N-deg"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishSlinchDegUnitSystemUnits; // "in-slinch-s-lbf-deg"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString englishSlugDegUnitSystemUnits; // "ft-slug-s-lbf-deg"

} // namespace zel::quill::vocabulary
