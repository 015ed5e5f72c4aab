#include "CallTotals.h"

namespace bpu::app {

CallTotals callTotals;

void countNotOwned(TotalsRole& role, Operation operation) noexcept
{
    if (role == TotalsRole::unknown) {
        role = callTotals.claimed.exchange(true, std::memory_order_relaxed) ? TotalsRole::other : TotalsRole::owner;
    }
    const auto index = static_cast<std::size_t>(operation);
    if (role == TotalsRole::owner) {
        callTotals.owners[index].store(callTotals.owners[index].load(std::memory_order_relaxed) + 1,
                                       std::memory_order_relaxed);
    } else {
        callTotals.others[index].fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace bpu::app
