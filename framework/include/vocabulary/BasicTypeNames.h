#pragma once
// Dotted names of the framework's basic types, for the application's modules.
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const std::string vekBoolTypeName; // "VEK.VEKBool"
BASEPLUGINUTILITIES_API extern const std::string vekInt32TypeName; // "VEK.VEKInt32"
BASEPLUGINUTILITIES_API extern const std::string vekInt64TypeName; // "VEK.VEKInt64"
BASEPLUGINUTILITIES_API extern const std::string vekReal32TypeName; // "VEK.VEKReal32"
BASEPLUGINUTILITIES_API extern const std::string vekReal64TypeName; // "VEK.VEKReal64"
BASEPLUGINUTILITIES_API extern const std::string vekStringTypeName; // "VEK.VEKString"
BASEPLUGINUTILITIES_API extern const std::string vekUStringTypeName; // "VEK.VEKUString"

} // namespace zel::quill::vocabulary
