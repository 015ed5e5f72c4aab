#pragma once
// The testing kit's process-wide state: three objects, one of each per
// process, and one rule for all of them.
//
//   ledger()    every in-memory object's reference balance (ObjectLedger.h)
//   faults()    the armed fault (FaultInjector.h)
//   journal()   what is counted, observed and recorded of the calls (CallJournal.h)
//
// The rule: each is made on first use, defined out of line in the
// application library (one copy however many libraries include the
// headers), safe to use from any thread, and never destroyed, so that
// objects with static storage, and handles released at process exit, may
// still reach it. Each holds only what its users put in and take out again:
// a model that goes takes its objects out of the ledger and the journal.
// Nothing else of the kit is process-wide: what a model makes or interns is
// the model's.
namespace bpu::app {

class ObjectLedger;
class FaultInjector;
class CallJournal;

ObjectLedger& ledger();
FaultInjector& faults() noexcept;
CallJournal& journal() noexcept;

} // namespace bpu::app
