#include "markers/MarkerScope.h"

#include "kernel/VEKException_22.h"

namespace markers {

MarkerScope::MarkerScope(zel::quill::plugin::baseplugin::Utilities& utilities) : utilities_(utilities)
{
    utilities_.showDressUpVisibilityControlMarker(true);
}

MarkerScope::~MarkerScope()
{
    try {
        utilities_.showDressUpVisibilityControlMarker(false);
    } catch (const VEK::VEKException_22&) {
        // The markers stay shown; the framework has reported the failure.
    }
}

} // namespace markers
