#pragma once
// The operations of the in-memory application, one per interface method, named
// "<Interface>.<operation>" (for example "IEntityInterface.getParent"). The
// fault injector and the call counters know operations by these names.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace bpu::app {

enum class Operation : std::uint8_t {
    getParent,                  // IEntityInterface
    getEntityReference,         // IEntityInterface
    nextEntity,                 // IEntityIteratorInterface
    getIterator,                // IEntityListInterface
    getPersistenceFramework,    // IFrameworkAccessInterface
    isEntityReferenceLess,      // IInterfaceAdapterManagerInterface
    createEntityReferenceList,  // ISelectionManagerInterface
    getEntityList,              // IAssemblyInterface
    isRootAssembly,             // IEOMAssemblyInterface
    getSubInstances,            // IEOMInstanceInterface
    getObject,                  // IEOMInstanceInterface
    getModelAssembly,           // IEOMModelInterface
    getModelMappings,           // IEOMModelInterface
    firstEntryCondition,        // IEOMModelMappingEntryInterface
    secondEntryCondition,       // IEOMModelMappingEntryInterface
    getKeyInstance,             // IEOMModelMappingEntryInterface
    getMappedInstances,         // IEOMModelMappingEntryInterface
    firstMappingCondition,      // IEOMModelMappingInterface
    secondMappingCondition,     // IEOMModelMappingInterface
    thirdMappingCondition,      // IEOMModelMappingInterface
    getMappingEntries,          // IEOMModelMappingInterface
    getEOMObject,               // IEOMObjectFactoryInterface
    getClassName,               // IEOMObjectInterface
    hasRepresentation,          // IEOMPartInterface
    getCount,                   // IEntityReferenceConstListInterface
    addEntityReference,         // IEntityReferenceListInterface
    addEntityReferences,        // IEntityReferenceListInterface
    getCurrentSession,          // IPFWInterface
    getModel,                   // IPersistenceSessionInterface
    lookupDomainId,             // VEKIEventManagerInterface
    raiseEvent,                 // VEKIEventManagerInterface
};

inline constexpr std::size_t operationCount = static_cast<std::size_t>(Operation::raiseEvent) + 1;

// "<Interface>.<operation>", e.g. "VEKIEventManagerInterface.raiseEvent".
std::string_view operationName(Operation operation) noexcept;
// The operation of a full name; nullopt for a name that no in-memory object has.
std::optional<Operation> findOperation(std::string_view name) noexcept;

// Every operation, in declaration order (drives loops over all error paths).
constexpr std::array<Operation, operationCount> allOperations() noexcept
{
    std::array<Operation, operationCount> all{};
    for (std::size_t i = 0; i < operationCount; ++i) all[i] = static_cast<Operation>(i);
    return all;
}

} // namespace bpu::app
