#pragma once
// Object-model names of the region and manufacturing-constraint classes, for the application's modules.
// Each class has a class name ("Group::Name"), an interface name ("VEK.EOM.IEOM"
// followed by the class's own name) and a manager name (the interface name
// followed by "Manager"), defined in that order: all class names, then the
// interface names, then the manager names. Rows that depart from the rule
// say so. Every constant aliases its UTF-16 literal read-only.
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsApplicationRegionClassName; // "Regions::ApplicationRegion"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsModelApplicationRegionClassName; // "Regions::ModelApplicationRegion"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsCommunicatorClassName; // "Regions::Communicator"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsDiscreteRegionClassName; // "Regions::DiscreteRegion"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsPointClassName; // "Regions::Point"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsPlaneClassName; // "Regions::Plane"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsTopologyDesignRegionClassName; // "Regions::TopologyDesignRegion"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsCastingManufConstraintClassName; // "Regions::CastingManufConstraint"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsSymmetryManufConstraintClassName; // "Regions::SymmetryManufConstraint"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsOverhangManufConstraintClassName; // "Regions::OverhangManufConstraint"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsApplicationRegionInterfaceName; // "VEK.EOM.IEOMApplicationRegion"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsModelApplicationRegionInterfaceName; // "VEK.EOM.IEOMModelApplicationRegion"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsCommunicatorInterfaceName; // "VEK.EOM.IEOMCommunicator"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsDiscreteRegionInterfaceName; // "VEK.EOM.IEOMDiscreteRegion"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsPointInterfaceName; // "VEK.EOM.IEOMPoint"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsPlaneInterfaceName; // "VEK.EOM.IEOMPlane"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsTopologyDesignRegionInterfaceName; // "VEK.EOM.IEOMTopologyDesignRegion"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsCastingManufConstraintInterfaceName; // "VEK.EOM.IEOMCastingManufConstraint"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsSymmetryManufConstraintInterfaceName; // "VEK.EOM.IEOMSymmetryManufConstraint"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsOverhangManufConstraintInterfaceName; // "VEK.EOM.IEOMOverhangManufConstraint"

BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsApplicationRegionManagerName; // "VEK.EOM.IEOMApplicationRegionManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsModelApplicationRegionManagerName; // "VEK.EOM.IEOMModelApplicationRegionManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsCommunicatorManagerName; // "VEK.EOM.IEOMCommunicatorManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsDiscreteRegionManagerName; // "VEK.EOM.IEOMDiscreteRegionManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsPointManagerName; // "VEK.EOM.IEOMPointManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsPlaneManagerName; // "VEK.EOM.IEOMPlaneManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsTopologyDesignRegionManagerName; // "VEK.EOM.IEOMTopologyDesignRegionManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsCastingManufConstraintManagerName; // "VEK.EOM.IEOMCastingManufConstraintManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsSymmetryManufConstraintManagerName; // "VEK.EOM.IEOMSymmetryManufConstraintManager"
BASEPLUGINUTILITIES_API extern const icu::UnicodeString regionsOverhangManufConstraintManagerName; // "VEK.EOM.IEOMOverhangManufConstraintManager"

} // namespace zel::quill::vocabulary
