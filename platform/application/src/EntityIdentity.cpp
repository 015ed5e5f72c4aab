#include "bpu/application/EntityIdentity.h"

#include "bpu/application/CountedPointer.h"

namespace bpu::app {

VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> EntityIdentity::parentPointer() const
{
    return counted(parent);
}

VEK::PersistenceFW::CAEData::EntityReference EntityIdentity::referenceOf(
    zel::quill::appfw::IEntityInterface* self) const
{
    VEK::PersistenceFW::CAEData::EntityReference reference;
    reference.handle.attach(static_cast<VEK::VEKFrameworkObject*>(self), false);
    // Id 7 gives (7, 0, 0), so comparing such references by parts orders them by id.
    reference.partA = id; // partB and partC stay 0
    return reference;
}

} // namespace bpu::app
