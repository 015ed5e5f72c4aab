// Object-model vocabulary: three names per class, made by one rule from each
// header's table.
#include "vocabulary/InstanceClassNames.h"
#include "vocabulary/ModelClassNames.h"
#include "vocabulary/PartClassNames.h"
#include "vocabulary/AssemblyClassNames.h"
#include "vocabulary/InteractionClassNames.h"
#include "vocabulary/CoordSystemClassNames.h"
#include "vocabulary/LoadEventClassNames.h"
#include "vocabulary/ScenarioClassNames.h"
#include "vocabulary/StudyResultClassNames.h"
#include "vocabulary/RegionClassNames.h"

namespace zel::quill::vocabulary {

// The macro's value keeps its quotes because an #include whose operand is a macro must expand to a
// complete header name.
#define VOCABULARY_OBJECT_MODEL_TABLE "vocabulary/InstanceClassNames.def"
#include "ObjectModelDefinitions.inc"
// This gives the macro a different value, which the language allows only once the old definition
// is gone, so the macro has to be undefined again before this line is reached.
#define VOCABULARY_OBJECT_MODEL_TABLE "vocabulary/ModelClassNames.def"
#include "ObjectModelDefinitions.inc"
#define VOCABULARY_OBJECT_MODEL_TABLE "vocabulary/PartClassNames.def"
#include "ObjectModelDefinitions.inc"
#define VOCABULARY_OBJECT_MODEL_TABLE "vocabulary/AssemblyClassNames.def"
#include "ObjectModelDefinitions.inc"
#define VOCABULARY_OBJECT_MODEL_TABLE "vocabulary/InteractionClassNames.def"
#include "ObjectModelDefinitions.inc"
#define VOCABULARY_OBJECT_MODEL_TABLE "vocabulary/CoordSystemClassNames.def"
#include "ObjectModelDefinitions.inc"
#define VOCABULARY_OBJECT_MODEL_TABLE "vocabulary/LoadEventClassNames.def"
#include "ObjectModelDefinitions.inc"
#define VOCABULARY_OBJECT_MODEL_TABLE "vocabulary/ScenarioClassNames.def"
#include "ObjectModelDefinitions.inc"
// The group is dropped from the derived names: "StudyManager::MNFExport" gives
// "VEK.EOM.IEOMMNFExport", whose double M is the end of the prefix plus the class's own first
// letter.
#define VOCABULARY_OBJECT_MODEL_TABLE "vocabulary/StudyResultClassNames.def"
#include "ObjectModelDefinitions.inc"
// The header declares ten classes, so thirty constants need a definition.
#define VOCABULARY_OBJECT_MODEL_TABLE "vocabulary/RegionClassNames.def"
#include "ObjectModelDefinitions.inc"

} // namespace zel::quill::vocabulary
