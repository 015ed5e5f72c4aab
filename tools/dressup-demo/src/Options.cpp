/*
 * Turns the command line into an Options value, or throws UsageError with a message for the user.
 * parseOptions walks the arguments once, left to right: lambdas fetch the current option's value
 * and refuse repeats, and count turns digits into a bounded number. Rules that join several
 * options wait until the loop has ended, so that --depth may stand before --generate. For a
 * generated model checkSize comes last, when the shape is complete. The usage and version texts
 * are only returned here, not printed.
 */
#include "Options.h"

#include "AvailableMemory.h"
#include "bpu/application/ModelGenerator.h"
#include "QuotedText.h"
#include "dressup/NestingLimit.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <optional>
#include <string_view>

namespace bpu::demo {
namespace {

// Sizes of a generated model, which is held in memory at once; what a shape
// needs is also checked against the memory available (checkSize). The depth
// has its own, lower limit (largestNesting).
constexpr std::size_t largestCount = 1000000;
// Higher than largestCount because instances are only one factor of the size; checkSize still
// bounds the product of all the counts.
constexpr std::size_t largestInstances = 10000000;
// Entity ids are 32-bit; beyond these a model is refused whatever the memory.
constexpr double largestObjects = 1.0e9;
constexpr double largestReferences = 1.0e9;
// The reader's document addresses its texts with 32 bits (JsonDocument.h);
// what a size needs in memory is checked when the file is read.
constexpr std::size_t largestModelSize = std::size_t{1} << 32;

// Takes any char, a negative one included, which std::isdigit accepts only after a cast to
// unsigned char.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number of any form: "12", "-1", "+3", "1e20", ".5", "-.5"; no option
// starts so.
bool looksLikeNumber(std::string_view text)
{
    // text[0] below needs at least one character.
    if (text.empty()) return false;
    if (isDigit(text[0])) return true;
    const bool signOrPoint = text[0] == '-' || text[0] == '+' || text[0] == '.';
    // Looks at two characters at most. "-.5" passes by its point and "--5" does not; "-.x" passes
    // too and is left for count to refuse, as it refuses each sign and point.
    return signOrPoint && text.size() > 1 && (isDigit(text[1]) || (text[1] == '.' && text[0] != '.'));
}

// `why` follows the limit in the message when a value exceeds it.
std::size_t count(std::string_view option, const std::string& text, std::size_t limit = largestCount,
                  const char* why = "")
{
    std::size_t value = 0;
    if (text.empty()) throw UsageError(std::string(option) + " needs a number");
    for (const char c : text) {
        // "1e20" ends here at the 'e', and "-1" at its sign. Leading zeros are accepted: "007"
        // gives 7.
        if (c < '0' || c > '9')
            throw UsageError(std::string(option) + ": " + detail::quoted(text) + " is not a whole number");
        // The limit is tested after each digit, so value is at most limit before this step and at
        // most limit * 10 + 9 after it. For the highest limit used here, 2^32, that is about
        // 4.3e10, so a 64-bit value cannot wrap however long the text is. With a limit of 1000,
        // "12345" runs 1, 12, 123, 1234 and is refused at the fourth digit.
        value = value * 10 + static_cast<std::size_t>(c - '0');
        if (value > limit) {
            throw UsageError(std::string(option) + ": " + detail::excerpt(text) + " is above the limit of " +
                             std::to_string(limit) + why);
        }
    }
    return value;
}

std::string gigabytes(double bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f GB", bytes / 1e9);
    return text;
}

// Returns when the shape may be built and throws UsageError otherwise. The fixed limits come
// first, as they hold whatever the machine; the memory estimate follows.
void checkSize(const app::ModelShape& shape)
{
    const double objects = app::generatedObjects(shape);
    // Each factor becomes a double before it is multiplied: a product of integers could wrap to a
    // small number and slip under the limit.
    const double references = static_cast<double>(shape.instances) * static_cast<double>(shape.mappingsPerInstance) *
                              static_cast<double>(shape.entriesPerMapping) * static_cast<double>(shape.mappedPerEntry);
    if (objects > largestObjects || references > largestReferences) {
        throw UsageError("the generated model would be too large (about " +
                         std::to_string(static_cast<long long>(objects)) + " objects and " +
                         std::to_string(static_cast<long long>(references)) + " mapped references; the limits are " +
                         std::to_string(static_cast<long long>(largestObjects)) + " and " +
                         std::to_string(static_cast<long long>(largestReferences)) + ")");
    }
    // Refused before anything is built: a run that outgrows the memory is
    // killed by the system, with no message and nothing printed.
    const std::optional<double> available = availableMemory();
    const double needed = app::estimatedRunBytes(shape);
    // Without a figure for the available memory this check is passed over. A need exactly equal to
    // it is accepted.
    if (!available || needed <= *available) return;
    // The message names a number of instances that would fit, on the assumption that each costs
    // the same. The same shape is estimated with one instance and with none; the difference is the
    // cost of an instance. If none needs 1 GB, one needs 1.5 GB and 4 GB is available, (4 - 1) /
    // 0.5 gives 6.
    app::ModelShape one = shape;
    one.instances = 1;
    app::ModelShape none = shape;
    none.instances = 0;
    const double perInstance = app::estimatedRunBytes(one) - app::estimatedRunBytes(none);
    // The test keeps a zero cost out of the division. The result is negative when even the empty
    // model does not fit, and the message then says 0.
    const double fitting = perInstance > 0 ? (*available - app::estimatedRunBytes(none)) / perInstance : 0;
    throw UsageError("the generated model would need about " + gigabytes(needed) +
                     " of memory at its peak, and about " + gigabytes(*available) + " is available; at most about " +
                     std::to_string(static_cast<long long>(fitting > 0 ? fitting : 0)) +
                     " instances of this shape fit");
}

} // namespace

Options parseOptions(int argc, const char* const* argv)
{
    Options options;
    // These marks are kept apart from the options because a value cannot show that it was given:
    // "--depth 2" leaves the shape as its default does.
    bool generate = false;
    // Set by the size options, but not by the number after --generate, which cannot occur without
    // it.
    bool sized = false;
    bool sizeLimited = false;
    bool instancesGiven = false;
    bool depthGiven = false;
    bool mappingsGiven = false;
    bool entriesGiven = false;
    bool mappedGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only: "--model=a=b" gives "--model" and "a=b". "--model=" gives
        // an empty value, which is not the same as none. An argument with a single dash is not
        // split.
        if (const std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            inlineValue = std::string(arg.substr(eq + 1));
            arg = arg.substr(0, eq);
        }
        // A value written after "=" is taken as it stands; a separate one
        // must not look like an option, so that "--model --json" is not read
        // as the file "--json" ("--model ./--json" or "--model=--json" is).
        // `numeric`: a negative number that follows is the value (to be
        // refused as no whole number), not an option.
        const auto value = [&](bool numeric = false) -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= argc) throw UsageError(detail::excerpt(arg) + " needs a value");
            const std::string_view next = argv[i + 1];
            // A lone "-" is taken as a value. For a numeric option "-1" passes as well, so that
            // count can explain it.
            if (next.size() > 1 && next[0] == '-' && !(numeric && looksLikeNumber(next))) {
                throw UsageError(detail::excerpt(arg) + " needs a value, but " + detail::excerpt(next) +
                                 " follows it (write " + detail::excerpt(arg) +
                                 "=VALUE for a value that starts with '-')");
            }
            // Moves the loop on to the value, so that it is not read as an option next. Each call
            // consumes an argument, so a branch calls this once at most.
            return argv[++i];
        };
        const auto number = [&] { return value(true); };
        // A size option is given once, like every other.
        const auto once = [&](bool& given) {
            // Also sets sized, which the check after the loop needs; --instances does not come
            // through here and sets it itself.
            if (given) throw UsageError(std::string(arg) + " is given twice");
            given = true;
            sized = true;
        };
        // A flag takes no value and is given once.
        const auto flagOnly = [&](bool& flag) {
            // The flag is both the setting and the mark that it was given, so it must be false
            // before the first use.
            if (inlineValue) throw UsageError(std::string(arg) + " takes no value");
            if (flag) throw UsageError(std::string(arg) + " is given twice");
            flag = true;
        };

        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help and --version: a wrong argument behind them still
            // throws.
            flagOnly(options.help);
        } else if (arg == "--version") {
            flagOnly(options.version);
        } else if (arg == "--max-model-size") {
            if (sizeLimited) throw UsageError("--max-model-size is given twice");
            options.maxModelSize = count(arg, number(), largestModelSize, " bytes");
            sizeLimited = true;
        } else if (arg == "--json") {
            flagOnly(options.json);
        } else if (arg == "--dot") {
            // An empty dotFile means that no graph was asked for, so an empty name is refused
            // below; accepted, it would be lost without a word.
            if (!options.dotFile.empty()) throw UsageError("--dot is given twice");
            options.dotFile = value();
            if (options.dotFile.empty()) throw UsageError("--dot needs a file name");
        } else if (arg == "--explain") {
            flagOnly(options.explain);
        } else if (arg == "--model") {
            // The source serves as the mark here. It can only be Sample or File during the loop,
            // since Generated is set after it.
            if (options.source == ModelSource::File) throw UsageError("--model is given twice");
            options.source = ModelSource::File;
            options.modelFile = value();
            if (options.modelFile.empty()) throw UsageError("--model needs a file name");
        } else if (arg == "--generate") {
            flagOnly(generate);
            // The number of instances may follow at once: --generate 1000.
            // Anything that looks like a number is taken as one, so that
            // "--generate -1" or "--generate 1e20" is told what is wrong with
            // the number, not that it is an unknown option.
            if (i + 1 < argc && looksLikeNumber(argv[i + 1])) {
                // The increment consumes the number. It is marked as given below, so that a later
                // --instances is refused rather than replacing it.
                options.shape.instances = count("--generate", argv[++i], largestInstances);
                instancesGiven = true;
            }
        } else if (arg == "--instances") {
            if (instancesGiven) throw UsageError("the number of instances is given twice");
            options.shape.instances = count(arg, number(), largestInstances);
            sized = true;
            instancesGiven = true;
        } else if (arg == "--depth") {
            once(depthGiven);
            options.shape.depth = count(arg, number(), largestNesting,
                                        " (the library walks nested assemblies recursively, one call a level)");
        } else if (arg == "--mappings") {
            once(mappingsGiven);
            options.shape.mappingsPerInstance = count(arg, number());
        } else if (arg == "--entries") {
            once(entriesGiven);
            options.shape.entriesPerMapping = count(arg, number());
        } else if (arg == "--mapped") {
            once(mappedGiven);
            options.shape.mappedPerEntry = count(arg, number());
        } else if (arg.empty() || arg[0] != '-' || arg == "-") {
            // The messages show argv[i], not arg, which has lost whatever followed '='. The test
            // for an empty argument comes first because arg[0] needs a character.
            throw UsageError("unexpected argument " + detail::quoted(argv[i]) +
                             " (the program takes options only; a model file is given with --model FILE)");
        } else {
            throw UsageError("unknown option " + detail::quoted(argv[i]));
        }
    }
    // Found in either order, because --generate has so far set only its own mark and left the
    // source alone.
    if (generate && options.source == ModelSource::File) throw UsageError("--model and --generate exclude each other");
    if (sized && !generate) throw UsageError("the size options go with --generate");
    if (sizeLimited && options.source != ModelSource::File) {
        throw UsageError("--max-model-size goes with --model (it limits what is read of the file)");
    }
    if (options.explain && generate) throw UsageError("--explain goes with a described model, not --generate");
    if (!options.dotFile.empty() && generate) throw UsageError("--dot goes with a described model, not --generate");
    if (generate) {
        // Only now, as setting the source earlier would overwrite File and hide the conflict
        // refused above.
        options.source = ModelSource::Generated;
        checkSize(options.shape);
    }
    return options;
}

// One literal with static storage, so the pointer stays valid and nothing is allocated. The
// defaults and limits in it are plain text: a change to a constant or a default must be repeated
// here by hand.
const char* usageText() noexcept
{
    return "Usage: dressup-demo [--model FILE | --generate [N] [SIZE OPTIONS]] [--json] [--explain]\n"
           "                    [--dot FILE]\n"
           "       dressup-demo --help | -h | --version\n"
           "\n"
           "Plays the base plug-in over an in-memory application: installs its services,\n"
           "builds a model, switches the dress-up visibility control markers on and then\n"
           "off through BasePluginUtilities, and prints every event raised, decoded.\n"
           "\n"
           "Model (the built-in sample by default):\n"
           "  --model FILE      read the model from a JSON description (see\n"
           "                    docs/host-program.md; tools/dressup-demo/sample-model.json\n"
           "                    is the built-in sample); FILE may be a pipe (/dev/stdin)\n"
           "  --max-model-size BYTES\n"
           "                    with --model: read at most this much of FILE (67108864,\n"
           "                    64 MiB)\n"
           "  --generate [N]    generate a large model of N top-level instances and print\n"
           "                    a summary of each call (events, keys, references, time\n"
           "                    taken) instead of every reference\n"
           "Size options of a generated model:\n"
           "  --instances N     top-level instances, each with dress-up content (100);\n"
           "                    the same as the N after --generate\n"
           "  --depth N         nested assemblies between each instance and its part (2;\n"
           "                    at most 1000)\n"
           "  --mappings N      model mappings per instance (1)\n"
           "  --entries N       entries per mapping (2)\n"
           "  --mapped N        mapped instances per entry (2)\n"
           "Output:\n"
           "  --json            one JSON object a line (docs/host-output.schema.json)\n"
           "  --explain         say why each entity of the assembly's list does or does\n"
           "                    not get markers, and what became of each mapping and\n"
           "                    entry of those that do (read from the calls the library\n"
           "                    made and the answers it got)\n"
           "  --dot FILE        write the model's instance tree as a Graphviz graph, the\n"
           "                    qualifying instances and each event's references\n"
           "                    marked (render: dot -Tpng FILE -o model.png)\n"
           "  -h, --help        this text\n"
           "  --version         the program's version\n"
           "\n"
           "Options take their value as the next argument or after '=' (--model=FILE).\n"
           "\n"
           "Exit status: 0 done; 1 bad command line; 2 the model description is\n"
           "unreadable, inconsistent, too large for the memory, or the --dot file\n"
           "itself; 3 a call raised a framework exception (the events raised before\n"
           "it are printed); 4 a framework object was not released as often as it\n"
           "was referenced; 5 anything else (out of memory, output that cannot be\n"
           "written; an earlier --dot file stays as it was).\n";
}

// BPU_VERSION must expand to a string literal, because the compiler joins the three pieces into
// one.
const char* versionText() noexcept { return "dressup-demo " BPU_VERSION "\n"; }

} // namespace bpu::demo
