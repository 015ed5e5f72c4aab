// Topology kind names; read-only aliases of their literals.
#include "vocabulary/TopologyKinds.h"

namespace zel::quill::vocabulary {

#define VOCABULARY_UNICODE(constant, text) const icu::UnicodeString constant(true, u"" text, -1);
#include "vocabulary/TopologyKinds.def"
#undef VOCABULARY_UNICODE

} // namespace zel::quill::vocabulary
