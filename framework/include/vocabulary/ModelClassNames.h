#pragma once
// Object-model names of the model classes, for the application's modules.
// Each class has a class name ("Group::Name"), an interface name ("VEK.EOM.IEOM"
// followed by the class's own name) and a manager name (the interface name
// followed by "Manager"), defined in that order: all class names, then the
// interface names, then the manager names. Rows that depart from the rule
// say so. Every constant aliases its UTF-16 literal read-only.
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelCompRepRepositoryClassName; // "Model::CompRepRepository"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelModelClassName; // "Model::Model"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelSystemAttributesClassName; // "Model::SystemAttributes"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelDressupMappingClassName; // "Model::DressupMapping"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelModelMappingClassName; // "Model::ModelMapping"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelMeshAttributeClassName; // "Model::MeshAttribute"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelMeshFeatureTableClassName; // "Model::MeshFeatureTable"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelCompRepRepositoryInterfaceName; // "VEK.EOM.IEOMCompRepRepository"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelModelInterfaceName; // "VEK.EOM.IEOMModel"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelSystemAttributesInterfaceName; // "VEK.EOM.IEOMSystemAttributes"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelDressupMappingInterfaceName; // "VEK.EOM.IEOMDressupMapping"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelModelMappingInterfaceName; // "VEK.EOM.IEOMModelMapping"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelMeshAttributeInterfaceName; // "VEK.EOM.IEOMMeshAttribute"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelMeshFeatureTableInterfaceName; // "VEK.EOM.IEOMMeshFeatureTable"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelCompRepRepositoryManagerName; // "VEK.EOM.IEOMCompRepRepositoryManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelModelManagerName; // "VEK.EOM.IEOMModelManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelSystemAttributesManagerName; // "VEK.EOM.IEOMSystemAttributesManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelDressupMappingManagerName; // "VEK.EOM.IEOMDressupMappingManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelModelMappingManagerName; // "VEK.EOM.IEOMModelMappingManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelMeshAttributeManagerName; // "VEK.EOM.IEOMMeshAttributeManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString modelMeshFeatureTableManagerName; // "VEK.EOM.IEOMMeshFeatureTableManager"

} // namespace zel::quill::vocabulary
