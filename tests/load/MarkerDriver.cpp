// A plug-in module that uses BasePluginUtilities the way another module of the
// application would: linked against it, so loading the module loads the
// library and unloading the module's last user unloads it. The test drives the
// library through the one C entry point, without linking the library itself.
#include "bpu/component/BasePluginComponent.h"

#if defined(_WIN32)
#  define BPU_DRIVER_API extern "C" __declspec(dllexport)
#else
#  define BPU_DRIVER_API extern "C" __attribute__((visibility("default")))
#endif

// Switches the current model's dress-up markers through a fresh Utilities.
BPU_DRIVER_API void bpuSwitchMarkers(bool show)
{
    const auto utilities = zel::quill::plugin::baseplugin::BasePluginComponent::makeUtilities();
    utilities->showDressUpVisibilityControlMarker(show);
}
