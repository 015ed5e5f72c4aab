#pragma once
// Object-model names of the applied-load and constraint classes of studies, for the application's modules.
// Each class has a class name ("Group::Name"), an interface name ("VEK.EOM.IEOM"
// followed by the class's own name) and a manager name (the interface name
// followed by "Manager"), defined in that order: all class names, then the
// interface names, then the manager names. Rows that depart from the rule
// say so. Every constant aliases its UTF-16 literal read-only.
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerAppliedCompPartLoadClassName; // "StudyManager::AppliedCompPartLoad"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyAppRegConstraintClassName; // "StudyManager::ApplyAppRegConstraint"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyAppRegLoadClassName; // "StudyManager::ApplyAppRegLoad"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyAssemblyLoadClassName; // "StudyManager::ApplyAssemblyLoad"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyModelLoadClassName; // "StudyManager::ApplyModelLoad"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyPartLoadClassName; // "StudyManager::ApplyPartLoad"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerModelConstraintEventClassName; // "StudyManager::ModelConstraintEvent"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerModelLoadEventClassName; // "StudyManager::ModelLoadEvent"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerAppliedCompPartLoadInterfaceName; // "VEK.EOM.IEOMAppliedCompPartLoad"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyAppRegConstraintInterfaceName; // "VEK.EOM.IEOMApplyAppRegConstraint"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyAppRegLoadInterfaceName; // "VEK.EOM.IEOMApplyAppRegLoad"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyAssemblyLoadInterfaceName; // "VEK.EOM.IEOMApplyAssemblyLoad"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyModelLoadInterfaceName; // "VEK.EOM.IEOMApplyModelLoad"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyPartLoadInterfaceName; // "VEK.EOM.IEOMApplyPartLoad"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerModelConstraintEventInterfaceName; // "VEK.EOM.IEOMModelConstraintEvent"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerModelLoadEventInterfaceName; // "VEK.EOM.IEOMModelLoadEvent"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerAppliedCompPartLoadManagerName; // "VEK.EOM.IEOMAppliedCompPartLoadManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyAppRegConstraintManagerName; // "VEK.EOM.IEOMApplyAppRegConstraintManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyAppRegLoadManagerName; // "VEK.EOM.IEOMApplyAppRegLoadManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyAssemblyLoadManagerName; // "VEK.EOM.IEOMApplyAssemblyLoadManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyModelLoadManagerName; // "VEK.EOM.IEOMApplyModelLoadManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerApplyPartLoadManagerName; // "VEK.EOM.IEOMApplyPartLoadManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerModelConstraintEventManagerName; // "VEK.EOM.IEOMModelConstraintEventManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerModelLoadEventManagerName; // "VEK.EOM.IEOMModelLoadEventManager"

} // namespace zel::quill::vocabulary
