#pragma once
// Reading entity references back: which in-memory object a reference names.
// A ReferenceRecord is an uncounted snapshot of one reference, safe to keep
// after the referenced object was released.
#include "persistence/EntityReference.h"

#include <cstdint>
#include <string>

namespace bpu::app {

struct ReferenceRecord {
    std::string name;                                // "" for an empty handle
    const VEK::VEKFrameworkObject* object = nullptr; // the handle's object, not counted
    std::int32_t partA = 0;
    std::int32_t partB = 0;
    std::int32_t partC = 0;

    friend bool operator==(const ReferenceRecord& a, const ReferenceRecord& b) noexcept
    {
        return a.object == b.object && a.partA == b.partA && a.partB == b.partB && a.partC == b.partC;
    }
};

// The name of the in-memory object the reference's handle holds; "" for an
// empty handle, "<foreign>" for an object that is not an in-memory one.
std::string entityName(const VEK::PersistenceFW::CAEData::EntityReference& reference);
// The same for a handle's object (null for an empty handle).
std::string entityName(const VEK::VEKFrameworkObject* object);
ReferenceRecord recordOf(const VEK::PersistenceFW::CAEData::EntityReference& reference);

} // namespace bpu::app
