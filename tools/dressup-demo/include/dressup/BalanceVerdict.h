#pragma once
// The host's own check after a run: once the model is gone, every in-memory
// framework object was released as often as it was referenced, and the
// kernel holds no result data that the run left behind.
//
//   const long before = VEK::standin::liveResultData();
//   ...read, run, print, then destroy the model...
//   BalanceVerdict verdict = balanceVerdict(before);
#include <string>
#include <vector>

namespace bpu::demo {

struct BalanceVerdict {
    std::vector<std::string> problems; // the ledger's, one line each
    long liveResultData = 0;           // kernel result data alive beyond the count before the run

    bool balanced() const noexcept { return problems.empty() && liveResultData == 0; }
};

// Reads the ledger and the kernel's count now; `resultDataBefore` is the
// kernel's count of live result data before the run.
BalanceVerdict balanceVerdict(long resultDataBefore);

} // namespace bpu::demo
