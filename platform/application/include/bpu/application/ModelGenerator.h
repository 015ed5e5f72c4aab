#pragma once
// Large generated models for the benchmarks and the host's --generate option.
//
// Shape: `instances` top-level assemblies, each the top of a chain of `depth`
// nested assemblies whose innermost one holds one part with a concentrated
// representation (so every top-level instance qualifies; depth 0 puts the part
// directly below the top-level instance). Each top-level instance i has
// `mappingsPerInstance` mappings of `entriesPerMapping` entries; entry j of
// mapping m keys on top-level instance (i + m + j) % instances (so keys repeat
// across instances, as in real models) and maps the parts of the next
// `mappedPerEntry` top-level instances. Everything is deterministic.
//
// The names are distinct by construction, so the model is made
// ModelNames::distinctByMaker: it is indexed by name on its first lookup.
#include "bpu/application/Model.h"

#include <cstddef>
#include <memory>

namespace bpu::app {

struct ModelShape {
    std::size_t instances = 100;
    std::size_t depth = 2;
    std::size_t mappingsPerInstance = 1;
    std::size_t entriesPerMapping = 2;
    std::size_t mappedPerEntry = 2;
};

std::unique_ptr<Model> generateModel(const ModelShape& shape);

// Objects a generated model of `shape` holds (instances, their objects,
// mappings and entries), as a double: shapes can ask for more than size_t.
double generatedObjects(const ModelShape& shape) noexcept;

// Bytes a whole run over a generated model of `shape` needs at its peak: the
// model, plus one markers-on call (the lists, the recorded events and the
// library's own maps). An upper estimate from measured costs per object and
// per mapped reference, for refusing a run up front rather than running out.
double estimatedRunBytes(const ModelShape& shape) noexcept;

} // namespace bpu::app
