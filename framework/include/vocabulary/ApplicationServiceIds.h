#pragma once
/// \file
/// Identifiers of the application's services and event domains, for its modules.
/// entityServiceId is also the domain of the dress-up visibility marker events.
/// The constants are the rows of ApplicationServiceIds.def, defined in row order.
///
/// The table it expands:
/// \include vocabulary/ApplicationServiceIds.def
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

#define VOCABULARY_STRING(constant, text) BASEPLUGINUTILITIES_API extern const std::string constant;
#include "vocabulary/ApplicationServiceIds.def"
#undef VOCABULARY_STRING

} // namespace zel::quill::vocabulary
