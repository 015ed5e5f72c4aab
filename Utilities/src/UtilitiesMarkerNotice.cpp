#include "Utilities/Utilities.h"

#include "MarkerEventTypeCodes.h"
#include "eventmanager/DomainEvent.h"
#include "kernel/VEKAny_22_9.h"
#include "kernel/VEKMarshaller_22_9.h"
#include "kernel/VEKTypeCode_22_9.h"
#include "sequence/FrameworkSequence.h"
#include "servicecache/ServiceCacheBasePlugin.h"
#include "vocabulary/ApplicationServiceIds.h"

#include <cstdint>
#include <string>

namespace zel::quill::plugin::baseplugin {

using VEK::FrameworkSequence;
using VEK::VEKAny_22_9;
using VEK::VEKMarshaller_22_9;
using VEK::VEKSmartPointer;
using VEK::VEKTypeCode_22_9;
using VEK::Framework::DomainEvent;
using VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface;
using VEK::PersistenceFW::CAEData::IEntityReferenceListInterface;

namespace {

// Element of an event's property sequence; copied into and out of the sequence.
struct NamedProperty {
    std::string name;
    VEKAny_22_9 value;
};

// An entity event's payload, fields in the order they are marshalled.
struct EntityEventData {
    VEKSmartPointer<IEntityReferenceConstListInterface> leadingList;
    FrameworkSequence<NamedProperty> properties;
    VEKSmartPointer<IEntityReferenceConstListInterface> targetList;
};

const char* const markerPropertyName = "DressupVisibilityControl";

// Kind of every marker event.
constexpr std::int32_t markerEventKind = 2;

// What a marker event's property value asks for.
constexpr int hideMarkers = 0;
constexpr int showKeyMarkers = 1;
constexpr int showValueMarkers = 2;

// Replaces what `data` held by the payload, written in the framework's order:
// payload type, leading list, property count, each property (element type,
// name, value), target list.
void marshal(const EntityEventData& payload, VEKAny_22_9& data)
{
    VEKMarshaller_22_9* stream = data.initializeStream();
    // The call holds a counted copy of the cached type code of its own until
    // the payload is set, not a reference to the library-wide cache.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const VEKTypeCode_22_9 payloadType = detail::entityEventDataTypeCode();
    stream->writeTypeCode(payloadType);
    stream->writeObjectReference(payload.leadingList.get());
    stream->writeLength(static_cast<std::uint32_t>(payload.properties.size()));
    for (const NamedProperty& property : payload.properties) {
        stream->writeTypeCode(detail::namedPropertyTypeCode());
        stream->writeString(property.name);
        property.value.marshaller_insert(*stream);
    }
    stream->writeObjectReference(payload.targetList.get());
    data.setData(payloadType, stream);
}

} // namespace

void Utilities::notifyMDP2ModifyMarker(const VEKSmartPointer<IEntityReferenceConstListInterface>& firstList,
                                       const VEKSmartPointer<IEntityReferenceConstListInterface>& secondList, bool show)
{
    const auto& selectionManager = ServiceCacheBasePlugin::selectionManager_;
    const auto& eventManager = ServiceCacheBasePlugin::eventManager_;
    if (selectionManager.isEmpty() || eventManager.isEmpty()) return;

    // Declared so that they go in the order property, event, payload.
    EntityEventData payload;
    DomainEvent event;
    NamedProperty property{markerPropertyName, VEKAny_22_9()};

    // The domain id is asked for anew for each event; it is used as it comes,
    // also after a failed lookup. The result of raising is not looked at.
    const auto raise = [&] {
        event.domainId = getDomainId(vocabulary::entityServiceId);
        event.kind = markerEventKind;
        marshal(payload, event.data);
        static_cast<void>(eventManager->raiseEvent(event, 0));
    };

    if (!show) {
        property.value <<= hideMarkers;
        {
            const VEKSmartPointer<IEntityReferenceListInterface> emptyList =
                selectionManager->createEntityReferenceList();
            payload.targetList = emptyList; // strict: the new list must be a const list
        }
        payload.properties.push_back(property);
        raise();
        return;
    }

    if (!firstList.isEmpty() && firstList->getCount() != 0) {
        property.value <<= showKeyMarkers;
        payload.targetList = firstList;
        payload.properties.push_back(property);
        raise();
    }
    if (!secondList.isEmpty() && secondList->getCount() != 0) {
        payload.properties.clear();
        property.value <<= showValueMarkers;
        payload.targetList = secondList;
        payload.properties.push_back(property);
        raise();
    }
}

} // namespace zel::quill::plugin::baseplugin
