#pragma once
// Checking: a Description against itself and the model it will be built in.
// Names are defined once and none is taken by the application's own objects;
// every reference names something of the kind wanted; the instance tree is a
// tree and the parent chains end, neither nested deeper than largestNesting.
// Every problem is a ModelFileError at the JSON pointer of the value that
// makes it.
#include "ModelDescription.h"
#include "bpu/application/Model.h"

#include <cstddef>
#include <vector>

namespace bpu::demo::detail {

// Returns, per instance, the instance that lists it as a sub-instance
// (noLink for none), which the assembler needs for the default entity list.
std::vector<std::size_t> checkDescription(const Description& description, app::Model& model);

} // namespace bpu::demo::detail
