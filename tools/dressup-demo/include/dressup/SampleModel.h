#pragma once
// The built-in sample: the text of tools/dressup-demo/sample-model.json as it
// was when the program was built.
#include <string_view>

namespace bpu::demo {

std::string_view sampleModelText() noexcept;

} // namespace bpu::demo
