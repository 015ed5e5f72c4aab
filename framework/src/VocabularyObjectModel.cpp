// Object-model vocabulary: three names per class, made by one rule.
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

// A list names one header's classes in definition order, each row in one of
// three forms:
//   CLASS(id, Group, Name)               interface "VEK.EOM.IEOM" Name, manager that + "Manager"
//   CLASS_AS(id, Group, Name, Interface)  interface "VEK.EOM.IEOM" Interface, manager likewise
//   CLASS_ONLY(id, Group, Name)          a class name and nothing else
// Expanded three times per list, so that a header's class names come first,
// then its interface names, then its manager names, in list order.
#define VOCAB_INSTANCE_CLASSES(CLASS, CLASS_AS, CLASS_ONLY) \
    CLASS(assemblyInstance, Assembly, Instance)

#define VOCAB_MODEL_CLASSES(CLASS, CLASS_AS, CLASS_ONLY) \
    CLASS(modelCompRepRepository, Model, CompRepRepository)    \
    CLASS(modelModel, Model, Model)                            \
    CLASS(modelSystemAttributes, Model, SystemAttributes)      \
    CLASS(modelDressupMapping, Model, DressupMapping)          \
    CLASS(modelModelMapping, Model, ModelMapping)              \
    CLASS(modelMeshAttribute, Model, MeshAttribute)            \
    CLASS(modelMeshFeatureTable, Model, MeshFeatureTable)

#define VOCAB_PART_CLASSES(CLASS, CLASS_AS, CLASS_ONLY) \
    CLASS(associationAssociation, Association, Association)                             \
    CLASS(partBodyInstance, Part, BodyInstance)                                         \
    CLASS(compPartComputationalPartData, CompPart, ComputationalPartData)               \
    CLASS(compPartComputationalPartRep, CompPart, ComputationalPartRep)                 \
    CLASS(partConcentratedPartRep, Part, ConcentratedPartRep)                           \
    CLASS(partContinuousMesh, Part, ContinuousMesh)                                     \
    CLASS(partDiscretizedCurve, Part, DiscretizedCurve)                                 \
    CLASS(partFEMesh, Part, FEMesh)                                                     \
    CLASS(compPartFEPartRep, CompPart, FEPartRep)                                       \
    CLASS(partGeomBody, Part, GeomBody)                                                 \
    CLASS(partGeometry, Part, Geometry)                                                 \
    CLASS(partLayeredPanel, Part, LayeredPanel)                                         \
    CLASS(partMatAngleDistributions, Part, MatAngleDistributions)                       \
    CLASS(partMatCoordSystemDistributions, Part, MatCoordSystemDistributions)           \
    CLASS_ONLY(partMatCoordSystemDistributions2, Part, MatCoordSystemDistributions2)    \
    CLASS(associationMatOrientation, Association, MatOrientation)                       \
    CLASS(partMeshBody, Part, MeshBody)                                                 \
    CLASS(partMeshPart, Part, MeshPart)                                                 \
    CLASS(partPart, Part, Part)                                                         \
    CLASS(partPly, Part, Ply)                                                           \
    CLASS(partPointMassInertia, Part, PointMassInertia)                                 \
    CLASS(partPointMassInertiaContainer, Part, PointMassInertiaContainer)               \
    CLASS(partVirtualConnector, Part, VirtualConnector)                                 \
    CLASS(partFacePairsCollection, Part, FacePairsCollection)                           \
    CLASS(partInstrumentationContainer, Part, InstrumentationContainer)                 \
    CLASS(partInterfacePoint, Part, InterfacePoint)                                     \
    CLASS(partInterfacePointContainer, Part, InterfacePointContainer)                   \
    CLASS(partNonStructuralMassContainer, Part, NonStructuralMassContainer)

#define VOCAB_ASSEMBLY_CLASSES(CLASS, CLASS_AS, CLASS_ONLY) \
    CLASS(assemblyAssembly, Assembly, Assembly)                                      \
    CLASS(assemblyAssemblyRep, Assembly, AssemblyRep)                                \
    CLASS(compPartComputationalAssemblyData, CompPart, ComputationalAssemblyData)    \
    CLASS(compPartComputationalAssemblyRep, CompPart, ComputationalAssemblyRep)

#define VOCAB_INTERACTION_CLASSES(CLASS, CLASS_AS, CLASS_ONLY) \
    CLASS(interactionsAutomaticInteractionRep, Interactions, AutomaticInteractionRep)    \
    CLASS(interactionsContactContainer, Interactions, ContactContainer)                  \
    CLASS(interactionsContactGroup, Interactions, ContactGroup)                          \
    CLASS(interactionsGeomTie, Interactions, GeomTie)                                    \
    CLASS(interactionsGeomTieConnectorRep, Interactions, GeomTieConnectorRep)            \
    CLASS(interactionsGlueRep, Interactions, GlueRep)                                    \
    CLASS(interactionsInteraction, Interactions, Interaction)                            \
    CLASS(interactionsTieConnectorRep, Interactions, TieConnectorRep)                    \
    CLASS(interactionsJointRep, Interactions, JointRep)                                  \
    CLASS(interactionsDiscreteTie, Interactions, DiscreteTie)                            \
    CLASS_AS(interactionsNodeTie, Interactions, NodeTie, NodeTieOld)                     \
    CLASS_AS(interactionsNodeTie2, Interactions, NodeTie2, NodeTie)

#define VOCAB_COORD_SYSTEM_CLASSES(CLASS, CLASS_AS, CLASS_ONLY) \
    CLASS(modelCoordSystem, Model, CoordSystem)

#define VOCAB_LOAD_EVENT_CLASSES(CLASS, CLASS_AS, CLASS_ONLY) \
    CLASS(studyManagerAppliedCompPartLoad, StudyManager, AppliedCompPartLoad)        \
    CLASS(studyManagerApplyAppRegConstraint, StudyManager, ApplyAppRegConstraint)    \
    CLASS(studyManagerApplyAppRegLoad, StudyManager, ApplyAppRegLoad)                \
    CLASS(studyManagerApplyAssemblyLoad, StudyManager, ApplyAssemblyLoad)            \
    CLASS(studyManagerApplyModelLoad, StudyManager, ApplyModelLoad)                  \
    CLASS(studyManagerApplyPartLoad, StudyManager, ApplyPartLoad)                    \
    CLASS(studyManagerModelConstraintEvent, StudyManager, ModelConstraintEvent)      \
    CLASS(studyManagerModelLoadEvent, StudyManager, ModelLoadEvent)

#define VOCAB_SCENARIO_CLASSES(CLASS, CLASS_AS, CLASS_ONLY) \
    CLASS(studyManagerBucklingScenario, StudyManager, BucklingScenario)                                                \
    CLASS(studyManagerBucklingSimulationSettings, StudyManager, BucklingSimulationSettings)                            \
    CLASS(studyManagerCompPartScenario, StudyManager, CompPartScenario)                                                \
    CLASS(studyManagerCompPartSimulationSettings, StudyManager, CompPartSimulationSettings)                            \
    CLASS(studyManagerDampingTable, StudyManager, DampingTable)                                                        \
    CLASS(studyManagerDynamicScenario, StudyManager, DynamicScenario)                                                  \
    CLASS(studyManagerFrequencyResponseScenario, StudyManager, FrequencyResponseScenario)                              \
    CLASS(studyManagerFrequencyResponseSimulationSettings, StudyManager, FrequencyResponseSimulationSettings)          \
    CLASS(studyManagerGlobalStructuralDamping, StudyManager, GlobalStructuralDamping)                                  \
    CLASS(studyManagerLinearStaticsScenario, StudyManager, LinearStaticsScenario)                                      \
    CLASS(studyManagerLinearStaticsSimulationSettings, StudyManager, LinearStaticsSimulationSettings)                  \
    CLASS(studyManagerModesScenario, StudyManager, ModesScenario)                                                      \
    CLASS(studyManagerModesSimulationSettings, StudyManager, ModesSimulationSettings)                                  \
    CLASS(studyManagerRunOrvoScenario, StudyManager, RunOrvoScenario)                                                  \
    CLASS(studyManagerRunOrvoSimulationSettings, StudyManager, RunOrvoSimulationSettings)                              \
    CLASS(studyManagerSequentialScenarios, StudyManager, SequentialScenarios)                                          \
    CLASS(studyManagerSimulationPartRep, StudyManager, SimulationPartRep)                                              \
    CLASS(studyManagerSimulationStatus, StudyManager, SimulationStatus)                                                \
    CLASS(studyManagerSolutionFrequencies, StudyManager, SolutionFrequencies)                                          \
    CLASS(studyManagerSpfSolverScenario, StudyManager, SpfSolverScenario)                                              \
    CLASS(studyManagerSpfSolverSimulationSettings, StudyManager, SpfSolverSimulationSettings)                          \
    CLASS(studyManagerTransientResponseScenario, StudyManager, TransientResponseScenario)                              \
    CLASS(studyManagerTransientResponseSimulationSettings, StudyManager, TransientResponseSimulationSettings)          \
    CLASS(studyManagerValidationScenario, StudyManager, ValidationScenario)                                            \
    CLASS(studyManagerValidationSimulationSettings, StudyManager, ValidationSimulationSettings)                        \
    CLASS(studyManagerValidationStudy, StudyManager, ValidationStudy)                                                  \
    CLASS(studyManagerTopologyOptimizationScenario, StudyManager, TopologyOptimizationScenario)                        \
    CLASS(studyManagerTopologyOptimizationSimulationSettings, StudyManager, TopologyOptimizationSimulationSettings)    \
    CLASS(studyManagerOptimizationProblemStatement, StudyManager, OptimizationProblemStatement)                        \
    CLASS(studyManagerOptimizationStudy, StudyManager, OptimizationStudy)                                              \
    CLASS(studyManagerClearanceScenario, StudyManager, ClearanceScenario)                                              \
    CLASS(studyManagerOptimizationResponse, StudyManager, OptimizationResponse)                                        \
    CLASS(studyManagerOptimizationObjective, StudyManager, OptimizationObjective)                                      \
    CLASS(studyManagerOptimizationConstraint, StudyManager, OptimizationConstraint)                                    \
    CLASS(studyManagerOptimizationTarget, StudyManager, OptimizationTarget)                                            \
    CLASS(studyManagerDesignLoadEnvironment, StudyManager, DesignLoadEnvironment)                                      \
    CLASS(studyManagerInteroptData, StudyManager, InteroptData)                                                        \
    CLASS(studyManagerDirectTextInput, StudyManager, DirectTextInput)

#define VOCAB_STUDY_RESULT_CLASSES(CLASS, CLASS_AS, CLASS_ONLY) \
    CLASS(studyManagerGroundCheck, StudyManager, GroundCheck)                                \
    CLASS(studyManagerMNFExport, StudyManager, MNFExport)                                    \
    CLASS(studyManagerRawResultDataSet, StudyManager, RawResultDataSet)                      \
    CLASS(studyManagerRawResultDataSource, StudyManager, RawResultDataSource)                \
    CLASS(studyManagerRawResultRequest, StudyManager, RawResultRequest)                      \
    CLASS(studyManagerRawResultRequests, StudyManager, RawResultRequests)                    \
    CLASS(studyManagerRawResultRequestSelection, StudyManager, RawResultRequestSelection)    \
    CLASS(studyManagerRawResultStepValue, StudyManager, RawResultStepValue)                  \
    CLASS(studyManagerSupportingData, StudyManager, SupportingData)                          \
    CLASS(studyManagerTotalLoad, StudyManager, TotalLoad)                                    \
    CLASS(studyManagerTotalMass, StudyManager, TotalMass)                                    \
    CLASS(studyManagerCriticalResponsePoint, StudyManager, CriticalResponsePoint)

#define VOCAB_REGION_CLASSES(CLASS, CLASS_AS, CLASS_ONLY) \
    CLASS(regionsApplicationRegion, Regions, ApplicationRegion)                \
    CLASS(regionsModelApplicationRegion, Regions, ModelApplicationRegion)      \
    CLASS(regionsCommunicator, Regions, Communicator)                          \
    CLASS(regionsDiscreteRegion, Regions, DiscreteRegion)                      \
    CLASS(regionsPoint, Regions, Point)                                        \
    CLASS(regionsPlane, Regions, Plane)                                        \
    CLASS(regionsTopologyDesignRegion, Regions, TopologyDesignRegion)          \
    CLASS(regionsCastingManufConstraint, Regions, CastingManufConstraint)      \
    CLASS(regionsSymmetryManufConstraint, Regions, SymmetryManufConstraint)    \
    CLASS(regionsOverhangManufConstraint, Regions, OverhangManufConstraint)

#define VOCAB_CLASS_NAME(id, group, name) \
    const icu::UnicodeString id##ClassName(true, u"" #group "::" #name, -1);
#define VOCAB_CLASS_NAME_AS(id, group, name, iface) VOCAB_CLASS_NAME(id, group, name)
#define VOCAB_INTERFACE_NAME_AS(id, group, name, iface) \
    const icu::UnicodeString id##InterfaceName(true, u"VEK.EOM.IEOM" #iface, -1);
#define VOCAB_INTERFACE_NAME(id, group, name) VOCAB_INTERFACE_NAME_AS(id, group, name, name)
#define VOCAB_MANAGER_NAME_AS(id, group, name, iface) \
    const icu::UnicodeString id##ManagerName(true, u"VEK.EOM.IEOM" #iface "Manager", -1);
#define VOCAB_MANAGER_NAME(id, group, name) VOCAB_MANAGER_NAME_AS(id, group, name, name)
#define VOCAB_NOTHING(id, group, name)

#define VOCAB_DEFINE_NAMES(LIST)                                       \
    LIST(VOCAB_CLASS_NAME, VOCAB_CLASS_NAME_AS, VOCAB_CLASS_NAME)      \
    LIST(VOCAB_INTERFACE_NAME, VOCAB_INTERFACE_NAME_AS, VOCAB_NOTHING) \
    LIST(VOCAB_MANAGER_NAME, VOCAB_MANAGER_NAME_AS, VOCAB_NOTHING)

namespace zel::quill::vocabulary {

VOCAB_DEFINE_NAMES(VOCAB_INSTANCE_CLASSES)
VOCAB_DEFINE_NAMES(VOCAB_MODEL_CLASSES)
VOCAB_DEFINE_NAMES(VOCAB_PART_CLASSES)
VOCAB_DEFINE_NAMES(VOCAB_ASSEMBLY_CLASSES)
VOCAB_DEFINE_NAMES(VOCAB_INTERACTION_CLASSES)
VOCAB_DEFINE_NAMES(VOCAB_COORD_SYSTEM_CLASSES)
VOCAB_DEFINE_NAMES(VOCAB_LOAD_EVENT_CLASSES)
VOCAB_DEFINE_NAMES(VOCAB_SCENARIO_CLASSES)
VOCAB_DEFINE_NAMES(VOCAB_STUDY_RESULT_CLASSES)
VOCAB_DEFINE_NAMES(VOCAB_REGION_CLASSES)

} // namespace zel::quill::vocabulary

#undef VOCAB_DEFINE_NAMES
#undef VOCAB_NOTHING
#undef VOCAB_MANAGER_NAME
#undef VOCAB_MANAGER_NAME_AS
#undef VOCAB_INTERFACE_NAME
#undef VOCAB_INTERFACE_NAME_AS
#undef VOCAB_CLASS_NAME_AS
#undef VOCAB_CLASS_NAME
#undef VOCAB_INSTANCE_CLASSES
#undef VOCAB_MODEL_CLASSES
#undef VOCAB_PART_CLASSES
#undef VOCAB_ASSEMBLY_CLASSES
#undef VOCAB_INTERACTION_CLASSES
#undef VOCAB_COORD_SYSTEM_CLASSES
#undef VOCAB_LOAD_EVENT_CLASSES
#undef VOCAB_SCENARIO_CLASSES
#undef VOCAB_STUDY_RESULT_CLASSES
#undef VOCAB_REGION_CLASSES
