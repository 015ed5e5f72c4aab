#pragma once
// The command line of dressup-demo.
#include "bpu/application/ModelGenerator.h"
#include "dressup/ModelReader.h"

#include <cstdint>

#include <stdexcept>
#include <string>

namespace bpu::demo {

enum class ModelSource { Sample, File, Generated };

struct Options {
    ModelSource source = ModelSource::Sample;
    std::string modelFile;                              // ModelSource::File
    app::ModelShape shape;                              // ModelSource::Generated
    std::uint64_t maxModelSize = defaultModelSizeLimit; // ModelSource::File
    bool json = false;
    bool help = false;
    bool version = false;
    bool explain = false; // why each entity does or does not get markers
    std::string dotFile;  // "": no graph
};

// A command line that cannot be followed; what() says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError.
Options parseOptions(int argc, const char* const* argv);
const char* usageText() noexcept;
// "dressup-demo <version>" and a newline.
const char* versionText() noexcept;

} // namespace bpu::demo
