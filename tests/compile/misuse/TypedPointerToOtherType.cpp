// One typed pointer type becomes another only through a visible cast, also
// when returned.
#include "eom/IEOMModelInterface.h"
#include "eom/IEOMPartInterface.h"
#include "handle/VEKSmartPointer.h"

VEK::VEKSmartPointer<VEK::EOM::IEOMPartInterface> asPart(
    const VEK::VEKSmartPointer<VEK::EOM::IEOMModelInterface>& model)
{
#ifdef BPU_CORRECT_USE
    return VEK::VEKSmartPointer<VEK::EOM::IEOMPartInterface>(model);
#else
    return model;
#endif
}
