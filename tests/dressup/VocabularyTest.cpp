// The vocabulary constants: each holds its text, and each UnicodeString
// constant reads its literal in place, from the library's read-only image.
#include "ReferenceBalanceTest.h"
#include "vocabulary/InstanceClassNames.h"
#include "vocabulary/ModelClassNames.h"
#include "vocabulary/PartClassNames.h"
#include "vocabulary/AssemblyClassNames.h"
#include "vocabulary/InteractionClassNames.h"
#include "vocabulary/CoordSystemClassNames.h"
#include "vocabulary/LoadEventClassNames.h"
#include "vocabulary/ScenarioClassNames.h"
#include "vocabulary/StudyResultClassNames.h"
#include "vocabulary/RegionClassNames.h"
#include "vocabulary/PersistentTypeNames.h"
#include "vocabulary/TopologyKinds.h"
#include "vocabulary/UnitSystemNames.h"
#include "vocabulary/FrameworkIdentifiers.h"
#include "vocabulary/BasicTypeNames.h"
#include "vocabulary/ApplicationServiceIds.h"
#include "vocabulary/PluginIds.h"
#include "vocabulary/CommandNames.h"
#include "vocabulary/WaitCursorEventNames.h"
#include "vocabulary/MacroHeaderLines.h"
#include "vocabulary/KeysAndSeparators.h"
#include "vocabulary/ColorKeys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace v = zel::quill::vocabulary;

// One row of a table of expected texts: a library constant and what it should say. The row holds
// the constant's address, not a copy, because expectReadOnlyAliases examines where that very
// object keeps its characters. A copied UnicodeString would be another object, possibly with a
// buffer of its own, and would tell nothing about the library's.
struct UnicodeConstant {
    // Taking the address does not read the constant, so filling a table at namespace scope does
    // not depend on whether the library's constants are constructed yet. The tests dereference it
    // later, while they run. It must not be null, since both helpers use it unchecked.
    const icu::UnicodeString* constant;
    // The expected text, zero-terminated, as a literal compiled into this test program. It is a
    // different object from the library's literal even where the characters agree, so the alias
    // check cannot be met by this copy: its mapping carries the program's path, not the library's.
    const char16_t* text;
};

// The counterpart of UnicodeConstant for constants of type std::string. These rows serve a
// comparison of texts and no check of storage, because a std::string owns its characters and
// cannot refer to a literal in place.
struct StringConstant {
    const std::string* constant;
    // Read up to its terminating zero when it is compared. A constant with an embedded zero would
    // therefore be longer than the text seen here and would compare as different.
    const char* text;
};

// Object-model names, header by header: class names, interface names, manager names.
const UnicodeConstant objectModelNames[] = {
    {&v::assemblyInstanceClassName, u"Assembly::Instance"},
    {&v::assemblyInstanceInterfaceName, u"VEK.EOM.IEOMInstance"},
    {&v::assemblyInstanceManagerName, u"VEK.EOM.IEOMInstanceManager"},
    {&v::modelCompRepRepositoryClassName, u"Model::CompRepRepository"},
    {&v::modelModelClassName, u"Model::Model"},
    {&v::modelSystemAttributesClassName, u"Model::SystemAttributes"},
    {&v::modelDressupMappingClassName, u"Model::DressupMapping"},
    {&v::modelModelMappingClassName, u"Model::ModelMapping"},
    {&v::modelMeshAttributeClassName, u"Model::MeshAttribute"},
    {&v::modelMeshFeatureTableClassName, u"Model::MeshFeatureTable"},
    {&v::modelCompRepRepositoryInterfaceName, u"VEK.EOM.IEOMCompRepRepository"},
    {&v::modelModelInterfaceName, u"VEK.EOM.IEOMModel"},
    {&v::modelSystemAttributesInterfaceName, u"VEK.EOM.IEOMSystemAttributes"},
    {&v::modelDressupMappingInterfaceName, u"VEK.EOM.IEOMDressupMapping"},
    {&v::modelModelMappingInterfaceName, u"VEK.EOM.IEOMModelMapping"},
    {&v::modelMeshAttributeInterfaceName, u"VEK.EOM.IEOMMeshAttribute"},
    {&v::modelMeshFeatureTableInterfaceName, u"VEK.EOM.IEOMMeshFeatureTable"},
    {&v::modelCompRepRepositoryManagerName, u"VEK.EOM.IEOMCompRepRepositoryManager"},
    {&v::modelModelManagerName, u"VEK.EOM.IEOMModelManager"},
    {&v::modelSystemAttributesManagerName, u"VEK.EOM.IEOMSystemAttributesManager"},
    {&v::modelDressupMappingManagerName, u"VEK.EOM.IEOMDressupMappingManager"},
    {&v::modelModelMappingManagerName, u"VEK.EOM.IEOMModelMappingManager"},
    {&v::modelMeshAttributeManagerName, u"VEK.EOM.IEOMMeshAttributeManager"},
    {&v::modelMeshFeatureTableManagerName, u"VEK.EOM.IEOMMeshFeatureTableManager"},
    {&v::associationAssociationClassName, u"Association::Association"},
    {&v::partBodyInstanceClassName, u"Part::BodyInstance"},
    {&v::compPartComputationalPartDataClassName, u"CompPart::ComputationalPartData"},
    {&v::compPartComputationalPartRepClassName, u"CompPart::ComputationalPartRep"},
    {&v::partConcentratedPartRepClassName, u"Part::ConcentratedPartRep"},
    {&v::partContinuousMeshClassName, u"Part::ContinuousMesh"},
    {&v::partDiscretizedCurveClassName, u"Part::DiscretizedCurve"},
    {&v::partFEMeshClassName, u"Part::FEMesh"},
    {&v::compPartFEPartRepClassName, u"CompPart::FEPartRep"},
    {&v::partGeomBodyClassName, u"Part::GeomBody"},
    {&v::partGeometryClassName, u"Part::Geometry"},
    {&v::partLayeredPanelClassName, u"Part::LayeredPanel"},
    {&v::partMatAngleDistributionsClassName, u"Part::MatAngleDistributions"},
    {&v::partMatCoordSystemDistributionsClassName, u"Part::MatCoordSystemDistributions"},
    {&v::partMatCoordSystemDistributions2ClassName, u"Part::MatCoordSystemDistributions2"},
    {&v::associationMatOrientationClassName, u"Association::MatOrientation"},
    {&v::partMeshBodyClassName, u"Part::MeshBody"},
    {&v::partMeshPartClassName, u"Part::MeshPart"},
    {&v::partPartClassName, u"Part::Part"},
    {&v::partPlyClassName, u"Part::Ply"},
    {&v::partPointMassInertiaClassName, u"Part::PointMassInertia"},
    {&v::partPointMassInertiaContainerClassName, u"Part::PointMassInertiaContainer"},
    {&v::partVirtualConnectorClassName, u"Part::VirtualConnector"},
    {&v::partFacePairsCollectionClassName, u"Part::FacePairsCollection"},
    {&v::partInstrumentationContainerClassName, u"Part::InstrumentationContainer"},
    {&v::partInterfacePointClassName, u"Part::InterfacePoint"},
    {&v::partInterfacePointContainerClassName, u"Part::InterfacePointContainer"},
    {&v::partNonStructuralMassContainerClassName, u"Part::NonStructuralMassContainer"},
    {&v::associationAssociationInterfaceName, u"VEK.EOM.IEOMAssociation"},
    {&v::partBodyInstanceInterfaceName, u"VEK.EOM.IEOMBodyInstance"},
    {&v::compPartComputationalPartDataInterfaceName, u"VEK.EOM.IEOMComputationalPartData"},
    {&v::compPartComputationalPartRepInterfaceName, u"VEK.EOM.IEOMComputationalPartRep"},
    {&v::partConcentratedPartRepInterfaceName, u"VEK.EOM.IEOMConcentratedPartRep"},
    {&v::partContinuousMeshInterfaceName, u"VEK.EOM.IEOMContinuousMesh"},
    {&v::partDiscretizedCurveInterfaceName, u"VEK.EOM.IEOMDiscretizedCurve"},
    {&v::partFEMeshInterfaceName, u"VEK.EOM.IEOMFEMesh"},
    {&v::compPartFEPartRepInterfaceName, u"VEK.EOM.IEOMFEPartRep"},
    {&v::partGeomBodyInterfaceName, u"VEK.EOM.IEOMGeomBody"},
    {&v::partGeometryInterfaceName, u"VEK.EOM.IEOMGeometry"},
    {&v::partLayeredPanelInterfaceName, u"VEK.EOM.IEOMLayeredPanel"},
    {&v::partMatAngleDistributionsInterfaceName, u"VEK.EOM.IEOMMatAngleDistributions"},
    {&v::partMatCoordSystemDistributionsInterfaceName, u"VEK.EOM.IEOMMatCoordSystemDistributions"},
    {&v::associationMatOrientationInterfaceName, u"VEK.EOM.IEOMMatOrientation"},
    {&v::partMeshBodyInterfaceName, u"VEK.EOM.IEOMMeshBody"},
    {&v::partMeshPartInterfaceName, u"VEK.EOM.IEOMMeshPart"},
    {&v::partPartInterfaceName, u"VEK.EOM.IEOMPart"},
    {&v::partPlyInterfaceName, u"VEK.EOM.IEOMPly"},
    {&v::partPointMassInertiaInterfaceName, u"VEK.EOM.IEOMPointMassInertia"},
    {&v::partPointMassInertiaContainerInterfaceName, u"VEK.EOM.IEOMPointMassInertiaContainer"},
    {&v::partVirtualConnectorInterfaceName, u"VEK.EOM.IEOMVirtualConnector"},
    {&v::partFacePairsCollectionInterfaceName, u"VEK.EOM.IEOMFacePairsCollection"},
    {&v::partInstrumentationContainerInterfaceName, u"VEK.EOM.IEOMInstrumentationContainer"},
    {&v::partInterfacePointInterfaceName, u"VEK.EOM.IEOMInterfacePoint"},
    {&v::partInterfacePointContainerInterfaceName, u"VEK.EOM.IEOMInterfacePointContainer"},
    {&v::partNonStructuralMassContainerInterfaceName, u"VEK.EOM.IEOMNonStructuralMassContainer"},
    {&v::associationAssociationManagerName, u"VEK.EOM.IEOMAssociationManager"},
    {&v::partBodyInstanceManagerName, u"VEK.EOM.IEOMBodyInstanceManager"},
    {&v::compPartComputationalPartDataManagerName, u"VEK.EOM.IEOMComputationalPartDataManager"},
    {&v::compPartComputationalPartRepManagerName, u"VEK.EOM.IEOMComputationalPartRepManager"},
    {&v::partConcentratedPartRepManagerName, u"VEK.EOM.IEOMConcentratedPartRepManager"},
    {&v::partContinuousMeshManagerName, u"VEK.EOM.IEOMContinuousMeshManager"},
    {&v::partDiscretizedCurveManagerName, u"VEK.EOM.IEOMDiscretizedCurveManager"},
    {&v::partFEMeshManagerName, u"VEK.EOM.IEOMFEMeshManager"},
    {&v::compPartFEPartRepManagerName, u"VEK.EOM.IEOMFEPartRepManager"},
    {&v::partGeomBodyManagerName, u"VEK.EOM.IEOMGeomBodyManager"},
    {&v::partGeometryManagerName, u"VEK.EOM.IEOMGeometryManager"},
    {&v::partLayeredPanelManagerName, u"VEK.EOM.IEOMLayeredPanelManager"},
    {&v::partMatAngleDistributionsManagerName, u"VEK.EOM.IEOMMatAngleDistributionsManager"},
    {&v::partMatCoordSystemDistributionsManagerName, u"VEK.EOM.IEOMMatCoordSystemDistributionsManager"},
    {&v::associationMatOrientationManagerName, u"VEK.EOM.IEOMMatOrientationManager"},
    {&v::partMeshBodyManagerName, u"VEK.EOM.IEOMMeshBodyManager"},
    {&v::partMeshPartManagerName, u"VEK.EOM.IEOMMeshPartManager"},
    {&v::partPartManagerName, u"VEK.EOM.IEOMPartManager"},
    {&v::partPlyManagerName, u"VEK.EOM.IEOMPlyManager"},
    {&v::partPointMassInertiaManagerName, u"VEK.EOM.IEOMPointMassInertiaManager"},
    {&v::partPointMassInertiaContainerManagerName, u"VEK.EOM.IEOMPointMassInertiaContainerManager"},
    {&v::partVirtualConnectorManagerName, u"VEK.EOM.IEOMVirtualConnectorManager"},
    {&v::partFacePairsCollectionManagerName, u"VEK.EOM.IEOMFacePairsCollectionManager"},
    {&v::partInstrumentationContainerManagerName, u"VEK.EOM.IEOMInstrumentationContainerManager"},
    {&v::partInterfacePointManagerName, u"VEK.EOM.IEOMInterfacePointManager"},
    {&v::partInterfacePointContainerManagerName, u"VEK.EOM.IEOMInterfacePointContainerManager"},
    {&v::partNonStructuralMassContainerManagerName, u"VEK.EOM.IEOMNonStructuralMassContainerManager"},
    {&v::assemblyAssemblyClassName, u"Assembly::Assembly"},
    {&v::assemblyAssemblyRepClassName, u"Assembly::AssemblyRep"},
    {&v::compPartComputationalAssemblyDataClassName, u"CompPart::ComputationalAssemblyData"},
    {&v::compPartComputationalAssemblyRepClassName, u"CompPart::ComputationalAssemblyRep"},
    {&v::assemblyAssemblyInterfaceName, u"VEK.EOM.IEOMAssembly"},
    {&v::assemblyAssemblyRepInterfaceName, u"VEK.EOM.IEOMAssemblyRep"},
    {&v::compPartComputationalAssemblyDataInterfaceName, u"VEK.EOM.IEOMComputationalAssemblyData"},
    {&v::compPartComputationalAssemblyRepInterfaceName, u"VEK.EOM.IEOMComputationalAssemblyRep"},
    {&v::assemblyAssemblyManagerName, u"VEK.EOM.IEOMAssemblyManager"},
    {&v::assemblyAssemblyRepManagerName, u"VEK.EOM.IEOMAssemblyRepManager"},
    {&v::compPartComputationalAssemblyDataManagerName, u"VEK.EOM.IEOMComputationalAssemblyDataManager"},
    {&v::compPartComputationalAssemblyRepManagerName, u"VEK.EOM.IEOMComputationalAssemblyRepManager"},
    {&v::interactionsAutomaticInteractionRepClassName, u"Interactions::AutomaticInteractionRep"},
    {&v::interactionsContactContainerClassName, u"Interactions::ContactContainer"},
    {&v::interactionsContactGroupClassName, u"Interactions::ContactGroup"},
    {&v::interactionsGeomTieClassName, u"Interactions::GeomTie"},
    {&v::interactionsGeomTieConnectorRepClassName, u"Interactions::GeomTieConnectorRep"},
    {&v::interactionsGlueRepClassName, u"Interactions::GlueRep"},
    {&v::interactionsInteractionClassName, u"Interactions::Interaction"},
    {&v::interactionsTieConnectorRepClassName, u"Interactions::TieConnectorRep"},
    {&v::interactionsJointRepClassName, u"Interactions::JointRep"},
    {&v::interactionsDiscreteTieClassName, u"Interactions::DiscreteTie"},
    {&v::interactionsNodeTieClassName, u"Interactions::NodeTie"},
    {&v::interactionsNodeTie2ClassName, u"Interactions::NodeTie2"},
    {&v::interactionsAutomaticInteractionRepInterfaceName, u"VEK.EOM.IEOMAutomaticInteractionRep"},
    {&v::interactionsContactContainerInterfaceName, u"VEK.EOM.IEOMContactContainer"},
    {&v::interactionsContactGroupInterfaceName, u"VEK.EOM.IEOMContactGroup"},
    {&v::interactionsGeomTieInterfaceName, u"VEK.EOM.IEOMGeomTie"},
    {&v::interactionsGeomTieConnectorRepInterfaceName, u"VEK.EOM.IEOMGeomTieConnectorRep"},
    {&v::interactionsGlueRepInterfaceName, u"VEK.EOM.IEOMGlueRep"},
    {&v::interactionsInteractionInterfaceName, u"VEK.EOM.IEOMInteraction"},
    {&v::interactionsTieConnectorRepInterfaceName, u"VEK.EOM.IEOMTieConnectorRep"},
    {&v::interactionsJointRepInterfaceName, u"VEK.EOM.IEOMJointRep"},
    {&v::interactionsDiscreteTieInterfaceName, u"VEK.EOM.IEOMDiscreteTie"},
    {&v::interactionsNodeTieInterfaceName, u"VEK.EOM.IEOMNodeTieOld"},
    {&v::interactionsNodeTie2InterfaceName, u"VEK.EOM.IEOMNodeTie"},
    {&v::interactionsAutomaticInteractionRepManagerName, u"VEK.EOM.IEOMAutomaticInteractionRepManager"},
    {&v::interactionsContactContainerManagerName, u"VEK.EOM.IEOMContactContainerManager"},
    {&v::interactionsContactGroupManagerName, u"VEK.EOM.IEOMContactGroupManager"},
    {&v::interactionsGeomTieManagerName, u"VEK.EOM.IEOMGeomTieManager"},
    {&v::interactionsGeomTieConnectorRepManagerName, u"VEK.EOM.IEOMGeomTieConnectorRepManager"},
    {&v::interactionsGlueRepManagerName, u"VEK.EOM.IEOMGlueRepManager"},
    {&v::interactionsInteractionManagerName, u"VEK.EOM.IEOMInteractionManager"},
    {&v::interactionsTieConnectorRepManagerName, u"VEK.EOM.IEOMTieConnectorRepManager"},
    {&v::interactionsJointRepManagerName, u"VEK.EOM.IEOMJointRepManager"},
    {&v::interactionsDiscreteTieManagerName, u"VEK.EOM.IEOMDiscreteTieManager"},
    {&v::interactionsNodeTieManagerName, u"VEK.EOM.IEOMNodeTieOldManager"},
    {&v::interactionsNodeTie2ManagerName, u"VEK.EOM.IEOMNodeTieManager"},
    {&v::modelCoordSystemClassName, u"Model::CoordSystem"},
    {&v::modelCoordSystemInterfaceName, u"VEK.EOM.IEOMCoordSystem"},
    {&v::modelCoordSystemManagerName, u"VEK.EOM.IEOMCoordSystemManager"},
    {&v::studyManagerAppliedCompPartLoadClassName, u"StudyManager::AppliedCompPartLoad"},
    {&v::studyManagerApplyAppRegConstraintClassName, u"StudyManager::ApplyAppRegConstraint"},
    {&v::studyManagerApplyAppRegLoadClassName, u"StudyManager::ApplyAppRegLoad"},
    {&v::studyManagerApplyAssemblyLoadClassName, u"StudyManager::ApplyAssemblyLoad"},
    {&v::studyManagerApplyModelLoadClassName, u"StudyManager::ApplyModelLoad"},
    {&v::studyManagerApplyPartLoadClassName, u"StudyManager::ApplyPartLoad"},
    {&v::studyManagerModelConstraintEventClassName, u"StudyManager::ModelConstraintEvent"},
    {&v::studyManagerModelLoadEventClassName, u"StudyManager::ModelLoadEvent"},
    {&v::studyManagerAppliedCompPartLoadInterfaceName, u"VEK.EOM.IEOMAppliedCompPartLoad"},
    {&v::studyManagerApplyAppRegConstraintInterfaceName, u"VEK.EOM.IEOMApplyAppRegConstraint"},
    {&v::studyManagerApplyAppRegLoadInterfaceName, u"VEK.EOM.IEOMApplyAppRegLoad"},
    {&v::studyManagerApplyAssemblyLoadInterfaceName, u"VEK.EOM.IEOMApplyAssemblyLoad"},
    {&v::studyManagerApplyModelLoadInterfaceName, u"VEK.EOM.IEOMApplyModelLoad"},
    {&v::studyManagerApplyPartLoadInterfaceName, u"VEK.EOM.IEOMApplyPartLoad"},
    {&v::studyManagerModelConstraintEventInterfaceName, u"VEK.EOM.IEOMModelConstraintEvent"},
    {&v::studyManagerModelLoadEventInterfaceName, u"VEK.EOM.IEOMModelLoadEvent"},
    {&v::studyManagerAppliedCompPartLoadManagerName, u"VEK.EOM.IEOMAppliedCompPartLoadManager"},
    {&v::studyManagerApplyAppRegConstraintManagerName, u"VEK.EOM.IEOMApplyAppRegConstraintManager"},
    {&v::studyManagerApplyAppRegLoadManagerName, u"VEK.EOM.IEOMApplyAppRegLoadManager"},
    {&v::studyManagerApplyAssemblyLoadManagerName, u"VEK.EOM.IEOMApplyAssemblyLoadManager"},
    {&v::studyManagerApplyModelLoadManagerName, u"VEK.EOM.IEOMApplyModelLoadManager"},
    {&v::studyManagerApplyPartLoadManagerName, u"VEK.EOM.IEOMApplyPartLoadManager"},
    {&v::studyManagerModelConstraintEventManagerName, u"VEK.EOM.IEOMModelConstraintEventManager"},
    {&v::studyManagerModelLoadEventManagerName, u"VEK.EOM.IEOMModelLoadEventManager"},
    {&v::studyManagerBucklingScenarioClassName, u"StudyManager::BucklingScenario"},
    {&v::studyManagerBucklingSimulationSettingsClassName, u"StudyManager::BucklingSimulationSettings"},
    {&v::studyManagerCompPartScenarioClassName, u"StudyManager::CompPartScenario"},
    {&v::studyManagerCompPartSimulationSettingsClassName, u"StudyManager::CompPartSimulationSettings"},
    {&v::studyManagerDampingTableClassName, u"StudyManager::DampingTable"},
    {&v::studyManagerDynamicScenarioClassName, u"StudyManager::DynamicScenario"},
    {&v::studyManagerFrequencyResponseScenarioClassName, u"StudyManager::FrequencyResponseScenario"},
    {&v::studyManagerFrequencyResponseSimulationSettingsClassName,
     u"StudyManager::FrequencyResponseSimulationSettings"},
    {&v::studyManagerGlobalStructuralDampingClassName, u"StudyManager::GlobalStructuralDamping"},
    {&v::studyManagerLinearStaticsScenarioClassName, u"StudyManager::LinearStaticsScenario"},
    {&v::studyManagerLinearStaticsSimulationSettingsClassName, u"StudyManager::LinearStaticsSimulationSettings"},
    {&v::studyManagerModesScenarioClassName, u"StudyManager::ModesScenario"},
    {&v::studyManagerModesSimulationSettingsClassName, u"StudyManager::ModesSimulationSettings"},
    {&v::studyManagerRunOrvoScenarioClassName, u"StudyManager::RunOrvoScenario"},
    {&v::studyManagerRunOrvoSimulationSettingsClassName, u"StudyManager::RunOrvoSimulationSettings"},
    {&v::studyManagerSequentialScenariosClassName, u"StudyManager::SequentialScenarios"},
    {&v::studyManagerSimulationPartRepClassName, u"StudyManager::SimulationPartRep"},
    {&v::studyManagerSimulationStatusClassName, u"StudyManager::SimulationStatus"},
    {&v::studyManagerSolutionFrequenciesClassName, u"StudyManager::SolutionFrequencies"},
    {&v::studyManagerSpfSolverScenarioClassName, u"StudyManager::SpfSolverScenario"},
    {&v::studyManagerSpfSolverSimulationSettingsClassName, u"StudyManager::SpfSolverSimulationSettings"},
    {&v::studyManagerTransientResponseScenarioClassName, u"StudyManager::TransientResponseScenario"},
    {&v::studyManagerTransientResponseSimulationSettingsClassName,
     u"StudyManager::TransientResponseSimulationSettings"},
    {&v::studyManagerValidationScenarioClassName, u"StudyManager::ValidationScenario"},
    {&v::studyManagerValidationSimulationSettingsClassName, u"StudyManager::ValidationSimulationSettings"},
    {&v::studyManagerValidationStudyClassName, u"StudyManager::ValidationStudy"},
    {&v::studyManagerTopologyOptimizationScenarioClassName, u"StudyManager::TopologyOptimizationScenario"},
    {&v::studyManagerTopologyOptimizationSimulationSettingsClassName,
     u"StudyManager::TopologyOptimizationSimulationSettings"},
    {&v::studyManagerOptimizationProblemStatementClassName, u"StudyManager::OptimizationProblemStatement"},
    {&v::studyManagerOptimizationStudyClassName, u"StudyManager::OptimizationStudy"},
    {&v::studyManagerClearanceScenarioClassName, u"StudyManager::ClearanceScenario"},
    {&v::studyManagerOptimizationResponseClassName, u"StudyManager::OptimizationResponse"},
    {&v::studyManagerOptimizationObjectiveClassName, u"StudyManager::OptimizationObjective"},
    {&v::studyManagerOptimizationConstraintClassName, u"StudyManager::OptimizationConstraint"},
    {&v::studyManagerOptimizationTargetClassName, u"StudyManager::OptimizationTarget"},
    {&v::studyManagerDesignLoadEnvironmentClassName, u"StudyManager::DesignLoadEnvironment"},
    {&v::studyManagerInteroptDataClassName, u"StudyManager::InteroptData"},
    {&v::studyManagerDirectTextInputClassName, u"StudyManager::DirectTextInput"},
    {&v::studyManagerBucklingScenarioInterfaceName, u"VEK.EOM.IEOMBucklingScenario"},
    {&v::studyManagerBucklingSimulationSettingsInterfaceName, u"VEK.EOM.IEOMBucklingSimulationSettings"},
    {&v::studyManagerCompPartScenarioInterfaceName, u"VEK.EOM.IEOMCompPartScenario"},
    {&v::studyManagerCompPartSimulationSettingsInterfaceName, u"VEK.EOM.IEOMCompPartSimulationSettings"},
    {&v::studyManagerDampingTableInterfaceName, u"VEK.EOM.IEOMDampingTable"},
    {&v::studyManagerDynamicScenarioInterfaceName, u"VEK.EOM.IEOMDynamicScenario"},
    {&v::studyManagerFrequencyResponseScenarioInterfaceName, u"VEK.EOM.IEOMFrequencyResponseScenario"},
    {&v::studyManagerFrequencyResponseSimulationSettingsInterfaceName,
     u"VEK.EOM.IEOMFrequencyResponseSimulationSettings"},
    {&v::studyManagerGlobalStructuralDampingInterfaceName, u"VEK.EOM.IEOMGlobalStructuralDamping"},
    {&v::studyManagerLinearStaticsScenarioInterfaceName, u"VEK.EOM.IEOMLinearStaticsScenario"},
    {&v::studyManagerLinearStaticsSimulationSettingsInterfaceName, u"VEK.EOM.IEOMLinearStaticsSimulationSettings"},
    {&v::studyManagerModesScenarioInterfaceName, u"VEK.EOM.IEOMModesScenario"},
    {&v::studyManagerModesSimulationSettingsInterfaceName, u"VEK.EOM.IEOMModesSimulationSettings"},
    {&v::studyManagerRunOrvoScenarioInterfaceName, u"VEK.EOM.IEOMRunOrvoScenario"},
    {&v::studyManagerRunOrvoSimulationSettingsInterfaceName, u"VEK.EOM.IEOMRunOrvoSimulationSettings"},
    {&v::studyManagerSequentialScenariosInterfaceName, u"VEK.EOM.IEOMSequentialScenarios"},
    {&v::studyManagerSimulationPartRepInterfaceName, u"VEK.EOM.IEOMSimulationPartRep"},
    {&v::studyManagerSimulationStatusInterfaceName, u"VEK.EOM.IEOMSimulationStatus"},
    {&v::studyManagerSolutionFrequenciesInterfaceName, u"VEK.EOM.IEOMSolutionFrequencies"},
    {&v::studyManagerSpfSolverScenarioInterfaceName, u"VEK.EOM.IEOMSpfSolverScenario"},
    {&v::studyManagerSpfSolverSimulationSettingsInterfaceName, u"VEK.EOM.IEOMSpfSolverSimulationSettings"},
    {&v::studyManagerTransientResponseScenarioInterfaceName, u"VEK.EOM.IEOMTransientResponseScenario"},
    {&v::studyManagerTransientResponseSimulationSettingsInterfaceName,
     u"VEK.EOM.IEOMTransientResponseSimulationSettings"},
    {&v::studyManagerValidationScenarioInterfaceName, u"VEK.EOM.IEOMValidationScenario"},
    {&v::studyManagerValidationSimulationSettingsInterfaceName, u"VEK.EOM.IEOMValidationSimulationSettings"},
    {&v::studyManagerValidationStudyInterfaceName, u"VEK.EOM.IEOMValidationStudy"},
    {&v::studyManagerTopologyOptimizationScenarioInterfaceName, u"VEK.EOM.IEOMTopologyOptimizationScenario"},
    {&v::studyManagerTopologyOptimizationSimulationSettingsInterfaceName,
     u"VEK.EOM.IEOMTopologyOptimizationSimulationSettings"},
    {&v::studyManagerOptimizationProblemStatementInterfaceName, u"VEK.EOM.IEOMOptimizationProblemStatement"},
    {&v::studyManagerOptimizationStudyInterfaceName, u"VEK.EOM.IEOMOptimizationStudy"},
    {&v::studyManagerClearanceScenarioInterfaceName, u"VEK.EOM.IEOMClearanceScenario"},
    {&v::studyManagerOptimizationResponseInterfaceName, u"VEK.EOM.IEOMOptimizationResponse"},
    {&v::studyManagerOptimizationObjectiveInterfaceName, u"VEK.EOM.IEOMOptimizationObjective"},
    {&v::studyManagerOptimizationConstraintInterfaceName, u"VEK.EOM.IEOMOptimizationConstraint"},
    {&v::studyManagerOptimizationTargetInterfaceName, u"VEK.EOM.IEOMOptimizationTarget"},
    {&v::studyManagerDesignLoadEnvironmentInterfaceName, u"VEK.EOM.IEOMDesignLoadEnvironment"},
    {&v::studyManagerInteroptDataInterfaceName, u"VEK.EOM.IEOMInteroptData"},
    {&v::studyManagerDirectTextInputInterfaceName, u"VEK.EOM.IEOMDirectTextInput"},
    {&v::studyManagerBucklingScenarioManagerName, u"VEK.EOM.IEOMBucklingScenarioManager"},
    {&v::studyManagerBucklingSimulationSettingsManagerName, u"VEK.EOM.IEOMBucklingSimulationSettingsManager"},
    {&v::studyManagerCompPartScenarioManagerName, u"VEK.EOM.IEOMCompPartScenarioManager"},
    {&v::studyManagerCompPartSimulationSettingsManagerName, u"VEK.EOM.IEOMCompPartSimulationSettingsManager"},
    {&v::studyManagerDampingTableManagerName, u"VEK.EOM.IEOMDampingTableManager"},
    {&v::studyManagerDynamicScenarioManagerName, u"VEK.EOM.IEOMDynamicScenarioManager"},
    {&v::studyManagerFrequencyResponseScenarioManagerName, u"VEK.EOM.IEOMFrequencyResponseScenarioManager"},
    {&v::studyManagerFrequencyResponseSimulationSettingsManagerName,
     u"VEK.EOM.IEOMFrequencyResponseSimulationSettingsManager"},
    {&v::studyManagerGlobalStructuralDampingManagerName, u"VEK.EOM.IEOMGlobalStructuralDampingManager"},
    {&v::studyManagerLinearStaticsScenarioManagerName, u"VEK.EOM.IEOMLinearStaticsScenarioManager"},
    {&v::studyManagerLinearStaticsSimulationSettingsManagerName, u"VEK.EOM.IEOMLinearStaticsSimulationSettingsManager"},
    {&v::studyManagerModesScenarioManagerName, u"VEK.EOM.IEOMModesScenarioManager"},
    {&v::studyManagerModesSimulationSettingsManagerName, u"VEK.EOM.IEOMModesSimulationSettingsManager"},
    {&v::studyManagerRunOrvoScenarioManagerName, u"VEK.EOM.IEOMRunOrvoScenarioManager"},
    {&v::studyManagerRunOrvoSimulationSettingsManagerName, u"VEK.EOM.IEOMRunOrvoSimulationSettingsManager"},
    {&v::studyManagerSequentialScenariosManagerName, u"VEK.EOM.IEOMSequentialScenariosManager"},
    {&v::studyManagerSimulationPartRepManagerName, u"VEK.EOM.IEOMSimulationPartRepManager"},
    {&v::studyManagerSimulationStatusManagerName, u"VEK.EOM.IEOMSimulationStatusManager"},
    {&v::studyManagerSolutionFrequenciesManagerName, u"VEK.EOM.IEOMSolutionFrequenciesManager"},
    {&v::studyManagerSpfSolverScenarioManagerName, u"VEK.EOM.IEOMSpfSolverScenarioManager"},
    {&v::studyManagerSpfSolverSimulationSettingsManagerName, u"VEK.EOM.IEOMSpfSolverSimulationSettingsManager"},
    {&v::studyManagerTransientResponseScenarioManagerName, u"VEK.EOM.IEOMTransientResponseScenarioManager"},
    {&v::studyManagerTransientResponseSimulationSettingsManagerName,
     u"VEK.EOM.IEOMTransientResponseSimulationSettingsManager"},
    {&v::studyManagerValidationScenarioManagerName, u"VEK.EOM.IEOMValidationScenarioManager"},
    {&v::studyManagerValidationSimulationSettingsManagerName, u"VEK.EOM.IEOMValidationSimulationSettingsManager"},
    {&v::studyManagerValidationStudyManagerName, u"VEK.EOM.IEOMValidationStudyManager"},
    {&v::studyManagerTopologyOptimizationScenarioManagerName, u"VEK.EOM.IEOMTopologyOptimizationScenarioManager"},
    {&v::studyManagerTopologyOptimizationSimulationSettingsManagerName,
     u"VEK.EOM.IEOMTopologyOptimizationSimulationSettingsManager"},
    {&v::studyManagerOptimizationProblemStatementManagerName, u"VEK.EOM.IEOMOptimizationProblemStatementManager"},
    {&v::studyManagerOptimizationStudyManagerName, u"VEK.EOM.IEOMOptimizationStudyManager"},
    {&v::studyManagerClearanceScenarioManagerName, u"VEK.EOM.IEOMClearanceScenarioManager"},
    {&v::studyManagerOptimizationResponseManagerName, u"VEK.EOM.IEOMOptimizationResponseManager"},
    {&v::studyManagerOptimizationObjectiveManagerName, u"VEK.EOM.IEOMOptimizationObjectiveManager"},
    {&v::studyManagerOptimizationConstraintManagerName, u"VEK.EOM.IEOMOptimizationConstraintManager"},
    {&v::studyManagerOptimizationTargetManagerName, u"VEK.EOM.IEOMOptimizationTargetManager"},
    {&v::studyManagerDesignLoadEnvironmentManagerName, u"VEK.EOM.IEOMDesignLoadEnvironmentManager"},
    {&v::studyManagerInteroptDataManagerName, u"VEK.EOM.IEOMInteroptDataManager"},
    {&v::studyManagerDirectTextInputManagerName, u"VEK.EOM.IEOMDirectTextInputManager"},
    {&v::studyManagerGroundCheckClassName, u"StudyManager::GroundCheck"},
    {&v::studyManagerMNFExportClassName, u"StudyManager::MNFExport"},
    {&v::studyManagerRawResultDataSetClassName, u"StudyManager::RawResultDataSet"},
    {&v::studyManagerRawResultDataSourceClassName, u"StudyManager::RawResultDataSource"},
    {&v::studyManagerRawResultRequestClassName, u"StudyManager::RawResultRequest"},
    {&v::studyManagerRawResultRequestsClassName, u"StudyManager::RawResultRequests"},
    {&v::studyManagerRawResultRequestSelectionClassName, u"StudyManager::RawResultRequestSelection"},
    {&v::studyManagerRawResultStepValueClassName, u"StudyManager::RawResultStepValue"},
    {&v::studyManagerSupportingDataClassName, u"StudyManager::SupportingData"},
    {&v::studyManagerTotalLoadClassName, u"StudyManager::TotalLoad"},
    {&v::studyManagerTotalMassClassName, u"StudyManager::TotalMass"},
    {&v::studyManagerCriticalResponsePointClassName, u"StudyManager::CriticalResponsePoint"},
    {&v::studyManagerGroundCheckInterfaceName, u"VEK.EOM.IEOMGroundCheck"},
    {&v::studyManagerMNFExportInterfaceName, u"VEK.EOM.IEOMMNFExport"},
    {&v::studyManagerRawResultDataSetInterfaceName, u"VEK.EOM.IEOMRawResultDataSet"},
    {&v::studyManagerRawResultDataSourceInterfaceName, u"VEK.EOM.IEOMRawResultDataSource"},
    {&v::studyManagerRawResultRequestInterfaceName, u"VEK.EOM.IEOMRawResultRequest"},
    {&v::studyManagerRawResultRequestsInterfaceName, u"VEK.EOM.IEOMRawResultRequests"},
    {&v::studyManagerRawResultRequestSelectionInterfaceName, u"VEK.EOM.IEOMRawResultRequestSelection"},
    {&v::studyManagerRawResultStepValueInterfaceName, u"VEK.EOM.IEOMRawResultStepValue"},
    {&v::studyManagerSupportingDataInterfaceName, u"VEK.EOM.IEOMSupportingData"},
    {&v::studyManagerTotalLoadInterfaceName, u"VEK.EOM.IEOMTotalLoad"},
    {&v::studyManagerTotalMassInterfaceName, u"VEK.EOM.IEOMTotalMass"},
    {&v::studyManagerCriticalResponsePointInterfaceName, u"VEK.EOM.IEOMCriticalResponsePoint"},
    {&v::studyManagerGroundCheckManagerName, u"VEK.EOM.IEOMGroundCheckManager"},
    {&v::studyManagerMNFExportManagerName, u"VEK.EOM.IEOMMNFExportManager"},
    {&v::studyManagerRawResultDataSetManagerName, u"VEK.EOM.IEOMRawResultDataSetManager"},
    {&v::studyManagerRawResultDataSourceManagerName, u"VEK.EOM.IEOMRawResultDataSourceManager"},
    {&v::studyManagerRawResultRequestManagerName, u"VEK.EOM.IEOMRawResultRequestManager"},
    {&v::studyManagerRawResultRequestsManagerName, u"VEK.EOM.IEOMRawResultRequestsManager"},
    {&v::studyManagerRawResultRequestSelectionManagerName, u"VEK.EOM.IEOMRawResultRequestSelectionManager"},
    {&v::studyManagerRawResultStepValueManagerName, u"VEK.EOM.IEOMRawResultStepValueManager"},
    {&v::studyManagerSupportingDataManagerName, u"VEK.EOM.IEOMSupportingDataManager"},
    {&v::studyManagerTotalLoadManagerName, u"VEK.EOM.IEOMTotalLoadManager"},
    {&v::studyManagerTotalMassManagerName, u"VEK.EOM.IEOMTotalMassManager"},
    {&v::studyManagerCriticalResponsePointManagerName, u"VEK.EOM.IEOMCriticalResponsePointManager"},
    {&v::regionsApplicationRegionClassName, u"Regions::ApplicationRegion"},
    {&v::regionsModelApplicationRegionClassName, u"Regions::ModelApplicationRegion"},
    {&v::regionsCommunicatorClassName, u"Regions::Communicator"},
    {&v::regionsDiscreteRegionClassName, u"Regions::DiscreteRegion"},
    {&v::regionsPointClassName, u"Regions::Point"},
    {&v::regionsPlaneClassName, u"Regions::Plane"},
    {&v::regionsTopologyDesignRegionClassName, u"Regions::TopologyDesignRegion"},
    {&v::regionsCastingManufConstraintClassName, u"Regions::CastingManufConstraint"},
    {&v::regionsSymmetryManufConstraintClassName, u"Regions::SymmetryManufConstraint"},
    {&v::regionsOverhangManufConstraintClassName, u"Regions::OverhangManufConstraint"},
    {&v::regionsApplicationRegionInterfaceName, u"VEK.EOM.IEOMApplicationRegion"},
    {&v::regionsModelApplicationRegionInterfaceName, u"VEK.EOM.IEOMModelApplicationRegion"},
    {&v::regionsCommunicatorInterfaceName, u"VEK.EOM.IEOMCommunicator"},
    {&v::regionsDiscreteRegionInterfaceName, u"VEK.EOM.IEOMDiscreteRegion"},
    {&v::regionsPointInterfaceName, u"VEK.EOM.IEOMPoint"},
    {&v::regionsPlaneInterfaceName, u"VEK.EOM.IEOMPlane"},
    {&v::regionsTopologyDesignRegionInterfaceName, u"VEK.EOM.IEOMTopologyDesignRegion"},
    {&v::regionsCastingManufConstraintInterfaceName, u"VEK.EOM.IEOMCastingManufConstraint"},
    {&v::regionsSymmetryManufConstraintInterfaceName, u"VEK.EOM.IEOMSymmetryManufConstraint"},
    {&v::regionsOverhangManufConstraintInterfaceName, u"VEK.EOM.IEOMOverhangManufConstraint"},
    {&v::regionsApplicationRegionManagerName, u"VEK.EOM.IEOMApplicationRegionManager"},
    {&v::regionsModelApplicationRegionManagerName, u"VEK.EOM.IEOMModelApplicationRegionManager"},
    {&v::regionsCommunicatorManagerName, u"VEK.EOM.IEOMCommunicatorManager"},
    {&v::regionsDiscreteRegionManagerName, u"VEK.EOM.IEOMDiscreteRegionManager"},
    {&v::regionsPointManagerName, u"VEK.EOM.IEOMPointManager"},
    {&v::regionsPlaneManagerName, u"VEK.EOM.IEOMPlaneManager"},
    {&v::regionsTopologyDesignRegionManagerName, u"VEK.EOM.IEOMTopologyDesignRegionManager"},
    {&v::regionsCastingManufConstraintManagerName, u"VEK.EOM.IEOMCastingManufConstraintManager"},
    {&v::regionsSymmetryManufConstraintManagerName, u"VEK.EOM.IEOMSymmetryManufConstraintManager"},
    {&v::regionsOverhangManufConstraintManagerName, u"VEK.EOM.IEOMOverhangManufConstraintManager"},
};

// Names that start with "Simulation."; those of the constants prefixed fem go one level deeper, as
// in "Simulation.FEM.Node". The table's size is deduced by the helper templates, so a new row is
// covered by both the text test and the alias test without further edits. A constant that has no
// row is not checked by either.
const UnicodeConstant persistentTypeNames[] = {
    {&v::assemblyInstancePersistentTypeName, u"Simulation.AssemblyInstance"},
    {&v::partInstancePersistentTypeName, u"Simulation.PartInstance"},
    {&v::projectPersistentTypeName, u"Simulation.Project"},
    {&v::modelPersistentTypeName, u"Simulation.Model"},
    {&v::assemblyPersistentTypeName, u"Simulation.Assembly"},
    {&v::assemblyRepPersistentTypeName, u"Simulation.AssemblyRep"},
    {&v::genericAssemblyRepPersistentTypeName, u"Simulation.GenericAssemblyRep"},
    {&v::instancePersistentTypeName, u"Simulation.Instance"},
    {&v::partPersistentTypeName, u"Simulation.Part"},
    {&v::geomBodyPersistentTypeName, u"Simulation.GeomBody"},
    {&v::meshPartPersistentTypeName, u"Simulation.MeshPart"},
    {&v::meshBodyPersistentTypeName, u"Simulation.MeshBody"},
    {&v::interactionPersistentTypeName, u"Simulation.Interaction"},
    {&v::bodyInstancePersistentTypeName, u"Simulation.BodyInstance"},
    {&v::loadPersistentTypeName, u"Simulation.Load"},
    {&v::constraintPersistentTypeName, u"Simulation.Constraint"},
    {&v::sectionPropertyPersistentTypeName, u"Simulation.SectionProperty"},
    {&v::behaviorPropertyPersistentTypeName, u"Simulation.BehaviorProperty"},
    {&v::materialPersistentTypeName, u"Simulation.Material"},
    {&v::partRepPersistentTypeName, u"Simulation.PartRep"},
    {&v::fEPartRepPersistentTypeName, u"Simulation.FEPartRep"},
    {&v::genericPartRepPersistentTypeName, u"Simulation.GenericPartRep"},
    {&v::interactionRepPersistentTypeName, u"Simulation.InteractionRep"},
    {&v::genericInteractionRepPersistentTypeName, u"Simulation.GenericInteractionRep"},
    {&v::representationPersistentTypeName, u"Simulation.Representation"},
    {&v::femMeshPersistentTypeName, u"Simulation.FEM.Mesh"},
    {&v::femContinuousMeshPersistentTypeName, u"Simulation.FEM.ContinuousMesh"},
    {&v::femFEMeshPersistentTypeName, u"Simulation.FEM.FEMesh"},
    {&v::femNodePersistentTypeName, u"Simulation.FEM.Node"},
    {&v::femElementPersistentTypeName, u"Simulation.FEM.Element"},
    {&v::femMeshPropertyPersistentTypeName, u"Simulation.FEM.MeshProperty"},
    {&v::femCurveMeshPropertyPersistentTypeName, u"Simulation.FEM.CurveMeshProperty"},
    {&v::femSurfaceMeshPropertyPersistentTypeName, u"Simulation.FEM.SurfaceMeshProperty"},
    {&v::femSolidMeshPropertyPersistentTypeName, u"Simulation.FEM.SolidMeshProperty"},
    {&v::femMeshOnMeshPropertyPersistentTypeName, u"Simulation.FEM.MeshOnMeshProperty"},
    {&v::femMeshAttributePersistentTypeName, u"Simulation.FEM.MeshAttribute"},
    {&v::femMeshFeatureTablePersistentTypeName, u"Simulation.FEM.MeshFeatureTable"},
    {&v::coordSystemPersistentTypeName, u"Simulation.CoordSystem"},
    {&v::objectAppendagePersistentTypeName, u"Simulation.ObjectAppendage"},
    {&v::virtualConnectorPersistentTypeName, u"Simulation.VirtualConnector"},
    {&v::objectAddOnsPersistentTypeName, u"Simulation.ObjectAddOns"},
    {&v::objectMapPersistentTypeName, u"Simulation.ObjectMap"},
    {&v::geometryPersistentTypeName, u"Simulation.Geometry"},
    {&v::blobPersistentTypeName, u"Simulation.Blob"},
    {&v::internalBlobPersistentTypeName, u"Simulation.InternalBlob"},
    {&v::externalBlobPersistentTypeName, u"Simulation.ExternalBlob"},
    {&v::dynamicPersistentObjectPersistentTypeName, u"Simulation.DynamicPersistentObject"},
    {&v::testObjectPersistentTypeName, u"Simulation.TestObject"},
    {&v::testObjectCppPersistentTypeName, u"Simulation.TestObjectCpp"},
    {&v::genericContainerPersistentTypeName, u"Simulation.GenericContainer"},
    {&v::idManagerPersistentTypeName, u"Simulation.IdManager"},
};

// Kinds in capitals without separators, so a compound such as "ASSEMBLYINSTANCE" is one word. The
// comparison is exact, which makes the spelling of each row part of what is tested: "EDGEUNKNOW"
// passes as long as the library's constant reads the same, and a change on one side alone fails.
const UnicodeConstant topologyKinds[] = {
    {&v::assemblyTopologyKind, u"ASSEMBLY"},
    {&v::partTopologyKind, u"PART"},
    {&v::instanceTopologyKind, u"INSTANCE"},
    {&v::assemblyInstanceTopologyKind, u"ASSEMBLYINSTANCE"},
    {&v::partInstanceTopologyKind, u"PARTINSTANCE"},
    {&v::bodyTopologyKind, u"BODY"},
    {&v::solidBodyTopologyKind, u"SOLIDBODY"},
    {&v::sheetBodyTopologyKind, u"SHEETBODY"},
    {&v::wireBodyTopologyKind, u"WIREBODY"},
    {&v::faceTopologyKind, u"FACE"},
    {&v::edgeTopologyKind, u"EDGE"},
    {&v::vertexTopologyKind, u"VERTEX"},
    {&v::previewTopologyKind, u"PREVIEW"},
    {&v::sketchEdgeTopologyKind, u"SKETCHEDGE"},
    {&v::sketchVertTopologyKind, u"SKETCHVERT"},
    {&v::suppressTopologyKind, u"SUPPRESS"},
    {&v::edgeUnknowTopologyKind, u"EDGEUNKNOW"},
    {&v::edgeWireframeTopologyKind, u"EDGEWIREFRAME"},
    {&v::edgeLaminarTopologyKind, u"EDGELAMINAR"},
    {&v::edgeNormalTopologyKind, u"EDGENORMAL"},
    {&v::edgeGeneralTopologyKind, u"EDGEGENERAL"},
    {&v::edgeSuppressTopologyKind, u"EDGESUPPRESS"},
    {&v::virtualVertexTopologyKind, u"VIRTUALVERTEX"},
    {&v::vertexSuppressTopologyKind, u"VERTEXSUPPRESS"},
    {&v::generalBodyTopologyKind, u"GENERALBODY"},
    {&v::acornBodyTopologyKind, u"ACORNBODY"},
    {&v::featureTopologyKind, u"FEATURE"},
    {&v::featureGroupTopologyKind, u"FEATUREGROUP"},
    {&v::sketchTopologyKind, u"SKETCH"},
    {&v::sketchRootTopologyKind, u"SKETCHROOT"},
    {&v::associatedEdgeTopologyKind, u"ASSOCIATEDEDGE"},
    {&v::associatedVertexTopologyKind, u"ASSOCIATEDVERTEX"},
    {&v::associatedSeedPointTopologyKind, u"ASSOCIATEDSEEDPOINT"},
    {&v::basicSeedPointTopologyKind, u"BASICSEEDPOINT"},
};

// Two runs of 26 rows in the same order: first the system names, then their unit lists. Row 10,
// "SI_mm_t", thus belongs to row 36, "mm-t-s-N". The force often follows from the other units: 1 t
// times 1 mm/s² is 1000 kg times 0.001 m/s², or 1 N, and 1 kg times 1 cm/ms² is 10000 N, or 1
// dakN. That is no general rule: "SI_mm" lists mN but "SI_mm_N" lists N for the same mm, kg and s,
// so texts cannot be generated from the names.
const UnicodeConstant unitSystemNames[] = {
    {&v::siUnitSystemName, u"SI"},
    {&v::siCmUnitSystemName, u"SI_cm"},
    {&v::siCmMsUnitSystemName, u"SI_cm_ms"},
    {&v::siCmUsUnitSystemName, u"SI_cm_us"},
    {&v::siMmMsUnitSystemName, u"SI_mm_ms"},
    {&v::cgsUnitSystemName, u"CGS"},
    {&v::cgsUsUnitSystemName, u"CGS_us"},
    {&v::cgsMmUnitSystemName, u"CGS_mm"},
    {&v::cgsMmMsUnitSystemName, u"CGS_mm_ms"},
    {&v::siMmTUnitSystemName, u"SI_mm_t"},
    {&v::englishSlinchUnitSystemName, u"English_slinch"},
    {&v::englishSlugUnitSystemName, u"English_slug"},
    {&v::kgForceMmUnitSystemName, u"KgForce_mm"},
    {&v::siMmUnitSystemName, u"SI_mm"},
    {&v::cgsMsUnitSystemName, u"CGS_ms"},
    {&v::englishUnitSystemName, u"English"},
    {&v::englishBTUUnitSystemName, u"English_BTU"},
    {&v::siMmNUnitSystemName, u"SI_mm_N"},
    {&v::englishInBTUUnitSystemName, u"English_in_BTU"},
    {&v::siDegUnitSystemName, u"SI_deg"},
    {&v::siMmTDegUnitSystemName, u"SI_mm_t_deg"},
    {&v::siMmDegUnitSystemName, u"SI_mm_deg"},
    {&v::cgsMmDegUnitSystemName, u"CGS_mm_deg"},
    {&v::siMmNDegUnitSystemName, u"SI_mm_N_deg"},
    {&v::englishSlinchDegUnitSystemName, u"English_slinch_deg"},
    {&v::englishSlugDegUnitSystemName, u"English_slug_deg"},
    {&v::siUnitSystemUnits, u"m-kg-s-N"},
    {&v::siCmUnitSystemUnits, u"cm-kg-s-cN"},
    {&v::siCmMsUnitSystemUnits, u"cm-kg-ms-dakN"},
    {&v::siCmUsUnitSystemUnits, u"cm-kg-us-daGN"},
    {&v::siMmMsUnitSystemUnits, u"mm-kg-ms-kN"},
    {&v::cgsUnitSystemUnits, u"cm-g-s-dyn"},
    {&v::cgsUsUnitSystemUnits, u"cm-g-us-daMN"},
    {&v::cgsMmUnitSystemUnits, u"mm-g-s-uN"},
    {&v::cgsMmMsUnitSystemUnits, u"mm-g-ms-N"},
    {&v::siMmTUnitSystemUnits, u"mm-t-s-N"},
    {&v::englishSlinchUnitSystemUnits, u"in-slinch-s-lbf"},
    {&v::englishSlugUnitSystemUnits, u"ft-slug-s-lbf"},
    {&v::kgForceMmUnitSystemUnits, u"mm-khyl-s-kgf"},
    {&v::siMmUnitSystemUnits, u"mm-kg-s-mN"},
    {&v::cgsMsUnitSystemUnits, u"cm-g-ms-daN"},
    {&v::englishUnitSystemUnits, u"ft-lb-s-lbf"},
    {&v::englishBTUUnitSystemUnits, u"ft-lb-s-lbf-BTU"},
    {&v::siMmNUnitSystemUnits, u"mm-kg-s-N"},
    {&v::englishInBTUUnitSystemUnits, u"in-lb-s-lbf-BTU"},
    {&v::siDegUnitSystemUnits, u"m-kg-s-N-deg"},
    {&v::siMmTDegUnitSystemUnits, u"mm-t-s-N-deg"},
    {&v::siMmDegUnitSystemUnits, u"mm-kg-s-mN-deg"},
    {&v::cgsMmDegUnitSystemUnits, u"mm-g-s-uN-deg"},
    {&v::siMmNDegUnitSystemUnits, u"mm-kg-s-N-deg"},
    {&v::englishSlinchDegUnitSystemUnits, u"in-slinch-s-lbf-deg"},
    {&v::englishSlugDegUnitSystemUnits, u"ft-slug-s-lbf-deg"},
};

// Constants of type std::string, compared for their text in StringConstantsHoldTheirTexts and left
// out of the alias test. Blanks count: the macro header lines end in "= " with one trailing space,
// and dropping it on either side fails the row. Some ids differ in their prefix alone, such as
// "VEK.Services.TypeRegistry" and "ZEL.Services.TypeRegistry", so swapped constants are caught as
// well.
const StringConstant stringConstants[] = {
    {&v::frameworkEventId, "VEK.Framework.Event"},
    {&v::frameworkConfigurationEventsId, "VEK.Framework.ConfigurationEvents"},
    {&v::vekTypeRegistryId, "VEK.Services.TypeRegistry"},
    {&v::zelTypeRegistryId, "ZEL.Services.TypeRegistry"},
    {&v::utilUnitsId, "VEK.Util.Units"},
    {&v::vekBoolTypeName, "VEK.VEKBool"},
    {&v::vekInt32TypeName, "VEK.VEKInt32"},
    {&v::vekInt64TypeName, "VEK.VEKInt64"},
    {&v::vekReal32TypeName, "VEK.VEKReal32"},
    {&v::vekReal64TypeName, "VEK.VEKReal64"},
    {&v::vekStringTypeName, "VEK.VEKString"},
    {&v::vekUStringTypeName, "VEK.VEKUString"},
    {&v::cmdProcessorServiceId, "zel.quill.appfw.CmdProcessor"},
    {&v::selectionManagerServiceId, "zel.quill.appfw.SelectionManager"},
    {&v::selectionManagerEventServiceId, "zel.quill.appfw.SelectionManagerEvent"},
    {&v::pickFilterEventServiceId, "zel.quill.appfw.PickFilterEvent"},
    {&v::frameworkAccessServiceId, "zel.quill.appfw.FrameworkAccess"},
    {&v::contextMenuManagerServiceId, "zel.quill.appfw.ContextMenuManager"},
    {&v::entityCategoryManagerServiceId, "zel.quill.appfw.EntityCategoryManager"},
    {&v::hotKeyManagerServiceId, "zel.quill.appfw.HotKeyManager"},
    {&v::menuManagerServiceId, "zel.quill.appfw.MenuManager"},
    {&v::modelBrowserAdapterServiceId, "zel.quill.appfw.ModelBrowserAdapter"},
    {&v::objectPropertiesManagerServiceId, "zel.quill.appfw.ObjectPropertiesManager"},
    {&v::presentationModelServiceId, "zel.quill.appfw.PresentationModel"},
    {&v::pivotDataFWServiceId, "zel.quill.appfw.PivotDataFW"},
    {&v::hierarchicalAttributionServiceId, "zel.quill.appfw.HierarchicalAttribution"},
    {&v::undoRedoFWServiceId, "zel.quill.appfw.UndoRedoFW"},
    {&v::undoRedoFWEventServiceId, "zel.quill.appfw.UndoRedoFWEvent"},
    {&v::entityServiceId, "zel.quill.appfw.Entity"},
    {&v::labelServiceId, "zel.quill.appfw.Label"},
    {&v::modelPersistenceServiceId, "zel.quill.appfw.ModelPersistence"},
    {&v::objectPropertyServiceId, "zel.quill.appfw.ObjectProperty"},
    {&v::pluginOptionsEventsServiceId, "zel.quill.appfw.PluginOptionsEvents"},
    {&v::remoteControlServiceId, "zel.quill.appfw.RemoteControl"},
    {&v::messageDispatcherEventServiceId, "zel.quill.appfw.MessageDispatcherEvent"},
    {&v::columnFilterServiceId, "zel.quill.appfw.ColumnFilter"},
    {&v::systemServiceId, "zel.quill.appfw.System"},
    {&v::restorePanelValueToDefaultDomainNameServiceId, "zel.quill.appfw.RestorePanelValueToDefaultDomainName"},
    {&v::pluginODMDomainServiceId, "zel.quill.appfw.PluginODMDomain"},
    {&v::mostRecentlyUsedModelsServiceId, "zel.quill.appfw.MostRecentlyUsedModels"},
    {&v::mostRecentlyUsedMacrosServiceId, "zel.quill.appfw.MostRecentlyUsedMacros"},
    {&v::cmdRecordServiceId, "zel.quill.appfw.CmdRecord"},
    {&v::appExecutiveServiceId, "zel.quill.appfw.AppExecutive"},
    {&v::basePluginId, "ZEL.BasePlugin"},
    {&v::shellShowOnlyCommandPluginId, "zel.quill.plugin.shell.ShowOnlyCommand"},
    {&v::baseDestoryCommandName, "Base_DestoryCommand"},
    {&v::baseSetParentCommandName, "Base_SetParentCommand"},
    {&v::shellShowReverseCommandName, "Shell_ShowReverseCommand"},
    {&v::shellShowAllCommandName, "Shell_ShowAllCommand"},
    {&v::shellHideAllCommandName, "Shell_HideAllCommand"},
    {&v::shellShowOnlyCommandName, "Shell_ShowOnlyCommand"},
    {&v::shellShowCommandName, "Shell_ShowCommand"},
    {&v::shellHideCommandName, "Shell_HideCommand"},
    {&v::commandNameKey, "commandName"},
    {&v::commandContextKey, "commandContext"},
    {&v::targetContextKey, "targetContext"},
    {&v::pushShowWaitCursorEventName, "PushShowWaitCursor"},
    {&v::popShowWaitCursorEventName, "PopShowWaitCursor"},
    {&v::macroNameHeaderLine, "# Macro Name = "},
    {&v::macroDescriptionHeaderLine, "# Macro Description = "},
    {&v::macroHotKeyHeaderLine, "# Macro Hot Key = "},
    {&v::currentKey, "current"},
    {&v::nameKey, "name"},
    {&v::pathSeparator, "/"},
    {&v::colorKey, "color"},
    {&v::originalColorKey, "originalColor"},
    {&v::hasColorKey, "hasColor"},
};

// The parts of one line of /proc/self/maps that the alias check needs. mappingOf fills it, and
// expectReadOnlyAliases reads the permissions and the path; the two bounds serve the search
// itself.
struct Mapping {
    // First address of the mapping. With both bounds at their default of zero the range is empty
    // and holds no address, so an unfilled Mapping cannot match.
    std::uintptr_t begin = 0;
    // One past the last address, as the kernel prints it. Where two mappings touch, the shared
    // boundary belongs to the second one.
    std::uintptr_t end = 0;
    // Four characters in the kernel's notation, such as "r--p" for private read-only data or
    // "rw-p" for private writable data. A dash stands for a right that is not granted.
    std::string permissions;
    // The mapped file, a label in brackets such as "[heap]", or empty for an anonymous mapping.
    // Linux appends " (deleted)" when the file was unlinked after it was mapped, so a library
    // replaced on disk during the run no longer ends in its file name.
    std::string path;
};

// The mapping of this process that holds `address`, from /proc/self/maps.
std::optional<Mapping> mappingOf(const void* address)
{
    // The search compares integers, because C++ leaves the order of pointers into unrelated
    // objects unspecified, and the bounds from the file are numbers anyway.
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    // Opened anew at each call, so the answer reflects the mappings at that moment, including
    // libraries loaded since an earlier call. The file exists on Linux. If it cannot be opened,
    // the loop below does not run and the caller gets an empty result.
    std::ifstream maps("/proc/self/maps");
    // One mapping per line. The read is also the loop condition, so the loop ends at the end of
    // the file or at a failed read without handling a stale line again.
    for (std::string line; std::getline(maps, line);) {
        // Each line gets its own stream, so reaching the end of a line without a path leaves no
        // error state behind that would stop the parsing of the next one.
        std::istringstream fields(line);
        // The last three are read just to move the stream past their columns to the path. They
        // stay strings because no number is needed from them.
        std::string range, offset, device, inode;
        // Created inside the loop so that nothing carries over from one line to the next. A line
        // without a path then keeps an empty path instead of that of the mapping before it.
        Mapping mapping;
        // Splits the five columns before the path at white space. From "1000-3000 r--p 00000000
        // 08:01 42 /lib/libx.so" this takes "1000-3000", "r--p", "00000000", "08:01" and "42". The
        // order of the extractions must follow the order of the columns.
        fields >> range >> mapping.permissions >> offset >> device >> inode;
        // Takes the rest of the line and not one more word, because a path may contain blanks.
        // std::ws first skips the padding the kernel puts before the path, which would otherwise
        // become part of it. On an anonymous mapping nothing follows, the read fails, and the path
        // stays empty.
        std::getline(fields >> std::ws, mapping.path);
        // The dash separates the two bounds. In "1000-3000" it is at index 4.
        const std::size_t dash = range.find('-');
        // The bounds are hexadecimal without a "0x" prefix, so the base must be given; the default
        // of 10 would stop at the first letter or give a wrong number. "1000" becomes 4096.
        // std::stoull throws if there are no digits to convert.
        mapping.begin = std::stoull(range.substr(0, dash), nullptr, 16);
        // Skips the dash itself. For "1000-3000" the substring from index 5 is "3000", which gives
        // 12288.
        mapping.end = std::stoull(range.substr(dash + 1), nullptr, 16);
        // Lower bound included, upper bound excluded. With the bounds 4096 and 12288, address
        // 12287 matches and 12288 does not. Mappings of a process do not overlap, so the first
        // match is the one that counts and the rest of the file need not be read.
        if (mapping.begin <= at && at < mapping.end) return mapping;
    }
    // Reached when no line covers the address or the file could not be read. The caller has to
    // test for this before it uses the result; expectReadOnlyAliases does so with an ASSERT.
    return std::nullopt;
}

// Whether text ends in suffix, compared by character with case respected. An empty suffix matches
// any text, and a suffix longer than the text matches none.
bool endsWith(const std::string& text, const std::string& suffix)
{
    // The size test must come first: sizes are unsigned, so a longer suffix would make the
    // subtraction wrap to a huge position, and compare would throw std::out_of_range. For
    // "/lib/libx.so" with 12 characters and "/libx.so" with 8, the comparison starts at index 4
    // and covers 8 characters.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Compares the constants of a table with their expected texts. The table is taken by reference to
// an array, so its length N is deduced from the type and rows can be added freely; a plain pointer
// would lose the length and does not compile here. The checks are EXPECTs, so one wrong constant
// does not hide the others.
template <std::size_t N>
void expectTexts(const UnicodeConstant (&table)[N])
{
    // Rows are independent of each other, so their order in a table has no effect on the result.
    for (const UnicodeConstant& row : table) {
        // Built from the row's zero-terminated text into a string of its own. The comparison below
        // is thus one of contents, whatever storage the library's constant uses.
        const icu::UnicodeString expected(row.text);
        // Must be new for each row: toUTF8String appends to its argument, so a string shared
        // between rows would pile up the earlier names in the failure messages.
        std::string utf8;
        // Converts the expected text, not the constant's. The message therefore names the row
        // reliably even when the constant holds something else.
        expected.toUTF8String(utf8);
        // UnicodeString equality compares the code units one by one and knows no case folding or
        // normalisation. A constant in ICU's bogus state also fails, since it equals only another
        // bogus string. EXPECT_TRUE reports just that the condition was false, so the streamed
        // name is what identifies the row.
        EXPECT_TRUE(*row.constant == expected) << utf8;
        // Equal strings have equal lengths, so this adds no new condition, but on failure it
        // prints both numbers. Different lengths point to a cut or extended text, and equal
        // lengths to a changed character. Lengths count UTF-16 code units: "SI_mm" gives 5.
        EXPECT_EQ(row.constant->length(), expected.length()) << utf8;
    }
}

// A read-only alias keeps pointing at the literal: outside the object itself
// (where a short copy would go), in a mapping of the library that is not
// writable (no heap, no copy made at load), terminated in place.
template <std::size_t N>
void expectReadOnlyAliases(const UnicodeConstant (&table)[N])
{
    // The ASSERTs in the body return from this function, so the rows after such a failure are not
    // looked at, while a failed EXPECT lets the loop go on. GoogleTest allows ASSERT in functions
    // that return void, which this helper must therefore remain.
    for (const UnicodeConstant& row : table) {
        // Fresh for each row, because the conversion below appends.
        std::string utf8;
        // The label comes from the constant itself, as this function judges where the characters
        // are and not which they are. A constant with a wrong text shows up here under that wrong
        // text; expectTexts is what reports the difference.
        row.constant->toUTF8String(utf8);
        // The const getBuffer without arguments returns the pointer the string uses now and
        // changes nothing. getTerminatedBuffer would not do here: it may move the text to new
        // storage to add a terminator, and the check would then look at that storage and not at
        // the literal.
        const char16_t* buffer = row.constant->getBuffer();
        // ICU returns null for a bogus string, for example. This has to be an ASSERT, because the
        // last check of the loop reads through the pointer.
        ASSERT_NE(buffer, nullptr) << utf8;
        // Viewed as bytes, so that adding sizeof below moves to the end of the object. On a
        // UnicodeString pointer the same sum would step over that many objects.
        const auto* object = reinterpret_cast<const char*>(row.constant);
        // The same view of the character buffer, so both pointers have one type and can be
        // compared.
        const auto* text = reinterpret_cast<const char*>(buffer);
        // The text must lie before the object or at or after its end. A UnicodeString keeps short
        // texts in a buffer inside itself: if the object took 64 bytes and "SI" were copied in at
        // offset 10, text would be object + 10, neither below object nor at or above object + 64,
        // and the row would fail. Without this check a short copy in a constant could be reported
        // just by the mapping checks, with a less direct message.
        EXPECT_TRUE(text < object || text >= object + sizeof(icu::UnicodeString)) << utf8;

        // Looks up the address of the first character, not that of the UnicodeString object. The
        // object itself may live in writable memory, since its constructor may have to run at
        // load; what has to be read-only is the text it points to.
        const std::optional<Mapping> mapping = mappingOf(buffer);
        // Stops before the optional is dereferenced below, which would be undefined if it were
        // empty. It also makes an unreadable /proc/self/maps a failure and not a silent pass.
        ASSERT_TRUE(mapping.has_value()) << utf8;
        // Searches the whole permission string: "r--p" and "r-xp" have no 'w' and pass, while
        // "rw-p", as for the heap or ordinary writable data, fails. The path in the message tells
        // which of these the text was found in.
        EXPECT_EQ(mapping->permissions.find('w'), std::string::npos) << utf8 << " in " << mapping->path;
        // The leading slash makes the file name match as a whole: for "libx.so", "/build/libx.so"
        // passes and "/build/mylibx.so" does not. The directory is left open, so the library may
        // be loaded from anywhere. A literal compiled into the test program itself is read-only
        // too, but it is in the program's file and fails here. The std::string around the slash is
        // needed because two character pointers cannot be added.
        EXPECT_TRUE(endsWith(mapping->path, std::string("/") + BPU_LIBRARY_FILE_NAME))
            << utf8 << " in " << mapping->path;
        // Reads one unit past the text, where a literal keeps its terminating zero. For "SI" the
        // length is 2 and buffer[2] must be zero. An alias made with too small a length is caught
        // here as well: with length 1, buffer[1] would be 'I'.
        EXPECT_EQ(buffer[row.constant->length()], u'\0') << utf8;
    }
}

// GoogleTest names a suite after its fixture class, so this empty subclass puts the tests below in
// a suite called VocabularyTest, which can be selected by that name. Set-up and tear-down are
// those of the base class.
class VocabularyTest : public bpu::test::ReferenceBalanceTest {};

// Checks contents alone and would pass for a constant that had copied its literal; the test after
// it covers that. A new table of UnicodeString constants has to be added to both tests, as neither
// finds the tables by itself.
TEST_F(VocabularyTest, UnicodeConstantsHoldTheirTexts)
{
    // The expected names are written out because they do not follow from the constants'
    // identifiers. interactionsNodeTieInterfaceName must read "VEK.EOM.IEOMNodeTieOld", while
    // interactionsNodeTie2InterfaceName reads "VEK.EOM.IEOMNodeTie". A text derived from the
    // identifier would expect the two the wrong way round.
    expectTexts(objectModelNames);
    expectTexts(persistentTypeNames);
    expectTexts(topologyKinds);
    expectTexts(unitSystemNames);
}

// Fails for a constant whose text is right but stored elsewhere, such as in the object, on the
// heap or in writable data of the library. The table of std::string constants is absent because
// those hold copies of their own.
TEST_F(VocabularyTest, UnicodeConstantsAliasTheirLiteralsReadOnly)
{
    // A failed ASSERT inside the helper leaves that one call and not this test, so the remaining
    // tables are still checked and one run reports problems from several of them.
    expectReadOnlyAliases(objectModelNames);
    expectReadOnlyAliases(persistentTypeNames);
    expectReadOnlyAliases(topologyKinds);
    expectReadOnlyAliases(unitSystemNames);
}

// The texts alone are checked here. Where a std::string keeps its characters is up to the standard
// library, so there is no counterpart to the alias test.
TEST_F(VocabularyTest, StringConstantsHoldTheirTexts)
{
    // The comparison is between a std::string and a character pointer, so it compares characters,
    // not addresses. EXPECT_EQ prints both sides on failure, which identifies the row without an
    // extra message as the UnicodeString checks need.
    for (const StringConstant& row : stringConstants) EXPECT_EQ(*row.constant, row.text);
}

// The names the walk decides by are compared exactly: no case folding, no trimming.
TEST_F(VocabularyTest, TraversalNamesAreExact)
{
    // The exact name is tested first, so the two rejections that follow cannot succeed merely
    // because the constant holds some other text.
    EXPECT_TRUE(v::partPartClassName == icu::UnicodeString(u"Part::Part"));
    // Differs in the case of the first letter alone. This would start to fail if the constant
    // became a type whose equality ignores case.
    EXPECT_FALSE(v::partPartClassName == icu::UnicodeString(u"part::Part"));
    // One blank at the end makes 11 code units against the constant's 10, which is enough for the
    // strings to differ.
    EXPECT_FALSE(v::partPartClassName == icu::UnicodeString(u"Part::Part "));
    // This and the next two are repeated from objectModelNames, so the names that matter to the
    // walk stay pinned here even if that table is rearranged.
    EXPECT_TRUE(v::assemblyAssemblyClassName == icu::UnicodeString(u"Assembly::Assembly"));
    EXPECT_TRUE(v::partConcentratedPartRepClassName == icu::UnicodeString(u"Part::ConcentratedPartRep"));
    // The prefix differs from that of the line above: this class is under "CompPart::", while
    // ConcentratedPartRep is under "Part::". Code that tells the two apart has to compare the full
    // name with its prefix.
    EXPECT_TRUE(v::compPartComputationalPartRepClassName == icu::UnicodeString(u"CompPart::ComputationalPartRep"));
    // This one is a std::string, unlike the names above, so it is compared directly with a narrow
    // literal and EXPECT_EQ can print both values.
    EXPECT_EQ(v::entityServiceId, "zel.quill.appfw.Entity");
}

} // namespace
