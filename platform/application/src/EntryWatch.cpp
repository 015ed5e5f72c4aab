#include "bpu/application/EntryWatch.h"

namespace bpu::app {

// The call journal counts totals from the start and observes per object.
std::atomic<unsigned> entryWatch{totalsCounted | callsObserved};

void startWatching(EntryWatcher watcher) noexcept { entryWatch.fetch_or(watcher, std::memory_order_relaxed); }

void stopWatching(EntryWatcher watcher) noexcept
{
    entryWatch.fetch_and(~static_cast<unsigned>(watcher), std::memory_order_relaxed);
}

} // namespace bpu::app
