#pragma once
// Keys of an entity's colour attributes, for the application's modules.
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const std::string colorKey; // "color"
BASEPLUGINUTILITIES_API extern const std::string originalColorKey; // "originalColor"
BASEPLUGINUTILITIES_API extern const std::string hasColorKey; // "hasColor"

} // namespace zel::quill::vocabulary
