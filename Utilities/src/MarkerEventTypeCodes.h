#pragma once
// The type codes of the two framework data types a marker event's payload is
// written in: the payload record and the element of its property sequence.
// Only the marker notice writes them. Each is fetched from the kernel on its first use and held until
// the library unloads; a code never used is never fetched (and so never
// released). Safe to call from several threads without a lock: racing first
// uses all get the one code that is kept.
// Internal to the library.
#include "kernel/VEKTypeCode_22_9.h"

namespace zel::quill::plugin::baseplugin::detail {

// The payload record of an entity event.
const VEK::VEKTypeCode_22_9& entityEventDataTypeCode();
// The element type of the payload's property sequence.
const VEK::VEKTypeCode_22_9& namedPropertyTypeCode();

} // namespace zel::quill::plugin::baseplugin::detail
