#include "bpu/application/EntityNode.h"

namespace bpu::app {

EntityNode::EntityNode(std::string_view name, std::int32_t id) : EntityObject(name, "EntityNode", id) {}

} // namespace bpu::app
