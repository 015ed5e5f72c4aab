// libFuzzer target over what dressup-demo does with a model file: the reader,
// the marker run (with whatever faults the description injects), the text and
// JSON printers, the explanation and the graph. After each input every framework object must have been released
// as often as it was referenced; anything else aborts, and so does any
// exception but ModelFileError leaving the reader (and std::bad_alloc, which
// libFuzzer reports itself).
//
// Build and run (see docs/host-program.md, "Fuzzing"):
//   cmake --workflow --preset fuzz
//   build/fuzz/tools/dressup-demo/fuzz/dressup-model-fuzzer -dict=tools/dressup-demo/fuzz/model.dict \
//       build/fuzz/corpus tools/dressup-demo/fuzz/corpus
#include "application/FaultInjector.h"
#include "application/ObjectLedger.h"
#include "component/BasePluginComponent.h"
#include "dressup/BalanceVerdict.h"
#include "dressup/DotGraph.h"
#include "dressup/EventPrinter.h"
#include "dressup/MarkerRun.h"
#include "dressup/ModelReader.h"
#include "kernel/KernelInspection.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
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
    demo::printDot(out, *loaded.model, loaded.instanceNames, loaded.otherEntityNames, markers);
    loaded.model.reset();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const long resultDataBefore = VEK::standin::liveResultData();
    runOne(std::string_view(reinterpret_cast<const char*>(data), size));
    const demo::BalanceVerdict verdict = demo::balanceVerdict(resultDataBefore);
    if (!verdict.balanced()) {
        std::fprintf(stderr, "framework objects out of balance after this input:\n");
        for (const std::string& problem : verdict.problems) std::fprintf(stderr, "  %s\n", problem.c_str());
        std::fprintf(stderr, "  %ld kernel result data still alive\n", verdict.liveResultData);
        std::abort();
    }
    app::faults().reset();
    app::ledger().reset();
    return 0;
}
