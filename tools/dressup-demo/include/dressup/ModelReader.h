#pragma once
// Reads a model description (JSON) into an in-memory application model.
//
//   LoadedModel loaded = readModel(text);          // throws ModelFileError
//   app::ServiceInstaller services(*loaded.model, loaded.services);
//
// The format (documented with the sample in docs/host-program.md) names every
// object the dress-up operation looks at: the instance tree with each object's
// class, representations and interfaces, the entity list, parents and root
// assemblies, model mappings with their conditions and entries, the adapter
// manager's order of references (or its absence), the event manager's
// answers to domain lookups, and the framework's unusual answers (absent
// services and links, failing queries, casts answered with a status, an
// operation raising on its n-th call, equivalent references). Everything is
// checked before anything is built:
// unknown keys, wrong types, names used twice, names that are not defined or
// not of the kind wanted, cycles in the instance tree or the parent chain, and
// a tree or chain nested deeper than largestNesting (dressup/NestingLimit.h)
// are errors that name the JSON pointer of the offending value; so are arrays
// and objects nested more than 100 deep anywhere in the text. A message quotes
// a long name or token only in part, with its length. Memory stays a small
// multiple of the text's size (readingBytesPerByte). Nothing else escapes the
// reader but std::bad_alloc.
#include "bpu/application/EntityNode.h"
#include "bpu/application/InstanceNode.h"
#include "bpu/application/Model.h"
#include "bpu/application/ServiceInstaller.h"
#include "dressup/InjectedFault.h"
#include "dressup/ModelFileError.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bpu::demo {

struct LoadedModel {
    std::unique_ptr<app::Model> model;
    // The services to install; the adapter manager is missing when the
    // description says the order of references is absent.
    app::ServiceSet services = app::ServiceSet::all();
    // The exception an operation raises on its n-th call during the run.
    std::optional<InjectedFault> fault;
    // The description's instances and other entities, in file order. The
    // model is not asked for anything by name (that would make it index
    // every object it holds).
    std::vector<app::InstanceNode*> instances;
    std::vector<app::EntityNode*> otherEntities;
};

// `text` is the JSON document.
LoadedModel readModel(std::string_view text);
// The largest description readModelFile reads by default: 64 MiB, some
// 400000 instances written as the sample writes them.
inline constexpr std::uint64_t defaultModelSizeLimit = std::uint64_t{64} << 20;

// The most memory reading a description, building its model and running on
// it takes at its peak, per byte of the description, for the most demanding
// shapes measured (docs/host-program.md, "What reading takes"): for the plain
// run, with --json (the lines of one event's references are built whole),
// and with --explain (the journal of every call the library made is kept,
// and copied, until the run is explained).
inline constexpr double readingBytesPerByte = 24;
inline constexpr double jsonReadingBytesPerByte = 36;
inline constexpr double explainingBytesPerByte = 120;
// Throws ModelFileError when a description of `bytes` bytes may need more
// than `available` bytes to be read, at `bytesPerByte` (nullopt: nothing is
// known, nothing is refused).
void checkReadingFits(std::uint64_t bytes, std::optional<double> available, double bytesPerByte = readingBytesPerByte);

// Reads the file at `path` first, at most `sizeLimit` bytes of it; a file that
// cannot be read, holds more, or would not fit in the memory available
// (checkReadingFits at `bytesPerByte`) is a ModelFileError too. A regular file
// is refused by its size before it is read; a pipe or a device (/dev/stdin,
// /dev/zero) is counted as it arrives, and read up to the limit at most.
LoadedModel readModelFile(const std::string& path, std::uint64_t sizeLimit = defaultModelSizeLimit,
                          double bytesPerByte = readingBytesPerByte);

} // namespace bpu::demo
