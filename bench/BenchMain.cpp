// Entry point of every benchmark program: a short default measuring time, so
// the whole suite stays quick, and a final check that the benchmarks released
// every reference they took (a run that leaked measured something else).
#include "application/ObjectLedger.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    // Placed before the user's arguments: a --benchmark_min_time given on the
    // command line comes later and wins.
    static char quickDefault[] = "--benchmark_min_time=0.1";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + (argc > 0 ? 1 : 0), quickDefault);
    args.push_back(nullptr);
    int count = static_cast<int>(args.size()) - 1;

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (!bpu::app::ledger().balanced()) {
        std::cerr << "unbalanced references after the run:\n" << bpu::app::ledger().report();
        return 1;
    }
    return 0;
}
