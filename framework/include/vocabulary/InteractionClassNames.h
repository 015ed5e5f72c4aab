#pragma once
/// \file
/// Object-model names of the interaction classes, for the application's modules.
/// Each class has a class name ("Group::Name"), an interface name ("VEK.EOM.IEOM"
/// followed by the class's own name) and a manager name (the interface name
/// followed by "Manager"), defined in that order: all class names, then the
/// interface names, then the manager names. The classes are the rows of
/// InteractionClassNames.def; its _AS and _ONLY rows depart from the rule. Every constant
/// aliases its UTF-16 literal read-only.
///
/// The table it expands:
/// \include vocabulary/InteractionClassNames.def
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

namespace zel::quill::vocabulary {

#define VOCABULARY_OBJECT_MODEL_TABLE "vocabulary/InteractionClassNames.def"
#include "vocabulary/detail/ObjectModelDeclarations.inc"

} // namespace zel::quill::vocabulary
