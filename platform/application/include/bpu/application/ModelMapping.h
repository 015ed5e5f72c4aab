#pragma once
// Model mappings and their entries. Conditions default to true; keys, entries
// and mapped instances are plain pointers and may be null (an empty element).
#include "bpu/application/FrameworkObject.h"
#include "bpu/application/InlineVector.h"
#include "eom/IEOMModelMappingEntryInterface.h"
#include "eom/IEOMModelMappingInterface.h"

#include <string_view>
#include <vector>

namespace bpu::app {

class MappingEntry : public FrameworkObject<VEK::EOM::IEOMModelMappingEntryInterface> {
public:
    MappingEntry(std::string_view name, VEK::EOM::IEOMInstanceInterface* key,
                 const std::vector<VEK::EOM::IEOMInstanceInterface*>& mapped);

    void setConditions(bool first, bool second) noexcept { first_ = first, second_ = second; }
    void setKey(VEK::EOM::IEOMInstanceInterface* key) noexcept { key_ = key; }
    VEK::EOM::IEOMInstanceInterface* key() const noexcept { return key_; }
    InlineVector<VEK::EOM::IEOMInstanceInterface*, 2>& mapped() noexcept { return mapped_; }
    const InlineVector<VEK::EOM::IEOMInstanceInterface*, 2>& mapped() const noexcept { return mapped_; }

    bool firstEntryCondition() override { return enteredFlag(Operation::firstEntryCondition, first_); }
    bool secondEntryCondition() override { return enteredFlag(Operation::secondEntryCondition, second_); }
    VEK::VEKSmartPointer<VEK::EOM::IEOMInstanceInterface> getKeyInstance() override;
    VEK::FrameworkSequence<VEK::VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>> getMappedInstances() override;

private:
    VEK::EOM::IEOMInstanceInterface* key_;
    // Two inline: entries commonly map an instance or two.
    InlineVector<VEK::EOM::IEOMInstanceInterface*, 2> mapped_;
    bool first_ = true;
    bool second_ = true;
};

class ModelMapping : public FrameworkObject<VEK::EOM::IEOMModelMappingInterface> {
public:
    explicit ModelMapping(std::string_view name);

    void setConditions(bool first, bool second, bool third) noexcept
    {
        first_ = first, second_ = second, third_ = third;
    }
    InlineVector<VEK::EOM::IEOMModelMappingEntryInterface*, 2>& entries() noexcept { return entries_; }
    const InlineVector<VEK::EOM::IEOMModelMappingEntryInterface*, 2>& entries() const noexcept { return entries_; }

    bool firstMappingCondition() override { return enteredFlag(Operation::firstMappingCondition, first_); }
    bool secondMappingCondition() override { return enteredFlag(Operation::secondMappingCondition, second_); }
    bool thirdMappingCondition() override { return enteredFlag(Operation::thirdMappingCondition, third_); }
    VEK::FrameworkSequence<VEK::VEKSmartPointer<VEK::EOM::IEOMModelMappingEntryInterface>> getMappingEntries() override;

private:
    InlineVector<VEK::EOM::IEOMModelMappingEntryInterface*, 2> entries_;
    bool first_ = true;
    bool second_ = true;
    bool third_ = true;
};

} // namespace bpu::app
