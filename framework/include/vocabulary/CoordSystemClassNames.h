#pragma once
// Object-model names of the coordinate-system class, for the application's modules.
// Each class has a class name ("Group::Name"), an interface name ("VEK.EOM.IEOM"
// followed by the class's own name) and a manager name (the interface name
// followed by "Manager"), defined in that order: all class names, then the
// interface names, then the manager names. Rows that depart from the rule
// say so. Every constant aliases its UTF-16 literal read-only.
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelCoordSystemClassName; // "Model::CoordSystem"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelCoordSystemInterfaceName; // "VEK.EOM.IEOMCoordSystem"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelCoordSystemManagerName; // "VEK.EOM.IEOMCoordSystemManager"

} // namespace zel::quill::vocabulary
