#pragma once
/// \file
/// Names of the base and shell commands and the keys of a command request,
/// for the application's modules.
/// The constants are the rows of CommandNames.def, defined in row order.
///
/// The table it expands:
/// \include vocabulary/CommandNames.def
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

#define VOCABULARY_STRING(constant, text) BASEPLUGINUTILITIES_API extern const std::string constant;
#include "vocabulary/CommandNames.def"
#undef VOCABULARY_STRING

} // namespace zel::quill::vocabulary
