#include "ThreadTally.h"

namespace bpu::app {
namespace {

// Set when the thread's tally has gone: its thread_local may not be reached again.
thread_local bool tallyEnded = false;

// The calling thread's tally, linked into the journal for as long as the
// thread runs. Making it takes no memory from the heap.
class ThreadTally {
public:
    explicit ThreadTally(CallJournal::Tally*& slot) noexcept : slot_(slot) { journal().enrol(tally_); }
    ~ThreadTally()
    {
        slot_ = nullptr;
        tallyEnded = true;
        journal().retire(tally_);
    }
    ThreadTally(const ThreadTally&) = delete;
    ThreadTally& operator=(const ThreadTally&) = delete;

    CallJournal::Tally& tally() noexcept { return tally_; }

private:
    CallJournal::Tally*& slot_;
    CallJournal::Tally tally_;
};

} // namespace

void countFirstOnThisThread(CallJournal::Tally*& slot, Operation operation) noexcept
{
    if (tallyEnded) {
        journal().countAfterTally(operation);
        return;
    }
    thread_local ThreadTally mine(slot);
    slot = &mine.tally();
    slot->count(operation);
}

} // namespace bpu::app
