#pragma once
// Marshalling stream: writes append in call order.
#include "kernel/VEKFrameworkObject.h"
#include "kernel/VEKKernelExport.h"
#include "kernel/VEKTypeCode_22_9.h"

#include <cstdint>
#include <string>

namespace VEK {

class VEK_KERNEL_API VEKMarshaller_22_9 {
public:
    virtual ~VEKMarshaller_22_9();
    // The callee owns the copy it is given.
    virtual void writeTypeCode(VEKTypeCode_22_9 typeCode) = 0;
    // Raw interface pointer, possibly null; no reference is taken.
    virtual void writeObjectReference(VEKFrameworkObject* object) = 0;
    virtual void writeLength(std::uint32_t length) = 0;
    virtual void writeString(const std::string& text) = 0;
};

} // namespace VEK
