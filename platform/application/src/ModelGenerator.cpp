#include "bpu/application/ModelGenerator.h"

#include "bpu/application/ModelBuilder.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace bpu::app {
namespace {

// "I", an instance's number, then a suffix: composed in place, the stem once
// per instance and each suffix after it, so that naming a million objects
// allocates nothing.
class GeneratedName {
public:
    void startInstance(std::size_t instance) noexcept
    {
        char* const numberStart = text_.data() + 1;
        stemEnd_ = std::to_chars(numberStart, numberStart + numberDigits, instance).ptr;
    }

    // Valid until the next call.
    std::string_view with(std::string_view suffix) noexcept
    {
        assert(suffix.size() <= longestSuffix && "a suffix is at most \".A\" and a level number");
        char* const end = std::copy(suffix.begin(), suffix.end(), stemEnd_);
        return {text_.data(), static_cast<std::size_t>(end - text_.data())};
    }

private:
    static constexpr std::size_t numberDigits = std::numeric_limits<std::size_t>::digits10 + 1;
    static constexpr std::size_t longestSuffix = 2 + numberDigits;

    std::array<char, 1 + numberDigits + longestSuffix> text_{'I'};
    char* stemEnd_ = text_.data() + 1;
};

} // namespace

std::unique_ptr<Model> generateModel(const ModelShape& shape)
{
    // Names are distinct by construction: the stems differ per instance.
    ModelBuilder b(ModelNames::distinctByMaker);
    const std::size_t n = shape.instances;
    std::vector<InstanceNode*> tops;
    std::vector<InstanceNode*> parts;
    tops.reserve(n);
    parts.reserve(n);
    std::vector<std::string> levelSuffixes(shape.depth + 1);
    for (std::size_t d = 1; d <= shape.depth; ++d) levelSuffixes[d] = ".A" + std::to_string(d);
    GeneratedName name;
    for (std::size_t i = 0; i < n; ++i) {
        name.startInstance(i);
        InstanceNode* level = &b.assembly(name.with({}));
        tops.push_back(level);
        for (std::size_t d = 1; d <= shape.depth; ++d) level = &b.assembly(name.with(levelSuffixes[d]), level);
        parts.push_back(&b.part(name.with(".P"), level, {concentratedRepresentation}));
    }
    std::vector<InstanceNode*> mapped;
    mapped.reserve(shape.mappedPerEntry);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t m = 0; m < shape.mappingsPerInstance; ++m) {
            ModelMapping& mapping = b.mapping(*tops[i], m + 1);
            for (std::size_t j = 0; j < shape.entriesPerMapping; ++j) {
                mapped.clear();
                for (std::size_t k = 1; k <= shape.mappedPerEntry; ++k) mapped.push_back(parts[(i + k) % n]);
                b.entry(mapping, tops[(i + m + j) % n], mapped);
            }
        }
    }
    return b.build();
}

double generatedObjects(const ModelShape& shape) noexcept
{
    const double instances = static_cast<double>(shape.instances);
    const double mappings = instances * static_cast<double>(shape.mappingsPerInstance);
    // Each level (top, nested assemblies, part) is an instance and its object.
    return instances * 2.0 * (static_cast<double>(shape.depth) + 2.0) +
           mappings * (1.0 + static_cast<double>(shape.entriesPerMapping));
}

double estimatedRunBytes(const ModelShape& shape) noexcept
{
    // Fitted to peaks measured on shapes that vary each size (64-bit Linux,
    // glibc; /usr/bin/time -v of `dressup-demo --generate`), so that the
    // estimate stays above every measured peak without refusing shapes that
    // fit; the peaks and how far above them it lies are in
    // docs/performance.md. An object with
    // its name and its place in its arena; a reference taken from a mapping
    // with its copies in the lists and the library's map; an entry costs
    // nothing beyond its object and its references. The rest is the process
    // itself.
    constexpr double perObject = 145;
    constexpr double perReference = 120;
    constexpr double base = 48.0 * 1024 * 1024;
    const double entries = static_cast<double>(shape.instances) * static_cast<double>(shape.mappingsPerInstance) *
                           static_cast<double>(shape.entriesPerMapping);
    const double references = entries * (1.0 + static_cast<double>(shape.mappedPerEntry));
    return base + generatedObjects(shape) * perObject + references * perReference;
}

} // namespace bpu::app
