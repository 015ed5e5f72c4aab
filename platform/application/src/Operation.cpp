#include "bpu/application/Operation.h"

#include <stdexcept>
#include <string>

namespace bpu::app {
namespace {

// Indexed by Operation: the same rows, in the same order. The name is the
// row's two words with the dot between them, as one token sequence.
#define OPERATION_NAME(tokens) #tokens
constexpr std::string_view operationNames[operationCount] = {
#define OPERATION(iface, operation) OPERATION_NAME(iface.operation),
#include "bpu/application/Operations.def"
};
#undef OPERATION_NAME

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

Operation operationNamed(std::string_view name)
{
    if (std::optional<Operation> operation = findOperation(name)) return *operation;
    throw std::invalid_argument("no in-memory operation is named \"" + std::string(name) + "\"");
}

} // namespace bpu::app
