#pragma once
/// \file
/// Common keys and the path separator, for the application's modules.
/// The constants are the rows of KeysAndSeparators.def, defined in row order.
///
/// The table it expands:
/// \include vocabulary/KeysAndSeparators.def
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

#define VOCABULARY_STRING(constant, text) BASEPLUGINUTILITIES_API extern const std::string constant;
#include "vocabulary/KeysAndSeparators.def"
#undef VOCABULARY_STRING

} // namespace zel::quill::vocabulary
