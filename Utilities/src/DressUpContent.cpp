/*
 * Answers whether a dress-up part lies below an instance by walking the object-model tree, with no
 * state kept between calls. An instance that has sub-instances goes straight to the recursive
 * downward search. A leaf assembly has nothing to search, so the code first climbs its parents to
 * the entity directly under a root assembly and runs the same search from there. Both walks
 * dereference their argument untested, so callers must pass non-empty pointers.
 */
#include "DressUpContent.h"

#include "eom/IEOMAssemblyInterface.h"
#include "eom/IEOMObjectInterface.h"
#include "eom/IEOMPartInterface.h"
#include "sequence/FrameworkSequence.h"
#include "vocabulary/AssemblyClassNames.h"
#include "vocabulary/PartClassNames.h"

namespace zel::quill::plugin::baseplugin::detail {

using VEK::FrameworkSequence;
using VEK::VEKSmartPointer;
using VEK::EOM::IEOMAssemblyInterface;
using VEK::EOM::IEOMInstanceInterface;
using VEK::EOM::IEOMObjectInterface;
using VEK::EOM::IEOMPartInterface;
using zel::quill::appfw::IEntityInterface;
namespace vocabulary = zel::quill::vocabulary;

using InstanceSequence = FrameworkSequence<VEKSmartPointer<IEOMInstanceInterface>>;

namespace {

bool isAssembly(const VEKSmartPointer<IEOMObjectInterface>& object)
{
    return !object.isEmpty() && object->getClassName() == vocabulary::assemblyAssemblyClassName;
}

// The concentrated test first; the computational one only when it fails.
bool partHasDressUpRepresentation(const VEKSmartPointer<IEOMObjectInterface>& partObject)
{
    VEKSmartPointer<IEntityInterface> entity;
    entity.assign(partObject, false);
    // An entity without the part interface is a broken model: the strict cast raises.
    const VEKSmartPointer<IEOMPartInterface> part(entity);
    // Empty when the object offers no entity interface, which counts as no match instead of a
    // failure.
    if (part.isEmpty()) return false;
    return part->hasRepresentation(vocabulary::partConcentratedPartRepClassName) ||
           part->hasRepresentation(vocabulary::compPartComputationalPartRepClassName);
}

} // namespace

bool hasDressUpContent(const VEKSmartPointer<IEOMInstanceInterface>& instance)
{
    // Held until the result is known, as every level of the walk holds its own.
    const InstanceSequence subInstances = instance->getSubInstances();
    if (!subInstances.empty()) return subtreeHasDressUpContent(instance);

    // A leaf that is itself a part ends here with false: its own representations are not
    // consulted.
    if (!isAssembly(instance->getObject())) return false;

    VEKSmartPointer<IEntityInterface> entity;
    entity.assign(instance, false);
    if (entity.isEmpty()) return false;

    // With root R holding A, and A holding the leaf assembly B, the climb from B returns A, so a
    // matching part beside B makes B qualify.
    const VEKSmartPointer<IEntityInterface> topLevel = findTopLevelEntity(entity);
    if (topLevel.isEmpty()) return false;

    VEKSmartPointer<IEOMInstanceInterface> topLevelInstance;
    topLevelInstance.assign(topLevel, false);
    if (topLevelInstance.isEmpty()) return false;

    return subtreeHasDressUpContent(topLevelInstance);
}

bool subtreeHasDressUpContent(const VEKSmartPointer<IEOMInstanceInterface>& instance)
{
    const InstanceSequence subInstances = instance->getSubInstances();
    for (const VEKSmartPointer<IEOMInstanceInterface>& subInstance : subInstances) {
        const VEKSmartPointer<IEOMObjectInterface> object = subInstance->getObject();
        // An instance without an object is skipped together with everything below it.
        if (object.isEmpty()) continue;

        const icu::UnicodeString className = object->getClassName();
        if (className == vocabulary::assemblyAssemblyClassName) {
            // An assembly is only descended into, never tested as a part.
            if (subtreeHasDressUpContent(subInstance)) return true;
        } else if (className == vocabulary::partPartClassName) {
            // The sub-instances of a part are never looked at.
            if (partHasDressUpRepresentation(object)) return true;
        }
    }
    // Also the result for an instance without sub-instances, which is what ends the recursion.
    return false;
}

VEKSmartPointer<IEntityInterface> findTopLevelEntity(const VEKSmartPointer<IEntityInterface>& entity)
{
    const VEKSmartPointer<IEntityInterface> parent = entity->getParent();
    VEKSmartPointer<IEOMAssemblyInterface> parentAssembly;
    parentAssembly.assign(parent, false);
    // A parent that is no assembly, or an assembly that is not a root, only continues the climb.
    if (!parentAssembly.isEmpty() && parentAssembly->isRootAssembly()) return entity;
    // Must precede the recursion, which would otherwise call getParent on an empty pointer.
    if (parent.isEmpty()) return {};
    return findTopLevelEntity(parent);
}

} // namespace zel::quill::plugin::baseplugin::detail
