// Only the creator makes an exception object that throwit() may free: a
// caller cannot set the heap flag on an object of its own.
#include "exceptions/FrameworkExceptions.h"

void raise()
{
#ifdef BPU_CORRECT_USE
    VEK::EOM::EOMException local;
#else
    VEK::EOM::EOMException local(true);
#endif
    local.throwit("VEKException");
}
