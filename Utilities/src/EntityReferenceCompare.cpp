#include "Utilities/EntityReferenceCompare.h"

namespace zel::quill::plugin::baseplugin {

using VEK::PersistenceFW::CAEData::EntityReference;

// Defined here so that the library emits and exports them; the comparator is
// empty, so assigning changes nothing.
EntityReferenceCompare& EntityReferenceCompare::operator=(const EntityReferenceCompare&) = default;
EntityReferenceCompare& EntityReferenceCompare::operator=(EntityReferenceCompare&&) noexcept = default;

// operator() is defined in UtilitiesEntityMapping.cpp, beside the map
// operations that make every comparison of the library (see there).

} // namespace zel::quill::plugin::baseplugin
