#pragma once
// Object-model names of the assembly classes, for the application's modules.
// Each class has a class name ("Group::Name"), an interface name ("VEK.EOM.IEOM"
// followed by the class's own name) and a manager name (the interface name
// followed by "Manager"), defined in that order: all class names, then the
// interface names, then the manager names. Rows that depart from the rule
// say so. Every constant aliases its UTF-16 literal read-only.
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const icu::UnicodeString assemblyAssemblyClassName; // "Assembly::Assembly"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString assemblyAssemblyRepClassName; // "Assembly::AssemblyRep"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString compPartComputationalAssemblyDataClassName; // "CompPart::ComputationalAssemblyData"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString compPartComputationalAssemblyRepClassName; // "CompPart::ComputationalAssemblyRep"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString assemblyAssemblyInterfaceName; // "VEK.EOM.IEOMAssembly"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString assemblyAssemblyRepInterfaceName; // "VEK.EOM.IEOMAssemblyRep"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString compPartComputationalAssemblyDataInterfaceName; // "VEK.EOM.IEOMComputationalAssemblyData"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString compPartComputationalAssemblyRepInterfaceName; // "VEK.EOM.IEOMComputationalAssemblyRep"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString assemblyAssemblyManagerName; // "VEK.EOM.IEOMAssemblyManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString assemblyAssemblyRepManagerName; // "VEK.EOM.IEOMAssemblyRepManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString compPartComputationalAssemblyDataManagerName; // "VEK.EOM.IEOMComputationalAssemblyDataManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString compPartComputationalAssemblyRepManagerName; // "VEK.EOM.IEOMComputationalAssemblyRepManager"

} // namespace zel::quill::vocabulary
