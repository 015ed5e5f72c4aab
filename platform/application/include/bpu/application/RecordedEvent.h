#pragma once
// RecordedEvent: one raiseEvent call as the event manager decoded it.
//
// The payload is read from the kernel's record of the writes into the event's
// Any, expected as: type code (entity event data), object reference (leading
// list), length n, n times {type code (named property), string (name), Any
// (value)}, object reference (target list). Anything else marks the event
// malformed (with the reason) and leaves the fields not reached at their
// defaults; decoding never fails.
//
// A recorded event holds a counted reference on the target list, which keeps
// the list and the references in it; it copies none of them (an event can
// carry millions). Clearing the recorder releases it.
#include "bpu/application/EntityNames.h"
#include "handle/VEKIService.h"
#include "bpu/kernel/KernelInspection.h"
#include "persistence/EntityReference.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bpu::app {

struct RecordedProperty {
    std::string name;
    std::optional<int> value; // nullopt when the Any holds no int
};

struct RecordedEvent {
    std::int64_t domainId = 0;
    std::int32_t kind = 0;
    std::int32_t options = 0;
    bool accepted = true; // what raiseEvent answered

    std::string dataType;                                 // the type name of the event's Any
    std::vector<VEK::standin::MarshalToken::Kind> tokens; // every write, in order
    std::vector<std::string> typeCodes;                   // names of the type codes written, in order

    bool malformed = false;
    std::string malformation; // why; "" when well formed

    const VEK::VEKFrameworkObject* leadingList = nullptr; // as written, not counted
    std::uint32_t propertyCount = 0;                      // the count written by writeLength
    std::vector<RecordedProperty> properties;

    const VEK::VEKFrameworkObject* targetListObject = nullptr; // as written
    VEK::VEKIService targetList;                               // counted handle on it
    // How many references the target list held when the event was raised,
    // when it is an in-memory list (0 otherwise). Such a list only grows, so
    // they are its first ones.
    std::size_t referenceCount = 0;
    // The names of their entities, in order, read from the list.
    EntityNames entityNames;

    // Those references, read from the target list.
    std::vector<VEK::PersistenceFW::CAEData::EntityReference> references() const;

    // The value of the property `name`, nullopt when absent or not an int.
    std::optional<int> property(const std::string& name) const;
};

// One line for people: domain, kind, properties and the entities carried, e.g.
//   domain 1 kind 2 DressupVisibilityControl=1 targets [Top, Nut]
// with "(refused)" when raiseEvent answered failure and the reason when malformed.
std::string describe(const RecordedEvent& event);

} // namespace bpu::app
