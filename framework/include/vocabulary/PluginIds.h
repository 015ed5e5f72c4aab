#pragma once
// Identifiers of plug-ins, for the application's modules.
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const std::string basePluginId; // "ZEL.BasePlugin"
BASEPLUGINUTILITIES_API extern const std::string shellShowOnlyCommandPluginId; // "zel.quill.plugin.shell.ShowOnlyCommand"

} // namespace zel::quill::vocabulary
