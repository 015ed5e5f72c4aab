/*
 * Gathers the texts of the ledger's problems and how far the count of live kernel result data
 * moved from the caller's earlier reading.
 */
#include "dressup/BalanceVerdict.h"

#include "bpu/application/ObjectLedger.h"
#include "bpu/kernel/KernelInspection.h"

namespace bpu::demo {

BalanceVerdict balanceVerdict(long resultDataBefore)
{
    BalanceVerdict verdict;
    for (const app::Problem& problem : app::ledger().problems()) verdict.problems.push_back(problem.text());
    verdict.liveResultData = VEK::standin::liveResultData() - resultDataBefore;
    return verdict;
}

} // namespace bpu::demo
