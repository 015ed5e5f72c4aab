#pragma once
/// \file
/// Identifiers of plug-ins, for the application's modules.
/// The constants are the rows of PluginIds.def, defined in row order.
///
/// The table it expands:
/// \include vocabulary/PluginIds.def
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

#define VOCABULARY_STRING(constant, text) BASEPLUGINUTILITIES_API extern const std::string constant;
#include "vocabulary/PluginIds.def"
#undef VOCABULARY_STRING

} // namespace zel::quill::vocabulary
