// The typed pointer on the hot path: every framework call in the library goes
// through a strict or lenient cast and same-type copies. Each is measured on
// the bench's own minimal object (BenchObject: an atomic count and an id
// comparison) against the same work done by hand with IntrusivePointer on the
// same object, so both sides pay the same virtual calls and atomics and
// nothing else. A second baseline, LayoutPointer, adds what the typed
// pointer's layout requires (two levels of virtual table, the atomic pointer,
// the record pointer set and freed): the figures' floors.
//
// The source handle keeps the object referenced throughout, so no release
// reaches zero inside the loop; every benchmark checks that its loop left the
// count where it found it.
#include "BenchObject.h"
#include "LayoutPointer.h"
#include "handle/VEKIService.h"
#include "handle/VEKSmartPointer.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using bpu::bench::BenchObject;
using bpu::bench::IBenchProbeInterface;
using bpu::bench::IntrusivePointer;
using bpu::bench::LayoutPointer;
using VEK::VEKFrameworkObject;
using VEK::VEKIService;
using VEK::VEKInterfaceId;
using VEK::VEKSmartPointer;

// An interface the probe lacks, for the lenient miss.
class IAbsentInterface : public VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("bpu.bench.IAbsent", 0x5a0f3c2e71b94d86ULL, 0xc4e29b7d10a35f28ULL)

protected:
    ~IAbsentInterface() = default;
};

// One object, held by an untyped handle as the library receives objects. The
// pointer goes through DoNotOptimize so neither side can see the object's type
// and devirtualise its calls.
struct Probe {
    BenchObject object;
    VEKIService source;
    VEKFrameworkObject* raw = &object;

    Probe()
    {
        benchmark::DoNotOptimize(raw);
        source.attach(raw, false);
    }

    void expectBalanced(benchmark::State& state) const
    {
        if (object.references() != 1) state.SkipWithError("the loop left the probe's count changed");
    }
};

// Strict cast that succeeds: one query, one addReference, and the release at
// the end of the scope.
void BM_Cast_Library(benchmark::State& state)
{
    Probe probe;
    for (auto _ : state) {
        const VEKSmartPointer<IBenchProbeInterface> probeInterface(probe.source);
        benchmark::DoNotOptimize(probeInterface.get());
    }
    probe.expectBalanced(state);
}
BENCHMARK(BM_Cast_Library);

void BM_Cast_Baseline(benchmark::State& state)
{
    Probe probe;
    const VEKInterfaceId id = IBenchProbeInterface::defaultInterfaceId();
    for (auto _ : state) {
        VEKFrameworkObject* found = nullptr;
        if (probe.raw->queryInterface(&id, &found) == 0) found->addReference();
        const auto probeInterface =
            IntrusivePointer<IBenchProbeInterface>::adopt(static_cast<IBenchProbeInterface*>(found));
        benchmark::DoNotOptimize(probeInterface.get());
    }
    probe.expectBalanced(state);
}
BENCHMARK(BM_Cast_Baseline);

// The same query by hand, its answer held in the typed pointer's layout.
void BM_Cast_Layout(benchmark::State& state)
{
    Probe probe;
    const VEKInterfaceId id = IBenchProbeInterface::defaultInterfaceId();
    for (auto _ : state) {
        VEKFrameworkObject* found = nullptr;
        if (probe.raw->queryInterface(&id, &found) == 0) found->addReference();
        const auto probeInterface = LayoutPointer<IBenchProbeInterface>::adopt(found);
        benchmark::DoNotOptimize(probeInterface.get());
    }
    probe.expectBalanced(state);
}
BENCHMARK(BM_Cast_Layout);

// Lenient cast to an interface the object lacks: only the query (no message,
// no exception object, no reference).
void BM_LenientMiss_Library(benchmark::State& state)
{
    Probe probe;
    VEKSmartPointer<IAbsentInterface> absent;
    for (auto _ : state) {
        absent.assign(probe.source, false);
        benchmark::DoNotOptimize(absent.get());
    }
    if (!absent.isEmpty()) state.SkipWithError("the probe answered an interface it lacks");
    probe.expectBalanced(state);
}
BENCHMARK(BM_LenientMiss_Library);

void BM_LenientMiss_Baseline(benchmark::State& state)
{
    Probe probe;
    const VEKInterfaceId id = IAbsentInterface::defaultInterfaceId();
    for (auto _ : state) {
        VEKFrameworkObject* found = nullptr;
        const std::int32_t status = probe.raw->queryInterface(&id, &found);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(found);
    }
    probe.expectBalanced(state);
}
BENCHMARK(BM_LenientMiss_Baseline);

// Same-type copy and destruction: no query, one addReference, one release.
void BM_Copy_Library(benchmark::State& state)
{
    Probe probe;
    const VEKSmartPointer<IBenchProbeInterface> held(probe.source);
    for (auto _ : state) {
        const VEKSmartPointer<IBenchProbeInterface> copy(held);
        benchmark::DoNotOptimize(copy.get());
    }
    if (probe.object.references() != 2) state.SkipWithError("the loop left the probe's count changed");
}
BENCHMARK(BM_Copy_Library);

void BM_Copy_Baseline(benchmark::State& state)
{
    Probe probe;
    const IntrusivePointer<IBenchProbeInterface> held(static_cast<IBenchProbeInterface*>(probe.raw));
    for (auto _ : state) {
        const IntrusivePointer<IBenchProbeInterface> copy(held);
        benchmark::DoNotOptimize(copy.get());
    }
    if (probe.object.references() != 2) state.SkipWithError("the loop left the probe's count changed");
}
BENCHMARK(BM_Copy_Baseline);

void BM_Copy_Layout(benchmark::State& state)
{
    Probe probe;
    const LayoutPointer<IBenchProbeInterface> held(static_cast<IBenchProbeInterface*>(probe.raw));
    for (auto _ : state) {
        const LayoutPointer<IBenchProbeInterface> copy(held);
        benchmark::DoNotOptimize(copy.get());
    }
    if (probe.object.references() != 2) state.SkipWithError("the loop left the probe's count changed");
}
BENCHMARK(BM_Copy_Layout);

} // namespace
