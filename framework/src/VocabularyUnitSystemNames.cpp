// Unit-system names in both forms; read-only aliases of their literals.
#include "vocabulary/UnitSystemNames.h"

namespace zel::quill::vocabulary {

const icu::UnicodeString siUnitSystemName(true, u"SI", -1);
const icu::UnicodeString siCmUnitSystemName(true, u"SI_cm", -1);
const icu::UnicodeString siCmMsUnitSystemName(true, u"SI_cm_ms", -1);
const icu::UnicodeString siCmUsUnitSystemName(true, u"SI_cm_us", -1);
const icu::UnicodeString siMmMsUnitSystemName(true, u"SI_mm_ms", -1);
const icu::UnicodeString cgsUnitSystemName(true, u"CGS", -1);
const icu::UnicodeString cgsUsUnitSystemName(true, u"CGS_us", -1);
const icu::UnicodeString cgsMmUnitSystemName(true, u"CGS_mm", -1);
const icu::UnicodeString cgsMmMsUnitSystemName(true, u"CGS_mm_ms", -1);
const icu::UnicodeString siMmTUnitSystemName(true, u"SI_mm_t", -1);
const icu::UnicodeString englishSlinchUnitSystemName(true, u"English_slinch", -1);
const icu::UnicodeString englishSlugUnitSystemName(true, u"English_slug", -1);
const icu::UnicodeString kgForceMmUnitSystemName(true, u"KgForce_mm", -1);
const icu::UnicodeString siMmUnitSystemName(true, u"SI_mm", -1);
const icu::UnicodeString cgsMsUnitSystemName(true, u"CGS_ms", -1);
const icu::UnicodeString englishUnitSystemName(true, u"English", -1);
const icu::UnicodeString englishBTUUnitSystemName(true, u"English_BTU", -1);
const icu::UnicodeString siMmNUnitSystemName(true, u"SI_mm_N", -1);
const icu::UnicodeString englishInBTUUnitSystemName(true, u"English_in_BTU", -1);
const icu::UnicodeString siDegUnitSystemName(true, u"SI_deg", -1);
const icu::UnicodeString siMmTDegUnitSystemName(true, u"SI_mm_t_deg", -1);
const icu::UnicodeString siMmDegUnitSystemName(true, u"SI_mm_deg", -1);
const icu::UnicodeString cgsMmDegUnitSystemName(true, u"CGS_mm_deg", -1);
const icu::UnicodeString siMmNDegUnitSystemName(true, u"SI_mm_N_deg", -1);
const icu::UnicodeString englishSlinchDegUnitSystemName(true, u"English_slinch_deg", -1);
const icu::UnicodeString englishSlugDegUnitSystemName(true, u"English_slug_deg", -1);

const icu::UnicodeString siUnitSystemUnits(true, u"m-kg-s-N", -1);
const icu::UnicodeString siCmUnitSystemUnits(true, u"cm-kg-s-cN", -1);
const icu::UnicodeString siCmMsUnitSystemUnits(true, u"cm-kg-ms-dakN", -1);
const icu::UnicodeString siCmUsUnitSystemUnits(true, u"cm-kg-us-daGN", -1);
const icu::UnicodeString siMmMsUnitSystemUnits(true, u"mm-kg-ms-kN", -1);
const icu::UnicodeString cgsUnitSystemUnits(true, u"cm-g-s-dyn", -1);
const icu::UnicodeString cgsUsUnitSystemUnits(true, u"cm-g-us-daMN", -1);
const icu::UnicodeString cgsMmUnitSystemUnits(true, u"mm-g-s-uN", -1);
const icu::UnicodeString cgsMmMsUnitSystemUnits(true, u"mm-g-ms-N", -1);
const icu::UnicodeString siMmTUnitSystemUnits(true, u"mm-t-s-N", -1);
const icu::UnicodeString englishSlinchUnitSystemUnits(true, u"in-slinch-s-lbf", -1);
const icu::UnicodeString englishSlugUnitSystemUnits(true, u"ft-slug-s-lbf", -1);
const icu::UnicodeString kgForceMmUnitSystemUnits(true, u"mm-khyl-s-kgf", -1);
const icu::UnicodeString siMmUnitSystemUnits(true, u"mm-kg-s-mN", -1);
const icu::UnicodeString cgsMsUnitSystemUnits(true, u"cm-g-ms-daN", -1);
const icu::UnicodeString englishUnitSystemUnits(true, u"ft-lb-s-lbf", -1);
const icu::UnicodeString englishBTUUnitSystemUnits(true, u"ft-lb-s-lbf-BTU", -1);
const icu::UnicodeString siMmNUnitSystemUnits(true, u"mm-kg-s-N", -1);
const icu::UnicodeString englishInBTUUnitSystemUnits(true, u"in-lb-s-lbf-BTU", -1);
const icu::UnicodeString siDegUnitSystemUnits(true, u"m-kg-s-N-deg", -1);
const icu::UnicodeString siMmTDegUnitSystemUnits(true, u"mm-t-s-N-deg", -1);
const icu::UnicodeString siMmDegUnitSystemUnits(true, u"mm-kg-s-mN-deg", -1);
const icu::UnicodeString cgsMmDegUnitSystemUnits(true, u"mm-g-s-uN-deg", -1);
const icu::UnicodeString siMmNDegUnitSystemUnits(true, u"mm-kg-s-N-deg", -1);
const icu::UnicodeString englishSlinchDegUnitSystemUnits(true, u"in-slinch-s-lbf-deg", -1);
const icu::UnicodeString englishSlugDegUnitSystemUnits(true, u"ft-slug-s-lbf-deg", -1);

} // namespace zel::quill::vocabulary
