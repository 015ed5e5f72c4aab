// FrameworkSequence against the same work in containers without sharing, on
// 1 to 1,000,000 elements: typed pointers on distinct BenchObjects, the form
// in which the framework hands back sub-instances, mappings and entries, with
// copies that cost one atomic count each and nothing else.
//
// Append is measured against GrowingArray (the sequence's own storage policy,
// by hand: what the sharing costs) and against std::vector::push_back (what
// the policy itself costs: the sequence must copy where a vector moves).
// Iteration is measured against std::vector. Copy and copy-then-append show
// what sharing saves and what the first change after it pays.
//
// Two floors carry the work the sequence's contract requires, where that work
// is most of a small case: the append of one element against the array plus
// the same atomic changes of a shared count (CountedArray), and the iteration
// of 1 and 10 elements against the array, a handle of one pointer too, whose
// loop reloads its block and tests it for null as the sequence's does.
#include "BenchObject.h"
#include "GrowingArray.h"
#include "handle/VEKIService.h"
#include "handle/VEKSmartPointer.h"
#include "sequence/FrameworkSequence.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace {

using bpu::bench::BenchObject;
using bpu::bench::GrowingArray;
using bpu::bench::IBenchProbeInterface;
using VEK::FrameworkSequence;
using VEK::VEKIService;
using VEK::VEKSmartPointer;

using Element = VEKSmartPointer<IBenchProbeInterface>;

// `count` distinct objects and one typed pointer on each; the pointers are
// declared last, so they let go before the objects go.
struct Elements {
    std::unique_ptr<BenchObject[]> objects;
    std::vector<Element> pointers;

    explicit Elements(std::size_t count) : objects(new BenchObject[count])
    {
        pointers.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            VEKIService source;
            source.attach(&objects[i], false);
            pointers.emplace_back(source);
        }
    }

    // Every container made from the pointers has gone again.
    bool balanced() const noexcept
    {
        for (std::size_t i = 0; i < pointers.size(); ++i) {
            if (objects[i].references() != 1) return false;
        }
        return true;
    }
};

void expectBalanced(benchmark::State& state, const Elements& elements)
{
    if (!elements.balanced()) state.SkipWithError("a container left an element's count changed");
}

template <class Container>
void fill(Container& container, const Elements& elements)
{
    for (const Element& element : elements.pointers) container.push_back(element);
}

// Appending one element at a time to an empty container, and its destruction.
template <class Container>
void BM_Append(benchmark::State& state)
{
    const Elements elements(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Container container;
        fill(container, elements);
        benchmark::DoNotOptimize(container.begin());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    expectBalanced(state, elements);
}

// What the library's loops do with each element: read its object pointer.
template <class Container>
void BM_Iterate(benchmark::State& state)
{
    const Elements elements(static_cast<std::size_t>(state.range(0)));
    {
        Container container;
        fill(container, elements);
        for (auto _ : state) {
            for (const Element& element : container) benchmark::DoNotOptimize(element.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    expectBalanced(state, elements);
}

// A copy that is only read, as a caller that keeps what a framework call returned.
template <class Container>
void BM_Copy(benchmark::State& state)
{
    const Elements elements(static_cast<std::size_t>(state.range(0)));
    {
        Container source;
        fill(source, elements);
        for (auto _ : state) {
            const Container copy = source;
            benchmark::DoNotOptimize(copy.begin());
        }
    }
    expectBalanced(state, elements);
}

// A copy changed at once: the sequence pays for its copy on the first change.
template <class Container>
void BM_CopyThenAppend(benchmark::State& state)
{
    const Elements elements(static_cast<std::size_t>(state.range(0)));
    {
        Container source;
        fill(source, elements);
        for (auto _ : state) {
            Container copy = source;
            copy.push_back(elements.pointers.front());
            benchmark::DoNotOptimize(copy.begin());
        }
    }
    expectBalanced(state, elements);
}

using Sequence = FrameworkSequence<Element>;
using Array = GrowingArray<Element>;
using CountedArray = GrowingArray<Element, bpu::bench::SharedCount::changed>;
using Vector = std::vector<Element>;

// One element (a typical sub-instance list) to a million (a very large mapping).
void sizes(benchmark::internal::Benchmark* benchmark) { benchmark->RangeMultiplier(10)->Range(1, 1000000); }
void copySizes(benchmark::internal::Benchmark* benchmark) { benchmark->RangeMultiplier(100)->Range(1, 10000); }
void smallSizes(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(1)->Arg(10); }

BENCHMARK_TEMPLATE(BM_Append, Sequence)->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Append, Array)->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Append, CountedArray)->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Append, Vector)->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Iterate, Sequence)->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Iterate, Vector)->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Iterate, Array)->Apply(smallSizes);
BENCHMARK_TEMPLATE(BM_Copy, Sequence)->Apply(copySizes);
BENCHMARK_TEMPLATE(BM_Copy, Vector)->Apply(copySizes);
BENCHMARK_TEMPLATE(BM_CopyThenAppend, Sequence)->Apply(copySizes);
BENCHMARK_TEMPLATE(BM_CopyThenAppend, Vector)->Apply(copySizes);

} // namespace
