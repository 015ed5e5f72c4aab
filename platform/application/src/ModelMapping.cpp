#include "application/ModelMapping.h"

#include "application/CountedPointer.h"

namespace bpu::app {

MappingEntry::MappingEntry(std::string name, VEK::EOM::IEOMInstanceInterface* key,
                           std::vector<VEK::EOM::IEOMInstanceInterface*> mapped)
    : FrameworkObject(std::move(name), "MappingEntry"), key_(key), mapped_(std::move(mapped))
{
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

ModelMapping::ModelMapping(std::string name) : FrameworkObject(std::move(name), "ModelMapping") {}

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
