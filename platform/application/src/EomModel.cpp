#include "application/EomModel.h"

#include "application/CountedPointer.h"

namespace bpu::app {

EomModel::EomModel(std::string name) : FrameworkObject(std::move(name), "EomModel") {}

void EomModel::addMapping(const VEK::EOM::IEOMInstanceInterface* instance, VEK::EOM::IEOMModelMappingInterface* mapping)
{
    mappings_[instance].push_back(mapping);
}

icu::UnicodeString EomModel::getClassName()
{
    enter(Operation::getClassName);
    return icu::UnicodeString(u"Model::Model");
}

VEK::VEKSmartPointer<VEK::EOM::IEOMAssemblyInterface> EomModel::getModelAssembly()
{
    enter(Operation::getModelAssembly);
    return counted(assembly_);
}

VEK::FrameworkSequence<VEK::VEKSmartPointer<VEK::EOM::IEOMModelMappingInterface>> EomModel::getModelMappings(
    const VEK::VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>& instance)
{
    enter(Operation::getModelMappings);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        queries_.push_back(instance.get());
    }
    const auto registered = mappings_.find(instance.get());
    if (registered == mappings_.end()) return {};
    return countedSequence(registered->second);
}

} // namespace bpu::app
