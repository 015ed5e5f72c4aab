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

// One enumerator per row of Operations.def, in its order.
enum class Operation : std::uint8_t {
#define OPERATION(iface, operation) operation,
#include "bpu/application/Operations.def"
};

// The number of rows of Operations.def.
inline constexpr std::size_t operationCount = 0
#define OPERATION(iface, operation) +1
#include "bpu/application/Operations.def"
    ;

// "<Interface>.<operation>", e.g. "VEKIEventManagerInterface.raiseEvent".
std::string_view operationName(Operation operation) noexcept;
// The operation of a full name; nullopt for a name that no in-memory object has.
std::optional<Operation> findOperation(std::string_view name) noexcept;
// The same, std::invalid_argument for a name that no in-memory object has.
Operation operationNamed(std::string_view name);

// Every operation, in declaration order (drives loops over all error paths).
constexpr std::array<Operation, operationCount> allOperations() noexcept
{
    std::array<Operation, operationCount> all{};
    for (std::size_t i = 0; i < operationCount; ++i) all[i] = static_cast<Operation>(i);
    return all;
}

} // namespace bpu::app
