#include "application/Operation.h"

namespace bpu::app {
namespace {

// Indexed by Operation: the same rows, in the same order.
constexpr std::string_view operationNames[operationCount] = {
#define OPERATION(iface, operation) #iface "." #operation,
#include "application/Operations.def"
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
