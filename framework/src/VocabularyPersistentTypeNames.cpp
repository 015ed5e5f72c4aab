// Persistent type names; read-only aliases of their literals.
#include "vocabulary/PersistentTypeNames.h"

namespace zel::quill::vocabulary {

// The arguments are ICU's aliasing form: true states that the text ends in a NUL, and -1 makes the
// constructor count the units up to it, here 27 for "Simulation.AssemblyInstance". No text is
// copied, so the object is valid only while this library's literals stay loaded. An ordinary copy
// of the string gets its own buffer, but one made with fastCopyFrom still points at the literal. A
// const at namespace scope is private to its unit unless an earlier declaration makes it extern.
const icu::UnicodeString assemblyInstancePersistentTypeName(true, u"Simulation.AssemblyInstance", -1);
const icu::UnicodeString partInstancePersistentTypeName(true, u"Simulation.PartInstance", -1);
const icu::UnicodeString projectPersistentTypeName(true, u"Simulation.Project", -1);
const icu::UnicodeString modelPersistentTypeName(true, u"Simulation.Model", -1);
const icu::UnicodeString assemblyPersistentTypeName(true, u"Simulation.Assembly", -1);
// "Simulation.AssemblyRep" begins with the whole of "Simulation.Assembly", so these names have to
// be compared in full, not by prefix.
const icu::UnicodeString assemblyRepPersistentTypeName(true, u"Simulation.AssemblyRep", -1);
const icu::UnicodeString genericAssemblyRepPersistentTypeName(true, u"Simulation.GenericAssemblyRep", -1);
const icu::UnicodeString instancePersistentTypeName(true, u"Simulation.Instance", -1);
const icu::UnicodeString partPersistentTypeName(true, u"Simulation.Part", -1);
const icu::UnicodeString geomBodyPersistentTypeName(true, u"Simulation.GeomBody", -1);
// This name and the mesh body's sit directly under "Simulation.", without the "FEM." part that the
// mesh names further down carry.
const icu::UnicodeString meshPartPersistentTypeName(true, u"Simulation.MeshPart", -1);
const icu::UnicodeString meshBodyPersistentTypeName(true, u"Simulation.MeshBody", -1);
const icu::UnicodeString interactionPersistentTypeName(true, u"Simulation.Interaction", -1);
const icu::UnicodeString bodyInstancePersistentTypeName(true, u"Simulation.BodyInstance", -1);
const icu::UnicodeString loadPersistentTypeName(true, u"Simulation.Load", -1);
const icu::UnicodeString constraintPersistentTypeName(true, u"Simulation.Constraint", -1);
const icu::UnicodeString sectionPropertyPersistentTypeName(true, u"Simulation.SectionProperty", -1);
const icu::UnicodeString behaviorPropertyPersistentTypeName(true, u"Simulation.BehaviorProperty", -1);
const icu::UnicodeString materialPersistentTypeName(true, u"Simulation.Material", -1);
const icu::UnicodeString partRepPersistentTypeName(true, u"Simulation.PartRep", -1);
// Only the first letter of the type's own name is lowered to form the constant, so "FEPartRep"
// becomes fEPartRep. The fem prefix used below stands for a "FEM." segment, which this text does
// not have.
const icu::UnicodeString fEPartRepPersistentTypeName(true, u"Simulation.FEPartRep", -1);
const icu::UnicodeString genericPartRepPersistentTypeName(true, u"Simulation.GenericPartRep", -1);
const icu::UnicodeString interactionRepPersistentTypeName(true, u"Simulation.InteractionRep", -1);
const icu::UnicodeString genericInteractionRepPersistentTypeName(true, u"Simulation.GenericInteractionRep", -1);
const icu::UnicodeString representationPersistentTypeName(true, u"Simulation.Representation", -1);
// Twelve names with the extra "FEM." segment start here and run to the mesh feature table. The fem
// prefix marks that segment: femMesh is "Simulation.FEM.Mesh".
const icu::UnicodeString femMeshPersistentTypeName(true, u"Simulation.FEM.Mesh", -1);
const icu::UnicodeString femContinuousMeshPersistentTypeName(true, u"Simulation.FEM.ContinuousMesh", -1);
// The prefix and the type's own name meet here: fem stands for "FEM." and FEMesh is the rest.
const icu::UnicodeString femFEMeshPersistentTypeName(true, u"Simulation.FEM.FEMesh", -1);
const icu::UnicodeString femNodePersistentTypeName(true, u"Simulation.FEM.Node", -1);
const icu::UnicodeString femElementPersistentTypeName(true, u"Simulation.FEM.Element", -1);
const icu::UnicodeString femMeshPropertyPersistentTypeName(true, u"Simulation.FEM.MeshProperty", -1);
const icu::UnicodeString femCurveMeshPropertyPersistentTypeName(true, u"Simulation.FEM.CurveMeshProperty", -1);
const icu::UnicodeString femSurfaceMeshPropertyPersistentTypeName(true, u"Simulation.FEM.SurfaceMeshProperty", -1);
const icu::UnicodeString femSolidMeshPropertyPersistentTypeName(true, u"Simulation.FEM.SolidMeshProperty", -1);
const icu::UnicodeString femMeshOnMeshPropertyPersistentTypeName(true, u"Simulation.FEM.MeshOnMeshProperty", -1);
const icu::UnicodeString femMeshAttributePersistentTypeName(true, u"Simulation.FEM.MeshAttribute", -1);
const icu::UnicodeString femMeshFeatureTablePersistentTypeName(true, u"Simulation.FEM.MeshFeatureTable", -1);
// The names return to the plain "Simulation." prefix from here to the end.
const icu::UnicodeString coordSystemPersistentTypeName(true, u"Simulation.CoordSystem", -1);
const icu::UnicodeString objectAppendagePersistentTypeName(true, u"Simulation.ObjectAppendage", -1);
const icu::UnicodeString virtualConnectorPersistentTypeName(true, u"Simulation.VirtualConnector", -1);
const icu::UnicodeString objectAddOnsPersistentTypeName(true, u"Simulation.ObjectAddOns", -1);
const icu::UnicodeString objectMapPersistentTypeName(true, u"Simulation.ObjectMap", -1);
const icu::UnicodeString geometryPersistentTypeName(true, u"Simulation.Geometry", -1);
const icu::UnicodeString blobPersistentTypeName(true, u"Simulation.Blob", -1);
const icu::UnicodeString internalBlobPersistentTypeName(true, u"Simulation.InternalBlob", -1);
const icu::UnicodeString externalBlobPersistentTypeName(true, u"Simulation.ExternalBlob", -1);
// Persistent occurs twice in the constant because the first belongs to the type's own name and the
// second to the common PersistentTypeName ending.
const icu::UnicodeString dynamicPersistentObjectPersistentTypeName(true, u"Simulation.DynamicPersistentObject", -1);
const icu::UnicodeString testObjectPersistentTypeName(true, u"Simulation.TestObject", -1);
const icu::UnicodeString testObjectCppPersistentTypeName(true, u"Simulation.TestObjectCpp", -1);
const icu::UnicodeString genericContainerPersistentTypeName(true, u"Simulation.GenericContainer", -1);
// Objects of one unit are destroyed in reverse order of definition, so this one goes first at
// unload. Its destructor frees no text, because the literal is only aliased.
const icu::UnicodeString idManagerPersistentTypeName(true, u"Simulation.IdManager", -1);

} // namespace zel::quill::vocabulary
