// The Utilities operations a caller repeats, each against a baseline in the
// same run.
//
// getDomainId after the first answer must cost one map search; its baseline
// is that search on a std::map<std::string, long long> holding the same names,
// behind a call of the bench's own (OutOfLine.h), as the library's is an
// exported call. An iteration looks the name up once from every 16-byte
// offset of a page (PlacedCopies below), the same copies on both sides.
//
// showDressUpVisibilityControlMarker(true) on generated models of 1,000 to
// --max_instances top-level instances, against RawDressUp ("dressup-raw"):
// the same outside calls in the same order, with raw pointers for every cast
// and a plain map with the same comparator calls. Both sides run on the same
// generated model, made once per size outside the timing, and both are first
// run once untimed and must make as many casts, end as many references and
// compare as often, call each in-memory operation as often and raise the same
// events. The `false` case is the fixed part: the current-model chain and one
// event.
//
// Between iterations, untimed, the model recycles what the operation left
// (recorded events, lists, transient objects), so memory does not grow with
// the iteration count.
#include "bpu/component/BasePluginComponent.h"
#include "BenchOptions.h"
#include "OutOfLine.h"
#include "RawDressUp.h"
#include "Utilities/Utilities.h"
#include "bpu/application/Application.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using bpu::bench::RawDressUp;
using zel::quill::plugin::baseplugin::BasePluginComponent;
using zel::quill::plugin::baseplugin::Utilities;

// What an event says, without the counted references a recorded event holds.
struct EventSummary {
    std::int64_t domainId = 0;
    std::int32_t kind = 0;
    std::string dataType;
    std::vector<std::string> typeCodes;
    std::vector<std::pair<std::string, std::optional<int>>> properties;
    std::vector<std::string> entityNames;

    explicit EventSummary(const bpu::app::RecordedEvent& event)
        : domainId(event.domainId), kind(event.kind), dataType(event.dataType), typeCodes(event.typeCodes),
          entityNames(event.entityNames)
    {
        for (const bpu::app::RecordedProperty& property : event.properties) {
            properties.emplace_back(property.name, property.value);
        }
    }

    bool operator==(const EventSummary& other) const
    {
        return domainId == other.domainId && kind == other.kind && dataType == other.dataType &&
               typeCodes == other.typeCodes && properties == other.properties && entityNames == other.entityNames;
    }
};

// What one run did to the model's objects, summed over all of them (the ones
// it made included): the casts they answered, and how often a reference taken
// on one was its last to go (its count back at zero, the object's pending
// object handed out). Every reference taken and released one by one is
// compared under callgrind (bench/ratios --instructions), which sees each
// call; the objects keep only these totals.
struct ObjectTraffic {
    unsigned long long casts = 0;
    unsigned long long lastReleases = 0;

    static ObjectTraffic of(bpu::app::Model& model)
    {
        ObjectTraffic traffic;
        model.arena().visit([&traffic](const bpu::app::ObjectBase& object) {
            traffic.casts += static_cast<unsigned long long>(object.queries());
            traffic.lastReleases += static_cast<unsigned long long>(object.pendingHandedOut());
        });
        return traffic;
    }

    ObjectTraffic since(const ObjectTraffic& before) const
    {
        return {casts - before.casts, lastReleases - before.lastReleases};
    }
};

// A generated model with its services installed, a Utilities object and the
// baseline. Declaration order is release order in reverse: the baseline and
// Utilities, then the cache, then the model.
struct Session {
    std::size_t instances;
    std::unique_ptr<bpu::app::Model> model;
    std::unique_ptr<bpu::app::ServiceInstaller> services;
    std::unique_ptr<Utilities> utilities;
    std::unique_ptr<RawDressUp> raw;
    // Empty when both sides raised the same two events on their first run.
    std::string mismatch;

    explicit Session(std::size_t size)
        : instances(size), model(bpu::app::generateModel(shapeOf(size))),
          services(std::make_unique<bpu::app::ServiceInstaller>(*model)),
          utilities(BasePluginComponent::makeUtilities()), raw(std::make_unique<RawDressUp>())
    {
        bpu::app::journal().clearTotals();
        const ObjectTraffic beforeLibrary = ObjectTraffic::of(*model);
        utilities->showDressUpVisibilityControlMarker(true);
        const ObjectTraffic libraryTraffic = ObjectTraffic::of(*model).since(beforeLibrary);
        const std::vector<EventSummary> library = recorded();
        const std::vector<long> libraryCalls = callCounts();
        const long libraryComparisons = comparisons();
        model->recycle();
        bpu::app::journal().clearTotals();
        const ObjectTraffic beforeBaseline = ObjectTraffic::of(*model);
        raw->showMarkers();
        const ObjectTraffic baselineTraffic = ObjectTraffic::of(*model).since(beforeBaseline);
        const std::vector<EventSummary> baseline = recorded();
        const std::vector<long> baselineCalls = callCounts();
        const long baselineComparisons = comparisons();
        model->recycle();
        if (library.size() != 2) mismatch = "the operation did not raise its two events";
        else if (!(library == baseline)) mismatch = "dressup-raw raised other events than the operation";
        else if (libraryTraffic.casts != baselineTraffic.casts)
            mismatch = "dressup-raw made other casts than the operation";
        else if (libraryTraffic.lastReleases != baselineTraffic.lastReleases) {
            mismatch = "dressup-raw released other references than the operation";
        } else if (libraryComparisons != baselineComparisons) {
            mismatch = "dressup-raw compared other times than the operation";
        } else if (libraryCalls != baselineCalls) {
            mismatch = "dressup-raw made other outside calls than the operation";
        }
    }

    // Adapter-manager comparisons since the totals were last cleared: one per comparison of
    // the working map, on either side.
    static long comparisons() { return bpu::app::journal().total(bpu::app::Operation::isEntityReferenceLess); }

    // How often each in-memory operation was called since the totals were last cleared.
    static std::vector<long> callCounts()
    {
        std::vector<long> counts;
        for (const bpu::app::Operation operation : bpu::app::allOperations()) {
            counts.push_back(bpu::app::journal().total(operation));
        }
        return counts;
    }

    std::vector<EventSummary> recorded() const
    {
        std::vector<EventSummary> summaries;
        for (const bpu::app::RecordedEvent& event : model->eventManager().events()) summaries.emplace_back(event);
        return summaries;
    }

    static bpu::app::ModelShape shapeOf(std::size_t size)
    {
        bpu::app::ModelShape shape;
        shape.instances = size;
        return shape;
    }
};

// One model at a time: the largest ones take gigabytes. The benchmarks of one
// size are registered next to each other, so each model is made once.
std::unique_ptr<Session>& cachedSession()
{
    static std::unique_ptr<Session> session;
    return session;
}

Session& sessionFor(std::size_t instances)
{
    std::unique_ptr<Session>& session = cachedSession();
    if (!session || session->instances != instances) {
        session.reset();
        session = std::make_unique<Session>(instances);
    }
    return *session;
}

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

constexpr std::size_t smallestModel = 1000;

// Copies of a name, one beginning at each 16-byte offset of a page. glibc's
// memcmp takes a longer, page-crossing path when the two addresses ORed
// together lie in a page's last 32 bytes, so where the name lies decides part
// of a lookup's cost; any one placement is a chosen point. A lookup of every
// copy in turn is the mean over all placements, the same on both sides.
//
// Each copy gets a heap block of one page and one chunk more (4104 bytes
// asked, 4112 taken), so blocks carved one after another step through the
// page's offsets by 16. Where the heap gives a block whose offset is already
// held, it is kept aside until every offset is filled, so it is not handed out
// again; `complete()` says whether all of them were.
class PlacedCopies {
public:
    static constexpr std::size_t pageBytes = 4096;
    static constexpr std::size_t step = 16;
    static constexpr std::size_t count = pageBytes / step;

    explicit PlacedCopies(const std::string& name) : copies_(count)
    {
        std::vector<std::string> aside;
        std::size_t filled = 0;
        for (std::size_t attempt = 0; attempt < 8 * count && filled < count; ++attempt) {
            std::string copy;
            copy.reserve(pageBytes + 7);
            copy.assign(name);
            const auto address = reinterpret_cast<std::uintptr_t>(copy.data());
            std::string& slot = copies_[address % pageBytes / step];
            if (address % step == 0 && slot.empty()) {
                slot = std::move(copy);
                ++filled;
            } else {
                aside.push_back(std::move(copy));
            }
        }
        complete_ = filled == count;
    }

    bool complete() const { return complete_; }
    const std::vector<std::string>& copies() const { return copies_; }

private:
    std::vector<std::string> copies_;
    bool complete_ = false;
};

void BM_DomainId_Library(benchmark::State& state)
{
    Session& session = sessionFor(smallestModel);
    const std::vector<std::string> names = domainNames();
    for (const std::string& name : names) session.utilities->getDomainId(name);
    const long lookupsBefore = session.model->eventManager().lookups();

    const PlacedCopies placed(names.back());
    if (!placed.complete()) {
        state.SkipWithError("the heap gave no copy of the name at some offset of a page");
        return;
    }
    for (auto _ : state) {
        for (const std::string& name : placed.copies()) benchmark::DoNotOptimize(session.utilities->getDomainId(name));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(PlacedCopies::count));

    if (session.model->eventManager().lookups() != lookupsBefore) {
        state.SkipWithError("a cached name went to the event manager again");
    }
}
BENCHMARK(BM_DomainId_Library);

void BM_DomainId_Baseline(benchmark::State& state)
{
    const std::vector<std::string> names = domainNames();
    std::map<std::string, long long> cache;
    for (std::size_t i = 0; i < names.size(); ++i) cache.emplace(names[i], static_cast<long long>(i) + 1);

    const PlacedCopies placed(names.back());
    if (!placed.complete()) {
        state.SkipWithError("the heap gave no copy of the name at some offset of a page");
        return;
    }
    for (auto _ : state) {
        for (const std::string& name : placed.copies()) benchmark::DoNotOptimize(bpu::bench::findDomainId(cache, name));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(PlacedCopies::count));
}
BENCHMARK(BM_DomainId_Baseline);

// Runs `operation` per iteration and recycles the model untimed after it.
template <class Operation>
void runMarkers(benchmark::State& state, Operation operation, std::size_t events)
{
    Session& session = sessionFor(static_cast<std::size_t>(state.range(0)));
    if (!session.mismatch.empty()) {
        state.SkipWithError(session.mismatch.c_str());
        return;
    }
    const bpu::app::EventManager& recorder = session.model->eventManager();
    for (auto _ : state) {
        operation(session);
        state.PauseTiming();
        const bool complete = recorder.events().size() == events;
        session.model->recycle();
        state.ResumeTiming();
        if (!complete) {
            state.SkipWithError("the operation did not raise its events");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
}

void BM_DressUp_Library(benchmark::State& state)
{
    runMarkers(
        state, [](Session& session) { session.utilities->showDressUpVisibilityControlMarker(true); }, 2);
}

void BM_DressUp_Raw(benchmark::State& state)
{
    runMarkers(
        state, [](Session& session) { session.raw->showMarkers(); }, 2);
}

void BM_HideMarkers(benchmark::State& state)
{
    runMarkers(
        state, [](Session& session) { session.utilities->showDressUpVisibilityControlMarker(false); }, 1);
}
BENCHMARK(BM_HideMarkers)->ArgName("instances")->Arg(static_cast<std::int64_t>(smallestModel));

// Powers of ten from 1,000 to --max_instances, and that size itself when it
// is none; per size the library, then the baseline.
void registerMarkerBenchmarks()
{
    std::vector<std::size_t> sizes;
    for (std::size_t size = smallestModel; size <= bpu::bench::maxInstances(); size *= 10) sizes.push_back(size);
    if (sizes.back() != bpu::bench::maxInstances()) sizes.push_back(bpu::bench::maxInstances());
    for (const std::size_t size : sizes) {
        const auto arg = static_cast<std::int64_t>(size);
        benchmark::RegisterBenchmark("BM_DressUp_Library", BM_DressUp_Library)
            ->ArgName("instances")
            ->Arg(arg)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_DressUp_Raw", BM_DressUp_Raw)
            ->ArgName("instances")
            ->Arg(arg)
            ->Unit(benchmark::kMillisecond);
    }
}

void dropSession() { cachedSession().reset(); }

const bool registered = bpu::bench::registerLate(&registerMarkerBenchmarks, &dropSession);

} // namespace
