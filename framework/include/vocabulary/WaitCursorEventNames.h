#pragma once
/// \file
/// Names of the events that show and hide the wait cursor, for the application's modules.
/// The constants are the rows of WaitCursorEventNames.def, defined in row order.
///
/// The table it expands:
/// \include vocabulary/WaitCursorEventNames.def
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

#define VOCABULARY_STRING(constant, text) BASEPLUGINUTILITIES_API extern const std::string constant;
#include "vocabulary/WaitCursorEventNames.def"
#undef VOCABULARY_STRING

} // namespace zel::quill::vocabulary
