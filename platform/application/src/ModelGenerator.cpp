#include "bpu/application/ModelGenerator.h"

#include "bpu/application/ModelBuilder.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace bpu::app {

std::unique_ptr<Model> generateModel(const ModelShape& shape)
{
    // Names are distinct by construction: the stems differ per instance.
    ModelBuilder b(ModelNames::distinctByMaker);
    const std::size_t n = shape.instances;
    std::vector<InstanceNode*> tops;
    std::vector<InstanceNode*> parts;
    tops.reserve(n);
    parts.reserve(n);
    // One buffer for every name: "I<i>", then each level's suffix after it.
    // The longest, "I" and 20 digits and ".A" and 20 more, fits.
    std::vector<std::string> levels(shape.depth + 1);
    for (std::size_t d = 1; d <= shape.depth; ++d) levels[d] = ".A" + std::to_string(d);
    char name[64] = "I";
    for (std::size_t i = 0; i < n; ++i) {
        char* const stem = std::to_chars(name + 1, name + 21, i).ptr;
        const auto named = [&name, stem](std::string_view suffix) {
            return std::string_view(name,
                                    static_cast<std::size_t>(std::copy(suffix.begin(), suffix.end(), stem) - name));
        };
        InstanceNode* level = &b.assembly(named({}));
        tops.push_back(level);
        for (std::size_t d = 1; d <= shape.depth; ++d) level = &b.assembly(named(levels[d]), level);
        parts.push_back(&b.part(named(".P"), level, {concentratedRepresentation}));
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
    // glibc, 2e5 and 1e6 instances): these costs overestimated every one of
    // them by a seventh or more, and none by more than half. Re-measured on
    // the default shape after the nodes were laid out flat: 399 MB and
    // 1.96 GB, overestimated by 23% and 15%. An object with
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
