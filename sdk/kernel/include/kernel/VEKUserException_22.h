#pragma once
/// \file
/// Base of the typed user exceptions that the framework creates by name.
#include "kernel/VEKException_22.h"

namespace VEK {

/// The base of the framework's typed user exceptions, made by their dotted
/// type names through the registered creators.
class VEK_KERNEL_API VEKUserException_22 : public VEKException_22 {
public:
    /// Code 0, no message; `onHeap`: whether a creator made the object.
    explicit VEKUserException_22(bool onHeap);
    /// Copies code and message.
    VEKUserException_22(const VEKUserException_22& other) = default;
    /// Nothing beyond the base's.
    ~VEKUserException_22() override;

    /// The type code "VEK.VEKUserException"; derived classes give their own.
    VEKTypeCode_22_9 getTypeCode() const override;
    /// Applies the error policy, then raises a copy of this object.
    [[noreturn]] void throwit(const std::string& policy) override;
    /// A new heap copy, owned by the caller.
    VEKUserException_22* clone() const override;

protected:
    /// Copies the base's data.
    void copyData(const VEKException_22& other) override;
};

} // namespace VEK
