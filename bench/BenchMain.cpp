// Entry point of every benchmark program: reads the options of BenchOptions.h,
// settles the allocator, a short default measuring time so the whole suite
// stays quick, and a final check that the benchmarks released every reference
// they took (a run that leaked measured something else).
#include "BenchOptions.h"
#include "bpu/application/CallJournal.h"
#include "bpu/application/ObjectLedger.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace bpu::bench {
namespace {

std::size_t maxInstancesOption = 1000000;

struct Late {
    void (*registrar)();
    void (*cleanup)();
};

std::vector<Late>& lateRegistrations()
{
    static std::vector<Late> registrations;
    return registrations;
}

// Takes the program's own options out of `args`; false on a malformed one.
bool readOptions(std::vector<char*>& args)
{
    static const char prefix[] = "--max_instances=";
    for (auto it = args.begin(); it != args.end();) {
        if (*it == nullptr || std::strncmp(*it, prefix, sizeof prefix - 1) != 0) {
            ++it;
            continue;
        }
        const char* value = *it + sizeof prefix - 1;
        char* rest = nullptr;
        const unsigned long long parsed = std::strtoull(value, &rest, 10);
        if (*value == '\0' || *rest != '\0' || parsed < 1000) {
            std::cerr << "--max_instances takes a whole number of at least 1000, not \"" << value << "\"\n";
            return false;
        }
        maxInstancesOption = static_cast<std::size_t>(parsed);
        it = args.erase(it);
    }
    return true;
}

// glibc's allocator raises its threshold for mapping large blocks the first
// time it frees a mapped block, up to 32 MiB. Without this, whichever
// benchmark first grows a large buffer pays page faults that the ones after it
// (its baseline, say) do not. The block is just under that limit, so that its
// release raises the threshold as far as it goes.
void settleAllocator()
{
    constexpr std::size_t large = (std::size_t(32) << 20) - (std::size_t(64) << 10);
    std::unique_ptr<char[]> block(new char[large]);
    block[0] = 1;
    benchmark::DoNotOptimize(block.get());
}

} // namespace

std::size_t maxInstances() noexcept { return maxInstancesOption; }

bool registerLate(void (*registrar)(), void (*cleanup)())
{
    lateRegistrations().push_back({registrar, cleanup});
    return true;
}

} // namespace bpu::bench

int main(int argc, char** argv)
{
    // Placed before the user's arguments: a --benchmark_min_time given on the
    // command line comes later and wins.
    static char quickDefault[] = "--benchmark_min_time=0.1";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + (argc > 0 ? 1 : 0), quickDefault);
    if (!bpu::bench::readOptions(args)) return 2;
    args.push_back(nullptr);
    int count = static_cast<int>(args.size()) - 1;

    // The benchmarks read the fault injector's counters only.
    bpu::app::journal().observe(false);
    // Every report says which build it measured: the hardened one (the
    // bench-hardened preset, as shipped) or not (cmake/Hardening.cmake).
    benchmark::AddCustomContext("hardened", BPU_BENCH_HARDENED ? "yes" : "no");
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    for (const auto& late : bpu::bench::lateRegistrations()) late.registrar();
    bpu::bench::settleAllocator();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& late : bpu::bench::lateRegistrations()) {
        if (late.cleanup) late.cleanup();
    }

    if (!bpu::app::ledger().balanced()) {
        std::cerr << "unbalanced references after the run:\n" << bpu::app::ledger().report();
        return 1;
    }
    return 0;
}
