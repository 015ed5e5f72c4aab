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

} // namespace bpu::app
