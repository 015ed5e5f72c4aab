#include "bpu/application/RecordedEvent.h"

#include "bpu/application/EntityReferenceList.h"
#include "bpu/application/ReferenceRecord.h"

#include <algorithm>
#include <cstddef>

namespace bpu::app {

// The first property of that name wins. An empty result means either that there is none or that
// its value was not an int.
std::optional<int> RecordedEvent::property(const std::string& name) const
{
    for (const RecordedProperty& recorded : properties) {
        if (recorded.name == name) return recorded.value;
    }
    return std::nullopt;
}

std::vector<VEK::PersistenceFW::CAEData::EntityReference> RecordedEvent::references() const
{
    const auto* list = dynamic_cast<const EntityReferenceList*>(objectBehind(targetListObject));
    if (!list) return {};
    const EntityReferenceStore& held = list->references();
    std::vector<VEK::PersistenceFW::CAEData::EntityReference> copies;
    // The list is read now, not when the event was recorded, and may have changed size: with a
    // referenceCount of 2 and 3 references held, the first 2 are copied.
    const std::size_t count = std::min(referenceCount, held.size());
    copies.reserve(count);
    for (std::size_t i = 0; i < count; ++i) copies.push_back(held[i]);
    return copies;
}

std::string describe(const RecordedEvent& event)
{
    // Gives, for example, "domain 1 kind 2 size=? targets [a, b] (refused)", where "?" stands for
    // a value that was not an int.
    std::string text = "domain " + std::to_string(event.domainId) + " kind " + std::to_string(event.kind);
    for (const RecordedProperty& property : event.properties) {
        text += " " + property.name + "=" + (property.value ? std::to_string(*property.value) : std::string("?"));
    }
    text += " targets [";
    for (std::size_t i = 0; i < event.entityNames.size(); ++i) {
        if (i) text += ", ";
        text += event.entityNames[i];
    }
    text += "]";
    if (!event.accepted) text += " (refused)";
    if (event.malformed) text += " malformed: " + event.malformation;
    return text;
}

} // namespace bpu::app
