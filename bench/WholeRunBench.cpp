// The whole run of `dressup-demo --generate` at growing sizes: build the
// model, install the services, switch the markers on and off, tear everything
// down. Its baseline, measured in the same run, is the markers-on call itself:
// what the run costs beyond it is the in-memory application's own (building,
// recording, checking, freeing).
//
// Each iteration runs in a child process, so that its peak resident memory
// (the kernel's high-water mark for the child) belongs to that run alone.
// Reported per size:
//   ns_per_instance       the whole run's time, per top-level instance
//   call_ns_per_instance  the markers-on call's time, per instance (baseline)
//   run_per_call          the whole run's time over the markers-on call's
//   build_per_call        building the model, over the markers-on call
//   teardown_per_call     destroying the model, over the markers-on call
//   peak_MB               the child's peak resident memory, in MiB
// The iteration time is the whole run's, as the child measured it.
#include "bpu/component/BasePluginComponent.h"
#include "Utilities/Utilities.h"
#include "bpu/application/Application.h"
#include "bpu/application/ModelGenerator.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
using zel::quill::plugin::baseplugin::BasePluginComponent;

// What the child sends back through its pipe.
struct RunReport {
    std::int64_t wholeNanoseconds = 0;
    std::int64_t callNanoseconds = 0;
    std::int64_t buildNanoseconds = 0;
    std::int64_t teardownNanoseconds = 0;
    bool balanced = false;
};

std::int64_t nanoseconds(Clock::duration elapsed)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count();
}

// The run itself, as the host program does it.
RunReport runOnce(std::size_t instances)
{
    RunReport report;
    const Clock::time_point start = Clock::now();
    Clock::duration call{};
    Clock::duration build{};
    Clock::duration teardown{};
    {
        bpu::app::ModelShape shape;
        shape.instances = instances;
        std::unique_ptr<bpu::app::Model> model = bpu::app::generateModel(shape);
        build = Clock::now() - start;
        {
            const bpu::app::ServiceInstaller services(*model);
            const std::unique_ptr<zel::quill::plugin::baseplugin::Utilities> utilities =
                BasePluginComponent::makeUtilities();
            const Clock::time_point before = Clock::now();
            utilities->showDressUpVisibilityControlMarker(true);
            call = Clock::now() - before;
            utilities->showDressUpVisibilityControlMarker(false);
        }
        const Clock::time_point freeing = Clock::now();
        model.reset();
        teardown = Clock::now() - freeing;
    }
    report.wholeNanoseconds = nanoseconds(Clock::now() - start);
    report.callNanoseconds = nanoseconds(call);
    report.buildNanoseconds = nanoseconds(build);
    report.teardownNanoseconds = nanoseconds(teardown);
    report.balanced = bpu::app::ledger().balanced();
    return report;
}

// Runs once in a child; false when the child failed. `peakKiB` is its peak RSS.
bool runInChild(std::size_t instances, RunReport& report, long& peakKiB)
{
    int channel[2];
    if (pipe(channel) != 0) return false;
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return false;
    }
    if (child == 0) {
        close(channel[0]);
        const RunReport measured = runOnce(instances);
        const bool sent = write(channel[1], &measured, sizeof measured) == static_cast<ssize_t>(sizeof measured);
        _exit(sent && measured.balanced ? 0 : 1);
    }
    close(channel[1]);
    const bool received = read(channel[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    close(channel[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return false;
    peakKiB = usage.ru_maxrss;
    return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_WholeGeneratedRun(benchmark::State& state)
{
    const auto instances = static_cast<std::size_t>(state.range(0));
    double whole = 0;
    double call = 0;
    double build = 0;
    double teardown = 0;
    long peakKiB = 0;
    for (auto _ : state) {
        RunReport report;
        long peak = 0;
        if (!runInChild(instances, report, peak)) {
            state.SkipWithError("the run failed or left references out of balance");
            return;
        }
        state.SetIterationTime(static_cast<double>(report.wholeNanoseconds) * 1e-9);
        whole += static_cast<double>(report.wholeNanoseconds);
        call += static_cast<double>(report.callNanoseconds);
        build += static_cast<double>(report.buildNanoseconds);
        teardown += static_cast<double>(report.teardownNanoseconds);
        if (peak > peakKiB) peakKiB = peak;
    }
    const double runs = static_cast<double>(state.iterations());
    const double count = static_cast<double>(instances);
    state.counters["ns_per_instance"] = whole / runs / count;
    state.counters["call_ns_per_instance"] = call / runs / count;
    state.counters["run_per_call"] = call > 0 ? whole / call : 0;
    state.counters["build_per_call"] = call > 0 ? build / call : 0;
    state.counters["teardown_per_call"] = call > 0 ? teardown / call : 0;
    state.counters["peak_MB"] = static_cast<double>(peakKiB) / 1024.0;
}

// Few iterations: one run at a million instances takes seconds.
BENCHMARK(BM_WholeGeneratedRun)->Arg(1000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGeneratedRun)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGeneratedRun)->Arg(100000)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGeneratedRun)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
