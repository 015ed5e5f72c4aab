#pragma once
/// \file
/// Dotted names of the framework's basic types, for the application's modules.
/// The constants are the rows of BasicTypeNames.def, defined in row order.
///
/// The table it expands:
/// \include vocabulary/BasicTypeNames.def
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

#define VOCABULARY_STRING(constant, text) BASEPLUGINUTILITIES_API extern const std::string constant;
#include "vocabulary/BasicTypeNames.def"
#undef VOCABULARY_STRING

} // namespace zel::quill::vocabulary
