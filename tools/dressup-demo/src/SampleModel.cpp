#include "dressup/SampleModel.h"

namespace bpu::demo {
namespace {

// Generated from sample-model.json by EmbedBytes.cmake.
constexpr char sampleBytes[] = {
#include "SampleModelBytes.inc"
    '\0'};

} // namespace

std::string_view sampleModelText() noexcept { return std::string_view(sampleBytes, sizeof sampleBytes - 1); }

} // namespace bpu::demo
