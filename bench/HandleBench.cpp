// The typed pointer on the hot path: every framework call in the library goes
// through a strict or lenient cast and same-type copies. Each is measured
// against the same work done on a raw object pointer: the query through the
// object's virtual table and its addReference / releaseReference.
//
// The object stays referenced by a source handle throughout, so no release
// reaches zero and no pending object is disposed inside the loop.
#include "application/Application.h"
#include "appfw/IEntityInterface.h"
#include "eom/IEOMInstanceInterface.h"
#include "eom/IEOMPartInterface.h"
#include "handle/VEKSmartPointer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using VEK::VEKFrameworkObject;
using VEK::VEKIService;
using VEK::VEKInterfaceId;
using VEK::VEKPendingObjectHandle;
using VEK::VEKSmartPointer;
using VEK::EOM::IEOMInstanceInterface;
using VEK::EOM::IEOMPartInterface;
using zel::quill::appfw::IEntityInterface;

// One instance, held as the untyped handle the library casts from. The handle
// is declared last, so it lets go before the model frees the object.
struct Probe {
    std::unique_ptr<bpu::app::Model> model;
    VEKIService source;

    Probe()
    {
        bpu::app::ModelBuilder builder;
        bpu::app::InstanceNode& node = builder.detachedInstance("Probe");
        model = builder.build();
        source = bpu::app::counted<IEOMInstanceInterface>(&node);
    }

    VEKFrameworkObject* raw() const noexcept { return source.heldObject(); }
};

void dropReference(VEKFrameworkObject* object)
{
    const VEKPendingObjectHandle pending = object->releaseReference();
    if (pending.object) pending.object->dispose();
}

// Strict cast that succeeds: one query, one addReference, and the release at
// the end of the scope.
void BM_StrictCast(benchmark::State& state)
{
    Probe probe;
    for (auto _ : state) {
        const VEKSmartPointer<IEntityInterface> entity(probe.source);
        benchmark::DoNotOptimize(entity.get());
    }
}
BENCHMARK(BM_StrictCast);

void BM_StrictCast_RawBaseline(benchmark::State& state)
{
    Probe probe;
    VEKFrameworkObject* object = probe.raw();
    const VEKInterfaceId id = IEntityInterface::defaultInterfaceId();
    for (auto _ : state) {
        VEKFrameworkObject* found = nullptr;
        if (object->queryInterface(&id, &found) == 0) {
            found->addReference();
            benchmark::DoNotOptimize(found);
            dropReference(found);
        }
    }
}
BENCHMARK(BM_StrictCast_RawBaseline);

// Lenient cast to an interface the object lacks: must cost only the query
// (no message, no exception object, no reference).
void BM_LenientCastMiss(benchmark::State& state)
{
    Probe probe;
    VEKSmartPointer<IEOMPartInterface> part;
    for (auto _ : state) {
        part.assign(probe.source, false);
        benchmark::DoNotOptimize(part.get());
    }
    if (!part.isEmpty()) state.SkipWithError("the probe answered IEOMPartInterface; the miss was not measured");
}
BENCHMARK(BM_LenientCastMiss);

void BM_LenientCastMiss_RawBaseline(benchmark::State& state)
{
    Probe probe;
    VEKFrameworkObject* object = probe.raw();
    const VEKInterfaceId id = IEOMPartInterface::defaultInterfaceId();
    for (auto _ : state) {
        VEKFrameworkObject* found = nullptr;
        benchmark::DoNotOptimize(object->queryInterface(&id, &found));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LenientCastMiss_RawBaseline);

// Same-type copy: no query, one addReference, one release.
void BM_TypedCopy(benchmark::State& state)
{
    Probe probe;
    const VEKSmartPointer<IEntityInterface> entity(probe.source);
    for (auto _ : state) {
        const VEKSmartPointer<IEntityInterface> copy(entity);
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_TypedCopy);

void BM_TypedCopy_RawBaseline(benchmark::State& state)
{
    Probe probe;
    const VEKSmartPointer<IEntityInterface> entity(probe.source);
    VEKFrameworkObject* object = entity.heldObject();
    for (auto _ : state) {
        object->addReference();
        benchmark::DoNotOptimize(object);
        dropReference(object);
    }
}
BENCHMARK(BM_TypedCopy_RawBaseline);

} // namespace
