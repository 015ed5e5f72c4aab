#pragma once
// Identifiers of framework services and event domains, for the application's modules.
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const std::string frameworkEventId; // "VEK.Framework.Event"
BASEPLUGINUTILITIES_API extern const std::string frameworkConfigurationEventsId; // "VEK.Framework.ConfigurationEvents"
BASEPLUGINUTILITIES_API extern const std::string vekTypeRegistryId; // "VEK.Services.TypeRegistry"
BASEPLUGINUTILITIES_API extern const std::string zelTypeRegistryId; // "ZEL.Services.TypeRegistry"
BASEPLUGINUTILITIES_API extern const std::string utilUnitsId; // "VEK.Util.Units"

} // namespace zel::quill::vocabulary
