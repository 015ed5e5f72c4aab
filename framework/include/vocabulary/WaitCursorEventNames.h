#pragma once
// Names of the events that show and hide the wait cursor, for the application's modules.
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const std::string pushShowWaitCursorEventName; // "PushShowWaitCursor"
BASEPLUGINUTILITIES_API extern const std::string popShowWaitCursorEventName; // "PopShowWaitCursor"

} // namespace zel::quill::vocabulary
