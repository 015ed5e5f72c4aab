#pragma once
// Common keys and the path separator, for the application's modules.
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const std::string currentKey; // "current"
BASEPLUGINUTILITIES_API extern const std::string nameKey; // "name"
BASEPLUGINUTILITIES_API extern const std::string pathSeparator; // "/"

} // namespace zel::quill::vocabulary
