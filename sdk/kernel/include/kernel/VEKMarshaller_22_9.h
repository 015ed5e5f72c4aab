#pragma once
/// \file
/// Marshalling stream: writes append in call order.
#include "kernel/VEKFrameworkObject.h"
#include "kernel/VEKKernelExport.h"
#include "kernel/VEKTypeCode_22_9.h"

#include <cstdint>
#include <string>

namespace VEK {

/// A marshalling stream of the kernel; every write appends one token.
class VEK_KERNEL_API VEKMarshaller_22_9 {
public:
    /// Streams belong to the Any that made them (VEKAny_22_9::initializeStream()).
    virtual ~VEKMarshaller_22_9();
    /// The callee owns the copy it is given.
    virtual void writeTypeCode(VEKTypeCode_22_9 typeCode) = 0;
    /// Raw interface pointer, possibly null; no reference is taken.
    virtual void writeObjectReference(VEKFrameworkObject* object) = 0;
    /// An element count, ahead of the elements.
    virtual void writeLength(std::uint32_t length) = 0;
    /// A string, copied into the stream.
    virtual void writeString(const std::string& text) = 0;
};

} // namespace VEK
