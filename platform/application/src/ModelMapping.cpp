#include "application/ModelMapping.h"

#include "application/CountedPointer.h"

namespace bpu::app {

MappingEntry::MappingEntry(std::string_view name, VEK::EOM::IEOMInstanceInterface* key,
                           const std::vector<VEK::EOM::IEOMInstanceInterface*>& mapped)
    : FrameworkObject(name, "MappingEntry"), key_(key)
{
    mapped_.reserve(mapped.size());
    for (VEK::EOM::IEOMInstanceInterface* instance : mapped) mapped_.push_back(instance);
}

bool MappingEntry::firstEntryCondition()
{
    enter(Operation::firstEntryCondition);
    return first_;
}

bool MappingEntry::secondEntryCondition()
{
    enter(Operation::secondEntryCondition);
    return second_;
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

bool ModelMapping::firstMappingCondition()
{
    enter(Operation::firstMappingCondition);
    return first_;
}

bool ModelMapping::secondMappingCondition()
{
    enter(Operation::secondMappingCondition);
    return second_;
}

bool ModelMapping::thirdMappingCondition()
{
    enter(Operation::thirdMappingCondition);
    return third_;
}

VEK::FrameworkSequence<VEK::VEKSmartPointer<VEK::EOM::IEOMModelMappingEntryInterface>> ModelMapping::getMappingEntries()
{
    enter(Operation::getMappingEntries);
    return countedSequence(entries_);
}

} // namespace bpu::app
