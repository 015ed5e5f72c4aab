#pragma once
// Object-model names of the interaction classes, for the application's modules.
// Each class has a class name ("Group::Name"), an interface name ("VEK.EOM.IEOM"
// followed by the class's own name) and a manager name (the interface name
// followed by "Manager"), defined in that order: all class names, then the
// interface names, then the manager names. Rows that depart from the rule
// say so. Every constant aliases its UTF-16 literal read-only.
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsAutomaticInteractionRepClassName; // "Interactions::AutomaticInteractionRep"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsContactContainerClassName; // "Interactions::ContactContainer"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsContactGroupClassName; // "Interactions::ContactGroup"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsGeomTieClassName; // "Interactions::GeomTie"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsGeomTieConnectorRepClassName; // "Interactions::GeomTieConnectorRep"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsGlueRepClassName; // "Interactions::GlueRep"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsInteractionClassName; // "Interactions::Interaction"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsTieConnectorRepClassName; // "Interactions::TieConnectorRep"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsJointRepClassName; // "Interactions::JointRep"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsDiscreteTieClassName; // "Interactions::DiscreteTie"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsNodeTieClassName; // "Interactions::NodeTie"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsNodeTie2ClassName; // "Interactions::NodeTie2"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsAutomaticInteractionRepInterfaceName; // "VEK.EOM.IEOMAutomaticInteractionRep"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsContactContainerInterfaceName; // "VEK.EOM.IEOMContactContainer"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsContactGroupInterfaceName; // "VEK.EOM.IEOMContactGroup"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsGeomTieInterfaceName; // "VEK.EOM.IEOMGeomTie"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsGeomTieConnectorRepInterfaceName; // "VEK.EOM.IEOMGeomTieConnectorRep"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsGlueRepInterfaceName; // "VEK.EOM.IEOMGlueRep"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsInteractionInterfaceName; // "VEK.EOM.IEOMInteraction"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsTieConnectorRepInterfaceName; // "VEK.EOM.IEOMTieConnectorRep"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsJointRepInterfaceName; // "VEK.EOM.IEOMJointRep"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsDiscreteTieInterfaceName; // "VEK.EOM.IEOMDiscreteTie"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsNodeTieInterfaceName; // "VEK.EOM.IEOMNodeTieOld" (not the rule)
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsNodeTie2InterfaceName; // "VEK.EOM.IEOMNodeTie" (not the rule)

BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsAutomaticInteractionRepManagerName; // "VEK.EOM.IEOMAutomaticInteractionRepManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsContactContainerManagerName; // "VEK.EOM.IEOMContactContainerManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsContactGroupManagerName; // "VEK.EOM.IEOMContactGroupManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsGeomTieManagerName; // "VEK.EOM.IEOMGeomTieManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsGeomTieConnectorRepManagerName; // "VEK.EOM.IEOMGeomTieConnectorRepManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsGlueRepManagerName; // "VEK.EOM.IEOMGlueRepManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsInteractionManagerName; // "VEK.EOM.IEOMInteractionManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsTieConnectorRepManagerName; // "VEK.EOM.IEOMTieConnectorRepManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsJointRepManagerName; // "VEK.EOM.IEOMJointRepManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsDiscreteTieManagerName; // "VEK.EOM.IEOMDiscreteTieManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsNodeTieManagerName; // "VEK.EOM.IEOMNodeTieOldManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString interactionsNodeTie2ManagerName; // "VEK.EOM.IEOMNodeTieManager"

} // namespace zel::quill::vocabulary
