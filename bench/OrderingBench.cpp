// The exported comparators inside the containers they serve.
//
// EntityReferenceCompare orders the dress-up operation's working map; every
// comparison is a call to the adapter-manager service. Two baselines isolate
// that call: a map keyed by the raw partA with the built-in order (no handle
// copy, no call), and a map with the same keys under a plain comparator of the
// three parts (same key copies, no call).
//
// EntityCompare asks both entities for their references on every comparison;
// its baseline fetches each reference once and sorts by partA.
//
// UStringLessCompare is a call into the library around ICU's code-unit
// compare; its baseline is that compare behind a call of the bench's own
// (OutOfLine.h), so both sides pay one call and the same comparison. A second
// baseline exports the same function from a shared library (ExportedLess.h),
// so it pays the call through the linkage table that a call into the library
// pays too.
//
// The in-memory adapter manager counts its calls (as every in-memory operation
// does), so its numbers include that bookkeeping.
#include "ExportedLess.h"
#include "OutOfLine.h"
#include "Utilities/EntityCompare.h"
#include "Utilities/EntityReferenceCompare.h"
#include "Utilities/UStringLessCompare.h"
#include "bpu/application/Application.h"
#include "appfw/IEntityInterface.h"
#include "persistence/EntityReference.h"

#include <benchmark/benchmark.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using VEK::VEKSmartPointer;
using VEK::PersistenceFW::CAEData::EntityReference;
using zel::quill::appfw::IEntityInterface;
using zel::quill::plugin::baseplugin::EntityCompare;
using zel::quill::plugin::baseplugin::EntityReferenceCompare;
using zel::quill::plugin::baseplugin::UStringLessCompare;

// Fixed seed: every run inserts in the same order.
constexpr std::mt19937::result_type shuffleSeed = 20240607;

// `count` entities with distinct references, in a shuffled order, and the
// services installed. Declaration order is release order in reverse: the
// references and pointers go first, then the installer empties the cache, then
// the model frees the objects.
struct Entities {
    std::unique_ptr<bpu::app::Model> model;
    std::unique_ptr<bpu::app::ServiceInstaller> services;
    std::vector<VEKSmartPointer<IEntityInterface>> pointers;
    std::vector<EntityReference> references;

    explicit Entities(std::size_t count)
    {
        bpu::app::ModelBuilder builder;
        std::vector<bpu::app::EntityNode*> nodes;
        for (std::size_t i = 0; i < count; ++i) nodes.push_back(&builder.entity("E" + std::to_string(i)));
        std::shuffle(nodes.begin(), nodes.end(), std::mt19937(shuffleSeed));
        model = builder.build();
        services = std::make_unique<bpu::app::ServiceInstaller>(*model);
        for (bpu::app::EntityNode* node : nodes) {
            pointers.push_back(bpu::app::counted<IEntityInterface>(node));
            references.push_back(node->getEntityReference());
        }
    }

    long adapterCalls() const noexcept { return model->adapterManager().comparisons(); }
};

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->RangeMultiplier(16)->Range(16, 4096)->Complexity(benchmark::oNLogN);
}

// Fails the benchmark when the map did not keep every key apart: an absent
// adapter manager makes all keys equivalent and the map would hold one.
void expectDistinct(benchmark::State& state, std::size_t size)
{
    if (size != static_cast<std::size_t>(state.range(0))) state.SkipWithError("the map merged distinct keys");
}

void BM_MapInsert_EntityReferenceCompare(benchmark::State& state)
{
    const Entities entities(static_cast<std::size_t>(state.range(0)));
    const long callsBefore = entities.adapterCalls();
    std::size_t size = 0;
    for (auto _ : state) {
        std::map<EntityReference, int, EntityReferenceCompare> map;
        for (const EntityReference& reference : entities.references) map.emplace(reference, 0);
        size = map.size();
        benchmark::DoNotOptimize(size);
    }
    expectDistinct(state, size);
    state.SetComplexityN(state.range(0));
    state.counters["adapterCallsPerKey"] = benchmark::Counter(
        static_cast<double>(entities.adapterCalls() - callsBefore) / static_cast<double>(state.range(0)),
        benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MapInsert_EntityReferenceCompare)->Apply(sizes);

void BM_MapInsert_RawPartABaseline(benchmark::State& state)
{
    const Entities entities(static_cast<std::size_t>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        std::map<std::int32_t, int> map;
        for (const EntityReference& reference : entities.references) map.emplace(reference.partA, 0);
        size = map.size();
        benchmark::DoNotOptimize(size);
    }
    expectDistinct(state, size);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MapInsert_RawPartABaseline)->Apply(sizes);

// The adapter manager's default order, inline.
struct PartsLess {
    bool operator()(const EntityReference& a, const EntityReference& b) const noexcept
    {
        return std::tie(a.partA, a.partB, a.partC) < std::tie(b.partA, b.partB, b.partC);
    }
};

void BM_MapInsert_PlainComparatorBaseline(benchmark::State& state)
{
    const Entities entities(static_cast<std::size_t>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        std::map<EntityReference, int, PartsLess> map;
        for (const EntityReference& reference : entities.references) map.emplace(reference, 0);
        size = map.size();
        benchmark::DoNotOptimize(size);
    }
    expectDistinct(state, size);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MapInsert_PlainComparatorBaseline)->Apply(sizes);

void sortSizes(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(64)->Arg(1024); }

// The copy of the shuffled pointers is timed in both, so they start alike.
void BM_Sort_EntityCompare(benchmark::State& state)
{
    const Entities entities(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<VEKSmartPointer<IEntityInterface>> sorted = entities.pointers;
        std::sort(sorted.begin(), sorted.end(), EntityCompare());
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_Sort_EntityCompare)->Apply(sortSizes);

void BM_Sort_FetchOnceBaseline(benchmark::State& state)
{
    const Entities entities(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::pair<std::int32_t, VEKSmartPointer<IEntityInterface>>> sorted;
        sorted.reserve(entities.pointers.size());
        for (const VEKSmartPointer<IEntityInterface>& entity : entities.pointers) {
            sorted.emplace_back(entity->getEntityReference().partA, entity);
        }
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) noexcept { return a.first < b.first; });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_Sort_FetchOnceBaseline)->Apply(sortSizes);

// Representation-like class names sharing a long prefix, shuffled: most
// comparisons read well into both strings, as the class-name sets do.
std::vector<icu::UnicodeString> classNames(std::size_t count)
{
    std::vector<icu::UnicodeString> names;
    for (std::size_t i = 0; i < count; ++i) {
        names.push_back(icu::UnicodeString::fromUTF8("Part::Representation" + std::to_string(i)));
    }
    std::shuffle(names.begin(), names.end(), std::mt19937(shuffleSeed));
    return names;
}

// Each name against the next, so every pair is compared once per iteration;
// the count of "less" answers is what the loop produces.
template <class Less>
void compareNeighbours(benchmark::State& state, Less less)
{
    const std::vector<icu::UnicodeString> names = classNames(static_cast<std::size_t>(state.range(0)));
    std::size_t lessCount = 0;
    for (auto _ : state) {
        lessCount = 0;
        for (std::size_t i = 0; i + 1 < names.size(); ++i) lessCount += less(names[i], names[i + 1]) ? 1 : 0;
        benchmark::DoNotOptimize(lessCount);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size() - 1));
    state.counters["less"] = static_cast<double>(lessCount);
}

void BM_UStringCompare_Library(benchmark::State& state) { compareNeighbours(state, UStringLessCompare()); }
BENCHMARK(BM_UStringCompare_Library)->Arg(256);

// ICU's compare behind a call of the bench's own that cannot be inlined.
void BM_UStringCompare_Baseline(benchmark::State& state) { compareNeighbours(state, bpu::bench::icuCodeUnitLess); }
BENCHMARK(BM_UStringCompare_Baseline)->Arg(256);

// The same, exported from a shared library and called by name, so that the
// call goes through the linkage table as the library comparator's does (a
// function pointer would hold the function's own address and skip it).
void BM_UStringCompare_Exported(benchmark::State& state)
{
    compareNeighbours(state, [](const icu::UnicodeString& a, const icu::UnicodeString& b) {
        return bpu::bench::exportedCodeUnitLess(a, b);
    });
}
BENCHMARK(BM_UStringCompare_Exported)->Arg(256);

} // namespace
