#pragma once
// The object model's view of a model: an IEOMObjectInterface (what the object
// factory hands out) that is also the IEOMModelInterface (withhold it to drive
// the strict cast's failure). getModelMappings answers the mappings registered
// for the instance, by the identity of the instance's IEOMInstanceInterface.
#include "bpu/application/FrameworkObject.h"
#include "eom/IEOMModelInterface.h"
#include "eom/IEOMObjectInterface.h"

#include <mutex>
#include <string>
#include <vector>

namespace bpu::app {

class EomModel : public FrameworkObject<VEK::EOM::IEOMObjectInterface, VEK::EOM::IEOMModelInterface> {
public:
    explicit EomModel(std::string_view name);

    // Not counted; null: getModelAssembly gives an empty pointer.
    void setAssembly(VEK::EOM::IEOMAssemblyInterface* assembly) noexcept { assembly_ = assembly; }
    void addMapping(const VEK::EOM::IEOMInstanceInterface* instance, VEK::EOM::IEOMModelMappingInterface* mapping);
    // The instances getModelMappings was asked about, in order (not counted),
    // also those whose question raised.
    // Read it once the callers are done.
    const std::vector<const VEK::EOM::IEOMInstanceInterface*>& mappingQueries() const noexcept { return queries_; }

    // IEOMObjectInterface: "Model::Model"
    icu::UnicodeString getClassName() override;
    // IEOMModelInterface
    VEK::VEKSmartPointer<VEK::EOM::IEOMAssemblyInterface> getModelAssembly() override;
    VEK::FrameworkSequence<VEK::VEKSmartPointer<VEK::EOM::IEOMModelMappingInterface>> getModelMappings(
        const VEK::VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>& instance) override;

private:
    VEK::EOM::IEOMAssemblyInterface* assembly_ = nullptr;
    struct Registered {
        const VEK::EOM::IEOMInstanceInterface* instance;
        VEK::EOM::IEOMModelMappingInterface* mapping;
    };
    // In order of registration until the first question; then stably sorted
    // by instance, and kept so by a sort after any later registration.
    // Guarded by mutex_. Sorting at the first question rather than at each
    // registration is right because a builder registers every mapping before
    // anything asks, so a model is sorted once, and a registration in order
    // (the usual one) leaves sorted_ true and costs no sort at all. The sort is
    // stable because an instance's mappings must come back in the order they
    // were registered: equal_range then hands them out in that order.
    std::vector<Registered> mappings_;
    bool sorted_ = true;
    std::mutex mutex_; // guards queries_: any thread may ask
    std::vector<const VEK::EOM::IEOMInstanceInterface*> queries_;
};

} // namespace bpu::app
