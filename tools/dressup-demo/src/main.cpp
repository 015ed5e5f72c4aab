// dressup-demo: the base plug-in's part played over the in-memory application,
// so that a user sees what BasePluginUtilities does with a model.
#include "bpu/component/BasePluginComponent.h"
#include "Options.h"
#include "bpu/application/CallJournal.h"
#include "bpu/application/ModelGenerator.h"
#include "dressup/DotGraph.h"
#include "dressup/EventPrinter.h"
#include "dressup/Explanation.h"
#include "dressup/MarkerRun.h"
#include "dressup/ModelReader.h"
#include "dressup/ReplacedFile.h"
#include "dressup/SampleModel.h"
#include "dressup/ShownText.h"
#include "bpu/kernel/KernelInspection.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <new>

namespace {

using namespace bpu;

// A plain enum, so that the values convert to the int that run returns. Scripts may depend on the
// numbers, and usageText lists them.
enum Exit { done = 0, badCommandLine = 1, badModel = 2, callRaised = 3, outOfBalance = 4, otherFailure = 5 };

// Zero takes the plural: "0 instances", "1 instance", "2 instances".
std::string counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string generatedTitle(const app::ModelShape& shape, double milliseconds)
{
    char built[32];
    std::snprintf(built, sizeof built, "%.3f", milliseconds);
    return "generated: " + counted(shape.instances, "instance", "instances") + ", nesting depth " +
           std::to_string(shape.depth) + ", " + counted(shape.mappingsPerInstance, "mapping", "mappings") +
           " per instance, " + counted(shape.entriesPerMapping, "entry", "entries") + " per mapping, " +
           counted(shape.mappedPerEntry, "mapped instance", "mapped instances") + " per entry (built in " + built +
           " ms)";
}

// The switch has no default, so a compiler can warn when a new enumerator is not handled; the
// return after it serves values outside the enumeration.
const char* sourceName(demo::ModelSource source)
{
    switch (source) {
    case demo::ModelSource::Sample:
        return "sample";
    case demo::ModelSource::File:
        return "file";
    case demo::ModelSource::Generated:
        return "generated";
    }
    return "sample";
}

int run(int argc, const char* const* argv)
{
    const demo::Options options = demo::parseOptions(argc, argv);
    if (options.help) {
        std::cout << demo::usageText();
        return done;
    }
    if (options.version) {
        std::cout << demo::versionText();
        return done;
    }
    // Refused before anything is read or written: the graph would take the
    // description's place (also through a link, or /dev/stdin read from it).
    if (options.source == demo::ModelSource::File && !options.dotFile.empty() &&
        demo::sameFile(options.dotFile, options.modelFile)) {
        std::cerr << "dressup-demo: --dot " << demo::shownText(options.dotFile) << " is the model file "
                  << demo::shownText(options.modelFile) << " itself; the graph would overwrite the description\n";
        return badModel;
    }
    // Standard output redirected onto the model file (">> m.json") would
    // have the run's text appended to, or cut into, the description.
    if (options.source == demo::ModelSource::File && demo::standardOutputIs(options.modelFile)) {
        std::cerr << "dressup-demo: standard output is the model file " << demo::shownText(options.modelFile)
                  << " itself; the output would overwrite the description\n";
        return badModel;
    }
    const long resultDataBefore = VEK::standin::liveResultData();

    demo::LoadedModel loaded;
    std::string title;
    switch (options.source) {
    case demo::ModelSource::Sample:
        loaded = demo::readModel(demo::sampleModelText());
        title = "the built-in sample (tools/dressup-demo/sample-model.json)";
        break;
    case demo::ModelSource::File:
        try {
            // What is printed besides the run decides what the run may take.
            const double bytesPerByte = options.explain ? demo::explainingBytesPerByte
                                        : options.json  ? demo::jsonReadingBytesPerByte
                                                        : demo::readingBytesPerByte;
            loaded = demo::readModelFile(options.modelFile, options.maxModelSize, bytesPerByte);
        } catch (const demo::ModelFileError& error) {
            std::cerr << "dressup-demo: " << demo::shownText(options.modelFile) << ": " << demo::shownText(error.what())
                      << '\n';
            return badModel;
        }
        title = options.modelFile;
        break;
    case demo::ModelSource::Generated: {
        const auto start = std::chrono::steady_clock::now();
        loaded.model = app::generateModel(options.shape);
        title = generatedTitle(
            options.shape, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        break;
    }
    }

    demo::MarkerRun markers;
    {
        const std::unique_ptr<zel::quill::plugin::baseplugin::Utilities> utilities =
            zel::quill::plugin::baseplugin::BasePluginComponent::makeUtilities();
        markers = demo::runMarkers(*loaded.model, loaded.services, *utilities, loaded.fault, options.explain);
    }

    const std::vector<app::RecordedEvent>& events = loaded.model->eventManager().events();
    const bool summary = options.source == demo::ModelSource::Generated;
    if (options.json) {
        std::cout << demo::jsonLine(demo::modelJson(sourceName(options.source), title)) << '\n';
    } else {
        std::cout << "model: " << demo::shownText(title) << "\n\n";
    }
    if (summary) {
        (options.json ? demo::printSummaryJson : demo::printSummaryText)(std::cout, events, markers);
    } else {
        (options.json ? demo::printRunJson : demo::printRunText)(std::cout, events, markers);
    }
    if (!options.dotFile.empty()) {
        try {
            demo::ReplacedFile dot(options.dotFile);
            demo::printDot(dot.stream(), *loaded.model, loaded.instances, loaded.otherEntities, markers);
            dot.commit();
        } catch (const demo::OutputError& error) {
            std::cerr << "dressup-demo: cannot write the graph to " << demo::shownText(options.dotFile) << ": "
                      << demo::shownText(error.what()) << '\n';
            return otherFailure;
        }
    }
    if (options.explain) {
        if (options.json) {
            demo::printExplanationJson(std::cout, markers.onCalls);
        } else {
            std::cout << '\n';
            demo::printExplanationText(std::cout, markers.onCalls);
        }
    }
    if (loaded.fault && !markers.faultFired) {
        std::cerr << "dressup-demo: note: the description's fault never fired: it is due at call " << loaded.fault->call
                  << " of " << app::operationName(loaded.fault->operation) << ", and the run made "
                  << counted(static_cast<std::size_t>(markers.faultOperationCalls), "such call", "such calls") << '\n';
    }
    if (options.json) {
        for (const demo::MarkerPhase* phase : {&markers.on, &markers.off}) {
            if (phase->failure) {
                std::cerr << "dressup-demo: the call raised " << demo::shownText(phase->failure->text()) << '\n';
            }
        }
    }

    // The model's end releases what the events still hold; after it every
    // reference the library took must have been given back.
    loaded.model.reset();
    const demo::BalanceVerdict verdict = demo::balanceVerdict(resultDataBefore);
    if (options.json) {
        demo::printBalanceJson(std::cout, verdict);
        if (!verdict.balanced()) demo::printBalanceText(std::cout, std::cerr, verdict);
    } else {
        demo::printBalanceText(std::cout, std::cerr, verdict);
    }
    if (!verdict.balanced()) return outOfBalance;
    return markers.failed() ? callRaised : done;
}

// Output that did not reach its destination (a full disk, a closed standard
// output) is a failure of the run, whatever it would have ended with.
int checkedOutput(int status)
{
    errno = 0;
    if (std::cout.flush()) return status;
    // The system's reason, when the failed write left one (a full disk, a
    // file-size limit, a closed pipe).
    const int reason = errno;
    std::cerr << "dressup-demo: cannot write the output to standard output"
              << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()) << '\n';
    return otherFailure;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef SIGXFSZ
    // Past a file-size limit a write fails with EFBIG and is reported (exit
    // 5, a graph's temporary file removed) instead of the signal ending the
    // process with nothing said and the temporary left.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // The host prints only per-operation totals (counted without a locked
    // instruction) and reads no per-object counts, which would take a lock.
    bpu::app::journal().observe(false);
    try {
        return checkedOutput(run(argc, argv));
    } catch (const bpu::demo::UsageError& error) {
        std::cerr << "dressup-demo: " << bpu::demo::shownText(error.what()) << "\nTry 'dressup-demo --help'.\n";
        return badCommandLine;
    } catch (const bpu::demo::ModelFileError& error) {
        // Only the built-in sample gets here: it is checked like any file.
        std::cerr << "dressup-demo: the built-in sample: " << bpu::demo::shownText(error.what()) << '\n';
        return badModel;
    } catch (const std::bad_alloc&) {
        std::cerr << "dressup-demo: out of memory\n";
        return otherFailure;
    } catch (const std::exception& error) {
        std::cerr << "dressup-demo: " << bpu::demo::shownText(error.what()) << '\n';
        return otherFailure;
    } catch (...) {
        std::cerr << "dressup-demo: an unexpected exception ended the run\n";
        return otherFailure;
    }
}
