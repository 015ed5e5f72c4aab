#include "bpu/application/EomModel.h"

#include "bpu/application/CountedPointer.h"

#include <algorithm>
#include <functional>

namespace bpu::app {

EomModel::EomModel(std::string_view name) : FrameworkObject(name, "EomModel") {}

void EomModel::addMapping(const VEK::EOM::IEOMInstanceInterface* instance, VEK::EOM::IEOMModelMappingInterface* mapping)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // std::less orders unrelated pointers, which the built-in comparison does not promise. An
    // instance equal to the last one keeps the order intact.
    if (!mappings_.empty() && std::less<>()(instance, mappings_.back().instance)) sorted_ = false;
    mappings_.push_back({instance, mapping});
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
    // Recorded before a fault can fire: the question was asked even when the
    // answer is an exception, and the instance qualified all the same.
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        queries_.push_back(instance.get());
    }
    // Called without the lock, because a raiser run from here may call back into the model.
    enter(Operation::getModelMappings);
    std::vector<VEK::EOM::IEOMModelMappingInterface*> found;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto byInstance = [](const Registered& a, const Registered& b) {
            return std::less<>()(a.instance, b.instance);
        };
        if (!sorted_) {
            // Stable, so that one instance's mappings keep the order of adding: (B, m1), (A, m2),
            // (B, m3) gives m1, m3 for B.
            std::stable_sort(mappings_.begin(), mappings_.end(), byInstance);
            sorted_ = true;
        }
        const auto [first, last] =
            std::equal_range(mappings_.begin(), mappings_.end(), Registered{instance.get(), nullptr}, byInstance);
        for (auto it = first; it != last; ++it) found.push_back(it->mapping);
    }
    return countedSequence(found);
}

} // namespace bpu::app
