// libFuzzer target over what dressup-demo does with a model file: the reader,
// the marker run (with whatever faults the description injects), the text and
// JSON printers, the explanation and the graph.
//
// Each input starts from the same state and leaves it as it found it, so that
// one input cannot hide a fault from the next and a long run's memory stays
// flat: after the input every framework object was released as often as it
// was referenced, and the process-wide tables the host can see are back at
// their size before it (objects the ledger knows, objects the call journal
// observed, kernel result data, exceptions, sequence blocks, registered
// exception creators); then the records that only grow (the ledger's
// findings, the injector's counts, the call journal's entries, the kernel's
// policy and type-code records) are emptied. Anything else aborts, and so does any exception but
// ModelFileError leaving the reader (std::bad_alloc libFuzzer reports itself).
//
// Build and run (see docs/host-program.md, "Fuzzing the reader"):
//   cmake --workflow --preset fuzz
//   build/fuzz/tools/dressup-demo/fuzz/dressup-model-fuzzer -dict=tools/dressup-demo/fuzz/model.dict \
//       build/fuzz/corpus tools/dressup-demo/fuzz/corpus
#include "bpu/application/CallJournal.h"
#include "bpu/application/FaultInjector.h"
#include "bpu/application/FrameworkObject.h"
#include "bpu/application/ObjectLedger.h"
#include "bpu/component/BasePluginComponent.h"
#include "dressup/BalanceVerdict.h"
#include "dressup/DotGraph.h"
#include "dressup/EventPrinter.h"
#include "dressup/MarkerRun.h"
#include "dressup/ModelReader.h"
#include "dressup/SampleModel.h"
#include "bpu/kernel/KernelInspection.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace bpu;

void runOne(std::string_view text)
{
    demo::LoadedModel loaded;
    try {
        loaded = demo::readModel(text);
    } catch (const demo::ModelFileError& error) {
        // Refused: its message must be printable.
        static_cast<void>(std::string(error.what()).size());
        return;
    }
    demo::MarkerRun markers;
    {
        // A fresh object per input: its domain-id cache would carry one
        // input's answers into the next.
        const auto utilities = zel::quill::plugin::baseplugin::BasePluginComponent::makeUtilities();
        markers = demo::runMarkers(*loaded.model, loaded.services, *utilities, loaded.fault, true);
    }
    std::ostringstream out;
    const std::vector<app::RecordedEvent>& events = loaded.model->eventManager().events();
    demo::printRunText(out, events, markers);
    demo::printRunJson(out, events, markers);
    const std::vector<demo::EntityExplanation> explained = demo::explain(markers.onCalls);
    demo::printExplanationText(out, explained);
    demo::printExplanationJson(out, explained);
    demo::printDot(out, *loaded.model, loaded.instances, loaded.otherEntities, markers);
    loaded.model.reset();
}

// What the host can see of the process-wide state: each must be the same
// after an input as before it.
struct Tables {
    std::size_t ledgerObjects = 0;
    long resultData = 0;
    long exceptions = 0;
    long sequenceBlocks = 0;
    std::size_t creators = 0;
    std::size_t journaledObjects = 0; // objects the call journal keeps observations of

    static Tables now()
    {
        return {app::ledger().liveCount(),
                VEK::standin::liveResultData(),
                VEK::standin::liveExceptionCount(),
                VEK::standin::outstandingSeqBlocks(),
                VEK::standin::registeredCreatorCount(),
                app::journal().observedObjects()};
    }

    bool operator==(const Tables& other) const noexcept
    {
        return ledgerObjects == other.ledgerObjects && resultData == other.resultData &&
               exceptions == other.exceptions && sequenceBlocks == other.sequenceBlocks && creators == other.creators &&
               journaledObjects == other.journaledObjects;
    }

    void printAgainst(const Tables& before) const
    {
        std::fprintf(stderr,
                     "after this input, before it: objects the ledger knows %zu, %zu; kernel result data %ld, %ld; "
                     "exceptions %ld, %ld; sequence blocks %ld, %ld; exception creators %zu, %zu; objects the "
                     "journal observed %zu, %zu\n",
                     ledgerObjects, before.ledgerObjects, resultData, before.resultData, exceptions, before.exceptions,
                     sequenceBlocks, before.sequenceBlocks, creators, before.creators, journaledObjects,
                     before.journaledObjects);
    }
};

// Forgets what the records that only grow kept of the input.
void forgetRecords()
{
    app::faults().reset();
    app::ledger().reset();
    app::journal().start();
    app::journal().stop();
    VEK::standin::clearAppliedPolicies();
    VEK::standin::clearTypeCodeLookups();
}

// Runs the input and aborts when it left an object out of balance; returns
// the tables as it left them.
Tables runBalanced(std::string_view text, const Tables& before)
{
    runOne(text);
    const demo::BalanceVerdict verdict = demo::balanceVerdict(before.resultData);
    if (!verdict.balanced()) {
        std::fprintf(stderr, "framework objects out of balance after this input:\n");
        for (const std::string& problem : verdict.problems) std::fprintf(stderr, "  %s\n", problem.c_str());
        std::fprintf(stderr, "  %ld kernel result data still alive\n", verdict.liveResultData);
        std::abort();
    }
    const Tables after = Tables::now();
    forgetRecords();
    return after;
}

} // namespace

// The library and the kit make some things on first use and keep them for
// the process (the shared empty storage of a sequence type, type codes): the
// sample makes most of them before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    runBalanced(demo::sampleModelText(), Tables::now());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Tables before = Tables::now();
    if (runBalanced(text, before) == before) return 0;
    // What an input reached first may have been made for the process; a
    // second run of it must leave the tables as it found them.
    const Tables again = Tables::now();
    const Tables after = runBalanced(text, again);
    if (after == again) return 0;
    after.printAgainst(again);
    std::abort();
}
