// FrameworkSequence against std::vector holding the same elements: counted
// typed pointers to distinct instances, the form in which the framework hands
// back sub-instances, mappings and entries.
//
// Questions: what appending costs with kernel blocks and 1.5x growth; what a
// copy saves by sharing, and what the first change after it costs (the copy
// on write); whether iterating a sequence costs more than iterating a vector.
#include "application/Application.h"
#include "eom/IEOMInstanceInterface.h"
#include "handle/VEKSmartPointer.h"
#include "sequence/FrameworkSequence.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using VEK::FrameworkSequence;
using VEK::VEKSmartPointer;
using VEK::EOM::IEOMInstanceInterface;

using Element = VEKSmartPointer<IEOMInstanceInterface>;

// `count` distinct instances and one counted pointer on each. The pointers are
// declared last, so they let go before the model frees the instances.
struct Elements {
    std::unique_ptr<bpu::app::Model> model;
    std::vector<Element> pointers;

    explicit Elements(std::size_t count)
    {
        bpu::app::ModelBuilder builder;
        std::vector<bpu::app::InstanceNode*> nodes;
        for (std::size_t i = 0; i < count; ++i) nodes.push_back(&builder.detachedInstance("S" + std::to_string(i)));
        model = builder.build();
        for (bpu::app::InstanceNode* node : nodes) pointers.push_back(bpu::app::counted<IEOMInstanceInterface>(node));
    }
};

template <class Container>
Container filled(const Elements& elements)
{
    Container container;
    for (const Element& element : elements.pointers) container.push_back(element);
    return container;
}

template <class Container>
void BM_Append(benchmark::State& state)
{
    const Elements elements(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Container container = filled<Container>(elements);
        benchmark::DoNotOptimize(container.begin());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A copy that is only read, as a caller that keeps what a framework call returned.
template <class Container>
void BM_Copy(benchmark::State& state)
{
    const Elements elements(static_cast<std::size_t>(state.range(0)));
    const Container source = filled<Container>(elements);
    for (auto _ : state) {
        const Container copy = source;
        benchmark::DoNotOptimize(copy.begin());
    }
}

// A copy changed at once: the sequence pays for its copy on the first change.
template <class Container>
void BM_CopyThenAppend(benchmark::State& state)
{
    const Elements elements(static_cast<std::size_t>(state.range(0)));
    const Container source = filled<Container>(elements);
    for (auto _ : state) {
        Container copy = source;
        copy.push_back(elements.pointers.front());
        benchmark::DoNotOptimize(copy.begin());
    }
}

// What the library's loops do with each element: read its object pointer.
template <class Container>
void BM_Iterate(benchmark::State& state)
{
    const Elements elements(static_cast<std::size_t>(state.range(0)));
    const Container container = filled<Container>(elements);
    for (auto _ : state) {
        for (const Element& element : container) benchmark::DoNotOptimize(element.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

using Sequence = FrameworkSequence<Element>;
using Vector = std::vector<Element>;

// A typical sub-instance list, a large mapping, a very large one.
void sizes(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(8)->Arg(64)->Arg(512); }

BENCHMARK_TEMPLATE(BM_Append, Sequence)->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Append, Vector)->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Copy, Sequence)->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Copy, Vector)->Apply(sizes);
BENCHMARK_TEMPLATE(BM_CopyThenAppend, Sequence)->Apply(sizes);
BENCHMARK_TEMPLATE(BM_CopyThenAppend, Vector)->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Iterate, Sequence)->Apply(sizes);
BENCHMARK_TEMPLATE(BM_Iterate, Vector)->Apply(sizes);

} // namespace
