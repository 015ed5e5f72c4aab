#pragma once
/// \file
/// Identifiers of framework services and event domains, for the application's modules.
/// The constants are the rows of FrameworkIdentifiers.def, defined in row order.
///
/// The table it expands:
/// \include vocabulary/FrameworkIdentifiers.def
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

#define VOCABULARY_STRING(constant, text) BASEPLUGINUTILITIES_API extern const std::string constant;
#include "vocabulary/FrameworkIdentifiers.def"
#undef VOCABULARY_STRING

} // namespace zel::quill::vocabulary
