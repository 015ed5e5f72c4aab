#include "application/ModelGenerator.h"

#include "application/ModelBuilder.h"

#include <vector>

namespace bpu::app {

std::unique_ptr<Model> generateModel(const ModelShape& shape)
{
    ModelBuilder b;
    const std::size_t n = shape.instances;
    std::vector<InstanceNode*> tops;
    std::vector<InstanceNode*> parts;
    tops.reserve(n);
    parts.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string stem = "I" + std::to_string(i);
        InstanceNode* level = &b.assembly(stem);
        tops.push_back(level);
        for (std::size_t d = 1; d <= shape.depth; ++d) level = &b.assembly(stem + ".A" + std::to_string(d), level);
        parts.push_back(&b.part(stem + ".P", level, {concentratedRepresentation}));
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t m = 0; m < shape.mappingsPerInstance; ++m) {
            ModelMapping& mapping = b.mapping(*tops[i]);
            for (std::size_t j = 0; j < shape.entriesPerMapping; ++j) {
                std::vector<InstanceNode*> mapped;
                mapped.reserve(shape.mappedPerEntry);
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
    // Measured on the default shape (64-bit Linux, glibc): an object with its
    // name, index entry and allocation overhead about 260 bytes; an entry
    // costs a transient list during the call, about 350 bytes; a reference
    // taken from a mapping about 200 bytes (copies in the lists, the recorded
    // event, its name, the library's map). The rest is the process itself.
    constexpr double perObject = 260;
    constexpr double perEntry = 350;
    constexpr double perReference = 200;
    constexpr double base = 64.0 * 1024 * 1024;
    const double entries = static_cast<double>(shape.instances) * static_cast<double>(shape.mappingsPerInstance) *
                           static_cast<double>(shape.entriesPerMapping);
    const double references = entries * (1.0 + static_cast<double>(shape.mappedPerEntry));
    return base + generatedObjects(shape) * perObject + entries * perEntry + references * perReference;
}

} // namespace bpu::app
