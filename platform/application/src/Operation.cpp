#include "application/Operation.h"

namespace bpu::app {
namespace {

// Indexed by Operation; the order of the enumeration.
constexpr std::string_view operationNames[operationCount] = {
    "IEntityInterface.getParent",
    "IEntityInterface.getEntityReference",
    "IEntityIteratorInterface.nextEntity",
    "IEntityListInterface.getIterator",
    "IFrameworkAccessInterface.getPersistenceFramework",
    "IInterfaceAdapterManagerInterface.isEntityReferenceLess",
    "ISelectionManagerInterface.createEntityReferenceList",
    "IAssemblyInterface.getEntityList",
    "IEOMAssemblyInterface.isRootAssembly",
    "IEOMInstanceInterface.getSubInstances",
    "IEOMInstanceInterface.getObject",
    "IEOMModelInterface.getModelAssembly",
    "IEOMModelInterface.getModelMappings",
    "IEOMModelMappingEntryInterface.firstEntryCondition",
    "IEOMModelMappingEntryInterface.secondEntryCondition",
    "IEOMModelMappingEntryInterface.getKeyInstance",
    "IEOMModelMappingEntryInterface.getMappedInstances",
    "IEOMModelMappingInterface.firstMappingCondition",
    "IEOMModelMappingInterface.secondMappingCondition",
    "IEOMModelMappingInterface.thirdMappingCondition",
    "IEOMModelMappingInterface.getMappingEntries",
    "IEOMObjectFactoryInterface.getEOMObject",
    "IEOMObjectInterface.getClassName",
    "IEOMPartInterface.hasRepresentation",
    "IEntityReferenceConstListInterface.getCount",
    "IEntityReferenceListInterface.addEntityReference",
    "IEntityReferenceListInterface.addEntityReferences",
    "IPFWInterface.getCurrentSession",
    "IPersistenceSessionInterface.getModel",
    "VEKIEventManagerInterface.lookupDomainId",
    "VEKIEventManagerInterface.raiseEvent",
};

} // namespace

std::string_view operationName(Operation operation) noexcept
{
    return operationNames[static_cast<std::size_t>(operation)];
}

std::optional<Operation> findOperation(std::string_view name) noexcept
{
    for (std::size_t i = 0; i < operationCount; ++i) {
        if (operationNames[i] == name) return static_cast<Operation>(i);
    }
    return std::nullopt;
}

} // namespace bpu::app
