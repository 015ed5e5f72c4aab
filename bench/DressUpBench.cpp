// The Utilities operations a caller repeats.
//
// getDomainId after the first answer must cost one map search; its baseline
// is that search on a std::map<std::string, long long> holding the same names.
//
// showDressUpVisibilityControlMarker(true) over generated models of growing
// size, against the same walk and gathering done on a plain copy of each model
// (PlainModel: ids and vectors, no handles, casts, sequences or services). The
// difference is what the framework binding and the in-memory application
// cost together; the complexity fit shows how both grow. The `false` case is
// the fixed part: the current-model chain and one event.
//
// Between iterations, untimed, the recorded events are cleared and the lists
// and iterators the operation made are reclaimed, so memory does not grow
// with the iteration count.
#include "component/BasePluginComponent.h"
#include "PlainModel.h"
#include "Utilities/Utilities.h"
#include "application/Application.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using zel::quill::plugin::baseplugin::BasePluginComponent;
using zel::quill::plugin::baseplugin::Utilities;

// A model with its services installed and a Utilities object. Declaration
// order is release order in reverse: Utilities, then the cache, then the model.
struct Session {
    std::unique_ptr<bpu::app::Model> model;
    std::unique_ptr<bpu::app::ServiceInstaller> services;
    std::unique_ptr<Utilities> utilities;

    explicit Session(std::unique_ptr<bpu::app::Model> built)
        : model(std::move(built)),
          services(std::make_unique<bpu::app::ServiceInstaller>(*model)),
          utilities(BasePluginComponent::makeUtilities())
    {
    }

    // Lets go of what one operation left in the model.
    void settle()
    {
        model->eventManager().clearEvents();
        model->selectionManager().forgetLists();
        model->arena().reclaim();
    }
};

// Domain names of the kind a plug-in asks for; the marker domain among them.
std::vector<std::string> domainNames()
{
    std::vector<std::string> names{bpu::app::entityDomainName};
    for (const char* area : {"Model", "Part", "Mesh", "Load", "Scenario", "Study", "Result", "Selection"}) {
        names.push_back(std::string("zel.quill.appfw.") + area);
        names.push_back(std::string("zel.quill.plugin.") + area + "Events");
    }
    return names;
}

void BM_GetDomainId_CachedHit(benchmark::State& state)
{
    Session session(bpu::app::ModelBuilder().build());
    const std::vector<std::string> names = domainNames();
    for (const std::string& name : names) session.utilities->getDomainId(name);
    const long lookupsBefore = session.model->eventManager().lookups();
    // Without an event manager the call returns at once and nothing is cached.
    if (lookupsBefore != static_cast<long>(names.size())) {
        state.SkipWithError("the warm-up did not reach the event manager");
        return;
    }

    const std::string& name = names.front();
    for (auto _ : state) benchmark::DoNotOptimize(session.utilities->getDomainId(name));

    if (session.model->eventManager().lookups() != lookupsBefore) {
        state.SkipWithError("a cached name went to the event manager again");
    }
}
BENCHMARK(BM_GetDomainId_CachedHit);

void BM_GetDomainId_MapFindBaseline(benchmark::State& state)
{
    const std::vector<std::string> names = domainNames();
    std::map<std::string, long long> cache;
    for (std::size_t i = 0; i < names.size(); ++i) cache.emplace(names[i], static_cast<long long>(i) + 1);

    const std::string& name = names.front();
    for (auto _ : state) {
        const auto found = cache.find(name);
        benchmark::DoNotOptimize(found == cache.end() ? 0 : found->second);
    }
}
BENCHMARK(BM_GetDomainId_MapFindBaseline);

bpu::app::ModelShape shapeOf(const benchmark::State& state)
{
    bpu::app::ModelShape shape;
    shape.instances = static_cast<std::size_t>(state.range(0));
    return shape;
}

// Five points, so the complexity fit has something to choose between.
void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("instances");
    for (const long instances : {10, 30, 100, 300, 1000}) benchmark->Arg(instances);
    benchmark->Complexity();
}

void BM_ShowMarkers(benchmark::State& state)
{
    Session session(bpu::app::generateModel(shapeOf(state)));
    const bpu::app::EventManager& events = session.model->eventManager();
    std::size_t keys = 0;
    std::size_t values = 0;
    for (auto _ : state) {
        session.utilities->showDressUpVisibilityControlMarker(true);

        state.PauseTiming();
        // Two events, keys then values: anything else is an early return, not the work.
        const bool complete = events.events().size() == 2;
        if (complete) {
            keys = events.events()[0].references.size();
            values = events.events()[1].references.size();
        }
        session.settle();
        state.ResumeTiming();
        if (!complete) {
            state.SkipWithError("the operation did not raise its two events");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
    state.counters["keys"] = static_cast<double>(keys);
    state.counters["values"] = static_cast<double>(values);
}
BENCHMARK(BM_ShowMarkers)->Apply(sizes);

void BM_ShowMarkers_PlainWalkBaseline(benchmark::State& state)
{
    Session session(bpu::app::generateModel(shapeOf(state)));
    const bpu::bench::PlainModel plain(*session.model);

    // The baseline must gather what the operation announces.
    session.utilities->showDressUpVisibilityControlMarker(true);
    const std::vector<bpu::app::RecordedEvent>& events = session.model->eventManager().events();
    const bpu::bench::PlainMarkerLists expected = bpu::bench::gatherMarkerLists(plain);
    const bool same = events.size() == 2 && events[0].references.size() == expected.keys.size() &&
                      events[1].references.size() == expected.values.size();
    session.settle();
    if (!same) {
        state.SkipWithError("the plain walk gathers other lists than the operation");
        return;
    }

    for (auto _ : state) {
        const bpu::bench::PlainMarkerLists lists = bpu::bench::gatherMarkerLists(plain);
        benchmark::DoNotOptimize(lists.keys.data());
        benchmark::DoNotOptimize(lists.values.data());
    }
    state.SetComplexityN(state.range(0));
    state.counters["keys"] = static_cast<double>(expected.keys.size());
    state.counters["values"] = static_cast<double>(expected.values.size());
}
BENCHMARK(BM_ShowMarkers_PlainWalkBaseline)->Apply(sizes);

void BM_HideMarkers(benchmark::State& state)
{
    Session session(bpu::app::generateModel(shapeOf(state)));
    const bpu::app::EventManager& events = session.model->eventManager();
    for (auto _ : state) {
        session.utilities->showDressUpVisibilityControlMarker(false);

        state.PauseTiming();
        const bool raised = events.events().size() == 1;
        session.settle();
        state.ResumeTiming();
        if (!raised) {
            state.SkipWithError("the operation did not raise its one event");
            break;
        }
    }
}
BENCHMARK(BM_HideMarkers)->ArgName("instances")->Arg(100);

} // namespace
