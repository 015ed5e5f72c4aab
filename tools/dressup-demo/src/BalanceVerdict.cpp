/*
 * Copies the ledger's problems as text, unfiltered, but reports live result data only as the
 * change since the caller's earlier count.
 */
#include "dressup/BalanceVerdict.h"

#include "application/ObjectLedger.h"
#include "kernel/KernelInspection.h"

namespace bpu::demo {

BalanceVerdict balanceVerdict(long resultDataBefore)
{
    BalanceVerdict verdict;
    for (const app::Problem& problem : app::ledger().problems()) verdict.problems.push_back(problem.text());
    verdict.liveResultData = VEK::standin::liveResultData() - resultDataBefore;
    return verdict;
}

} // namespace bpu::demo
