#pragma once
// Leading texts of a macro file's header lines, for the application's modules.
// Each ends with a blank, which belongs to it.
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const std::string macroNameHeaderLine; // "# Macro Name = "
BASEPLUGINUTILITIES_API extern const std::string macroDescriptionHeaderLine; // "# Macro Description = "
BASEPLUGINUTILITIES_API extern const std::string macroHotKeyHeaderLine; // "# Macro Hot Key = "

} // namespace zel::quill::vocabulary
