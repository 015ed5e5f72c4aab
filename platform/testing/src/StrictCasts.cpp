#include "bpu/testing/StrictCasts.h"

#include "eom/IEOMModelInterface.h"
#include "eom/IEOMPartInterface.h"
#include "persistence/IEntityReferenceConstListInterface.h"

namespace bpu::test {

namespace {

// Name and id come from the interface type itself, so an entry can't drift from its declaration.
template <class I>
StrictCast strict(const char* objects)
{
    return {I::defaultInterfaceName(), I::defaultInterfaceId(), objects};
}

} // namespace

const StrictCasts& libraryStrictCasts()
{
    // Built once, on the first call; later calls return the same table.
    static const StrictCasts casts = {
        strict<VEK::EOM::IEOMModelInterface>(
            "the object the object factory makes of the current model (showDressUpVisibilityControlMarker)"),
        strict<VEK::EOM::IEOMPartInterface>(
            "the entity of a \"Part::Part\" object below a qualifying instance (the dress-up content walk)"),
        strict<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>(
            "each collected list, the value list and the key list (showDressUpVisibilityControlMarker); the new, "
            "empty list of a hiding notice (notifyMDP2ModifyMarker)"),
    };
    return casts;
}

// Null when no id matches. The result points into `casts`, so it must not outlive that table.
const StrictCast* findStrictCast(const StrictCasts& casts, const VEK::VEKInterfaceId& id) noexcept
{
    for (const StrictCast& cast : casts) {
        if (cast.id == id) return &cast;
    }
    return nullptr;
}

} // namespace bpu::test
