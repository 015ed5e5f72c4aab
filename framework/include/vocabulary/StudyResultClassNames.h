#pragma once
// Object-model names of the result and check classes of studies, for the application's modules.
// Each class has a class name ("Group::Name"), an interface name ("VEK.EOM.IEOM"
// followed by the class's own name) and a manager name (the interface name
// followed by "Manager"), defined in that order: all class names, then the
// interface names, then the manager names. Rows that depart from the rule
// say so. Every constant aliases its UTF-16 literal read-only.
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerGroundCheckClassName; // "StudyManager::GroundCheck"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerMNFExportClassName; // "StudyManager::MNFExport"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultDataSetClassName; // "StudyManager::RawResultDataSet"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultDataSourceClassName; // "StudyManager::RawResultDataSource"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultRequestClassName; // "StudyManager::RawResultRequest"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultRequestsClassName; // "StudyManager::RawResultRequests"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultRequestSelectionClassName; // "StudyManager::RawResultRequestSelection"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultStepValueClassName; // "StudyManager::RawResultStepValue"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerSupportingDataClassName; // "StudyManager::SupportingData"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerTotalLoadClassName; // "StudyManager::TotalLoad"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerTotalMassClassName; // "StudyManager::TotalMass"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerCriticalResponsePointClassName; // "StudyManager::CriticalResponsePoint"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerGroundCheckInterfaceName; // "VEK.EOM.IEOMGroundCheck"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerMNFExportInterfaceName; // "VEK.EOM.IEOMMNFExport"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultDataSetInterfaceName; // "VEK.EOM.IEOMRawResultDataSet"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultDataSourceInterfaceName; // "VEK.EOM.IEOMRawResultDataSource"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultRequestInterfaceName; // "VEK.EOM.IEOMRawResultRequest"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultRequestsInterfaceName; // "VEK.EOM.IEOMRawResultRequests"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultRequestSelectionInterfaceName; // "VEK.EOM.IEOMRawResultRequestSelection"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultStepValueInterfaceName; // "VEK.EOM.IEOMRawResultStepValue"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerSupportingDataInterfaceName; // "VEK.EOM.IEOMSupportingData"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerTotalLoadInterfaceName; // "VEK.EOM.IEOMTotalLoad"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerTotalMassInterfaceName; // "VEK.EOM.IEOMTotalMass"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerCriticalResponsePointInterfaceName; // "VEK.EOM.IEOMCriticalResponsePoint"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerGroundCheckManagerName; // "VEK.EOM.IEOMGroundCheckManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerMNFExportManagerName; // "VEK.EOM.IEOMMNFExportManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultDataSetManagerName; // "VEK.EOM.IEOMRawResultDataSetManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultDataSourceManagerName; // "VEK.EOM.IEOMRawResultDataSourceManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultRequestManagerName; // "VEK.EOM.IEOMRawResultRequestManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultRequestsManagerName; // "VEK.EOM.IEOMRawResultRequestsManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultRequestSelectionManagerName; // "VEK.EOM.IEOMRawResultRequestSelectionManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerRawResultStepValueManagerName; // "VEK.EOM.IEOMRawResultStepValueManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerSupportingDataManagerName; // "VEK.EOM.IEOMSupportingDataManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerTotalLoadManagerName; // "VEK.EOM.IEOMTotalLoadManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerTotalMassManagerName; // "VEK.EOM.IEOMTotalMassManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString studyManagerCriticalResponsePointManagerName; // "VEK.EOM.IEOMCriticalResponsePointManager"

} // namespace zel::quill::vocabulary
