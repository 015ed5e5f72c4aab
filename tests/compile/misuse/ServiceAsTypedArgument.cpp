// A function that takes a typed pointer does not take a VEKIService in its place.
#include "eom/IEOMModelInterface.h"
#include "handle/VEKSmartPointer.h"

void take(const VEK::VEKSmartPointer<VEK::EOM::IEOMModelInterface>& model);

void pass(const VEK::VEKIService& service)
{
#ifdef BPU_CORRECT_USE
    take(VEK::VEKSmartPointer<VEK::EOM::IEOMModelInterface>(service));
#else
    take(service);
#endif
}
