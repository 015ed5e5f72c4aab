#pragma once
// Base of the typed user exceptions that the framework creates by name.
#include "kernel/VEKException_22.h"

namespace VEK {

class VEK_KERNEL_API VEKUserException_22 : public VEKException_22 {
public:
    explicit VEKUserException_22(bool onHeap);
    VEKUserException_22(const VEKUserException_22& other) = default;
    ~VEKUserException_22() override;

    VEKTypeCode_22_9 getTypeCode() const override;
    [[noreturn]] void throwit(const std::string& policy) override;
    VEKUserException_22* clone() const override;

protected:
    void copyData(const VEKException_22& other) override;
};

} // namespace VEK
