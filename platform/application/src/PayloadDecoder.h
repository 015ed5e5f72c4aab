#pragma once
// The event manager's reading of an event's payload; internal to the in-memory
// application.
#include "bpu/application/RecordedEvent.h"

#include <vector>

namespace bpu::app {

// Decodes `tokens` into `event` (the fields of RecordedEvent except domainId,
// kind, options, accepted and dataType).
void decodePayload(const std::vector<VEK::standin::MarshalToken>& tokens, RecordedEvent& event);

} // namespace bpu::app
