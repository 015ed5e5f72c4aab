#pragma once
// Assembling: a checked Description into the builder's model. Runs only on a
// description the checker accepted, so every name it looks up exists and is of
// the kind wanted.
#include "ModelDescription.h"
#include "bpu/application/ModelBuilder.h"
#include "bpu/application/ServiceInstaller.h"

#include <cstddef>
#include <vector>

namespace bpu::demo::detail {

// `listingParents` is what checkDescription returned. Returns the services to
// install.
app::ServiceSet assembleModel(const Description& description, const std::vector<std::size_t>& listingParents,
                              app::ModelBuilder& builder);

} // namespace bpu::demo::detail
