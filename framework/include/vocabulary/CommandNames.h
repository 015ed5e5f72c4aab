#pragma once
// Names of the base and shell commands and the keys of a command request,
// for the application's modules.
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const std::string baseDestoryCommandName; // "Base_DestoryCommand"
BASEPLUGINUTILITIES_API extern const std::string baseSetParentCommandName; // "Base_SetParentCommand"
BASEPLUGINUTILITIES_API extern const std::string shellShowReverseCommandName; // "Shell_ShowReverseCommand"
BASEPLUGINUTILITIES_API extern const std::string shellShowAllCommandName; // "Shell_ShowAllCommand"
BASEPLUGINUTILITIES_API extern const std::string shellHideAllCommandName; // "Shell_HideAllCommand"
BASEPLUGINUTILITIES_API extern const std::string shellShowOnlyCommandName; // "Shell_ShowOnlyCommand"
BASEPLUGINUTILITIES_API extern const std::string shellShowCommandName; // "Shell_ShowCommand"
BASEPLUGINUTILITIES_API extern const std::string shellHideCommandName; // "Shell_HideCommand"

BASEPLUGINUTILITIES_API extern const std::string commandNameKey; // "commandName"
BASEPLUGINUTILITIES_API extern const std::string commandContextKey; // "commandContext"
BASEPLUGINUTILITIES_API extern const std::string targetContextKey; // "targetContext"

} // namespace zel::quill::vocabulary
