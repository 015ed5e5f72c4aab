#pragma once
/// \file
/// The framework's system failure: an error number and a message.
#include "kernel/VEKException_22.h"

namespace VEK {

/// The framework's system failure, e.g. a failed strict cast (error number
/// 2010000000 plus the query's status).
class VEK_KERNEL_API VEKSystemException_22 : public VEKException_22 {
public:
    /// `onHeap`: whether throwit() may free the object (true only for heap objects).
    VEKSystemException_22(std::int32_t code, std::string message, bool onHeap);
    /// Copies code and message.
    VEKSystemException_22(const VEKSystemException_22& other) = default;
    /// Nothing beyond the base's.
    ~VEKSystemException_22() override;

    /// The type code "VEK.VEKSystemException".
    VEKTypeCode_22_9 getTypeCode() const override;
    /// Raises a copy of this object ("VEK.VEKSystemException").
    [[noreturn]] void throwit(const std::string& policy) override;
    /// A new heap copy, owned by the caller.
    VEKSystemException_22* clone() const override;
};

} // namespace VEK
