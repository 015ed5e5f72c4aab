/*
 * A node of the instance tree that keeps its children and its object; each getter first passes
 * enter(), where the call can be counted, journalled or made to fail, and only then wraps what it
 * hands out as counted handles.
 */
#include "bpu/application/InstanceNode.h"

#include "bpu/application/CountedPointer.h"

#include <stdexcept>

namespace bpu::app {

InstanceNode::InstanceNode(std::string_view name, std::int32_t id) : EntityObject(name, "InstanceNode", id) {}

void InstanceNode::addSubInstance(VEK::EOM::IEOMInstanceInterface* instance)
{
    if (!instance) throw std::invalid_argument("a sub-instance cannot be empty");
    subInstances_.push_back(instance);
}

VEK::FrameworkSequence<VEK::VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>> InstanceNode::getSubInstances()
{
    enter(Operation::getSubInstances);
    return countedSequence(subInstances_);
}

VEK::VEKSmartPointer<VEK::EOM::IEOMObjectInterface> InstanceNode::getObject()
{
    enter(Operation::getObject);
    return counted(object_);
}

} // namespace bpu::app
