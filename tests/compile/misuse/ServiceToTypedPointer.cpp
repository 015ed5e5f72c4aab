// A VEKIService becomes a typed pointer only through a visible cast.
#include "eom/IEOMModelInterface.h"
#include "handle/VEKSmartPointer.h"

void hold(const VEK::VEKIService& service)
{
#ifdef BPU_CORRECT_USE
    VEK::VEKSmartPointer<VEK::EOM::IEOMModelInterface> model(service);
#else
    VEK::VEKSmartPointer<VEK::EOM::IEOMModelInterface> model = service;
#endif
    static_cast<void>(model);
}
