#pragma once
// An entity that is nothing else (no instance): what an assembly's entity list
// may deliver besides instances.
#include "bpu/application/EntityObject.h"

#include <string>

namespace bpu::app {

class EntityNode : public EntityObject<zel::quill::appfw::IEntityInterface> {
public:
    EntityNode(std::string_view name, std::int32_t id);
};

} // namespace bpu::app
