#pragma once
// Reading: a parsed document into a Description. Checks the shape of every
// value (known keys, types, required members) and nothing about how the names
// relate; that is the checker's part.
#include "JsonNode.h"
#include "ModelDescription.h"

namespace bpu::demo::detail {

Description readDescription(const JsonNode& root);

} // namespace bpu::demo::detail
