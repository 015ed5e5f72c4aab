#pragma once
// Assembling: a checked Description into the builder's model. Runs only on a
// description the checker accepted, so every name it looks up exists and is of
// the kind wanted.
#include "ModelDescription.h"
#include "bpu/application/EntityNode.h"
#include "bpu/application/InstanceNode.h"
#include "bpu/application/ModelBuilder.h"
#include "bpu/application/ServiceInstaller.h"

#include <cstddef>
#include <vector>

namespace bpu::demo::detail {

struct AssembledModel {
    app::ServiceSet services = app::ServiceSet::all(); // the services to install
    std::vector<app::InstanceNode*> instances;         // the description's, in file order
    std::vector<app::EntityNode*> others;
};

// `listingParents` is what checkDescription returned. The model is built
// without a lookup by name (ApplicationObjects.h).
AssembledModel assembleModel(const Description& description, const std::vector<std::size_t>& listingParents,
                             app::ModelBuilder& builder);

} // namespace bpu::demo::detail
