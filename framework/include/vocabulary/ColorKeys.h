#pragma once
/// \file
/// Keys of an entity's colour attributes, for the application's modules.
/// The constants are the rows of ColorKeys.def, defined in row order.
///
/// The table it expands:
/// \include vocabulary/ColorKeys.def
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

#define VOCABULARY_STRING(constant, text) BASEPLUGINUTILITIES_API extern const std::string constant;
#include "vocabulary/ColorKeys.def"
#undef VOCABULARY_STRING

} // namespace zel::quill::vocabulary
