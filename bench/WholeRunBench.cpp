// The whole run of `dressup-demo --generate` at growing sizes, in the units a
// user of the host meets: time and memory per instance. Build the model,
// install the services, switch the markers on and off, tear everything down.
// Each part is reported on its own, so that a slower call cannot pass for a
// cheaper run: no part is measured against another.
//
// Each iteration runs in a child process, so that its peak resident memory
// (the kernel's high-water mark for the child) belongs to that run alone.
// Reported per size, each the mean over the size's runs except the peak:
//   build_ns_per_instance     generating the model, per top-level instance
//   call_ns_per_instance      showDressUpVisibilityControlMarker(true)
//   teardown_ns_per_instance  destroying the model
//   whole_ns_per_instance     the whole run, the markers-off call and the
//                             services' installation included
//   bytes_per_instance        the child's peak resident memory beyond what it
//                             held before building, per instance
//   peak_MB                   the child's peak resident memory, in MiB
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
    // The child's peak resident set before building and after the run.
    long startKiB = 0;
    long peakKiB = 0;
    bool balanced = false;
};

std::int64_t nanoseconds(Clock::duration elapsed)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count();
}

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The run itself, as the host program does it.
RunReport runOnce(std::size_t instances)
{
    RunReport report;
    report.startKiB = peakResidentKiB();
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
    report.peakKiB = peakResidentKiB();
    report.balanced = bpu::app::ledger().balanced();
    return report;
}

// Runs once in a child; false when the child failed.
bool runInChild(std::size_t instances, RunReport& report)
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
    if (waitpid(child, &status, 0) != child) return false;
    return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_WholeGeneratedRun(benchmark::State& state)
{
    const auto instances = static_cast<std::size_t>(state.range(0));
    double whole = 0;
    double call = 0;
    double build = 0;
    double teardown = 0;
    double grownKiB = 0;
    long peakKiB = 0;
    for (auto _ : state) {
        RunReport report;
        if (!runInChild(instances, report)) {
            state.SkipWithError("the run failed or left references out of balance");
            return;
        }
        state.SetIterationTime(static_cast<double>(report.wholeNanoseconds) * 1e-9);
        whole += static_cast<double>(report.wholeNanoseconds);
        call += static_cast<double>(report.callNanoseconds);
        build += static_cast<double>(report.buildNanoseconds);
        teardown += static_cast<double>(report.teardownNanoseconds);
        grownKiB += static_cast<double>(report.peakKiB - report.startKiB);
        if (report.peakKiB > peakKiB) peakKiB = report.peakKiB;
    }
    const double perInstance = static_cast<double>(state.iterations()) * static_cast<double>(instances);
    state.counters["build_ns_per_instance"] = build / perInstance;
    state.counters["call_ns_per_instance"] = call / perInstance;
    state.counters["teardown_ns_per_instance"] = teardown / perInstance;
    state.counters["whole_ns_per_instance"] = whole / perInstance;
    state.counters["bytes_per_instance"] = grownKiB * 1024.0 / perInstance;
    state.counters["peak_MB"] = static_cast<double>(peakKiB) / 1024.0;
}

// Few iterations: one run at a million instances takes seconds.
BENCHMARK(BM_WholeGeneratedRun)->Arg(1000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGeneratedRun)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGeneratedRun)->Arg(100000)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGeneratedRun)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
