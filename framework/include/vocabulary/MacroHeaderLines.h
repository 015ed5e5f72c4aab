#pragma once
/// \file
/// Leading texts of a macro file's header lines, for the application's modules.
/// Each ends with a blank, which belongs to it.
/// The constants are the rows of MacroHeaderLines.def, defined in row order.
///
/// The table it expands:
/// \include vocabulary/MacroHeaderLines.def
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

#define VOCABULARY_STRING(constant, text) BASEPLUGINUTILITIES_API extern const std::string constant;
#include "vocabulary/MacroHeaderLines.def"
#undef VOCABULARY_STRING

} // namespace zel::quill::vocabulary
