#pragma once
// The framework's system failure: an error number and a message.
#include "kernel/VEKException_22.h"

namespace VEK {

class VEK_KERNEL_API VEKSystemException_22 : public VEKException_22 {
public:
    VEKSystemException_22(std::int32_t code, std::string message, bool onHeap);
    VEKSystemException_22(const VEKSystemException_22& other) = default;
    ~VEKSystemException_22() override;

    VEKTypeCode_22_9 getTypeCode() const override;
    // Raises a copy of this object ("VEK.VEKSystemException").
    [[noreturn]] void throwit(const std::string& policy) override;
    VEKSystemException_22* clone() const override;
};

} // namespace VEK
