#pragma once
// Object-model names of the instance class, for the application's modules.
// Each class has a class name ("Group::Name"), an interface name ("VEK.EOM.IEOM"
// followed by the class's own name) and a manager name (the interface name
// followed by "Manager"), defined in that order: all class names, then the
// interface names, then the manager names. Rows that depart from the rule
// say so. Every constant aliases its UTF-16 literal read-only.
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const icu::UnicodeString assemblyInstanceClassName; // "Assembly::Instance"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString assemblyInstanceInterfaceName; // "VEK.EOM.IEOMInstance"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString assemblyInstanceManagerName; // "VEK.EOM.IEOMInstanceManager"

} // namespace zel::quill::vocabulary
