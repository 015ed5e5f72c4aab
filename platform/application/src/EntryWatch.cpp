#include "bpu/application/EntryWatch.h"

namespace bpu::app {

// The call journal counts totals from the start and observes per object.
std::atomic<unsigned> entryWatch{totalsCounted | callsObserved};

void watchEntries(EntryWatcher watcher, bool on) noexcept
{
    if (on) entryWatch.fetch_or(watcher, std::memory_order_relaxed);
    else entryWatch.fetch_and(~static_cast<unsigned>(watcher), std::memory_order_relaxed);
}

} // namespace bpu::app
