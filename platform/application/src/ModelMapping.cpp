/*
 * A mapping lists its entries, and an entry pairs a key instance with the instances mapped to it;
 * the getters pass enter() first and then return counted handles.
 */
#include "bpu/application/ModelMapping.h"

#include "bpu/application/CountedPointer.h"

namespace bpu::app {

MappingEntry::MappingEntry(std::string_view name, VEK::EOM::IEOMInstanceInterface* key,
                           const std::vector<VEK::EOM::IEOMInstanceInterface*>& mapped)
    : FrameworkObject(name, "MappingEntry"), key_(key)
{
    // The pointers are copied, so the caller may refill its vector afterwards, as
    // ModelBuilder::entry() does with mapped_. An empty list is accepted.
    mapped_.reserve(mapped.size());
    for (VEK::EOM::IEOMInstanceInterface* instance : mapped) mapped_.push_back(instance);
}

VEK::VEKSmartPointer<VEK::EOM::IEOMInstanceInterface> MappingEntry::getKeyInstance()
{
    enter(Operation::getKeyInstance);
    return counted(key_);
}

VEK::FrameworkSequence<VEK::VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>> MappingEntry::getMappedInstances()
{
    enter(Operation::getMappedInstances);
    return countedSequence(mapped_);
}

ModelMapping::ModelMapping(std::string_view name) : FrameworkObject(name, "ModelMapping") {}

VEK::FrameworkSequence<VEK::VEKSmartPointer<VEK::EOM::IEOMModelMappingEntryInterface>> ModelMapping::getMappingEntries()
{
    enter(Operation::getMappingEntries);
    return countedSequence(entries_);
}

} // namespace bpu::app
