#pragma once
/// \file
/// Self-describing value: a type code and a value of that type. A payload is
/// written into the stream from initializeStream() and installed by setData().
#include "kernel/VEKKernelExport.h"
#include "kernel/VEKMarshaller_22_9.h"
#include "kernel/VEKTypeCode_22_9.h"

namespace VEK {

/// A self-describing value (see the file's notes); a value type, copied whole.
class VEK_KERNEL_API VEKAny_22_9 {
public:
    /// Empty: no type, no value.
    VEKAny_22_9();
    /// Copies the content (type and value).
    ///@{
    VEKAny_22_9(const VEKAny_22_9& other);
    VEKAny_22_9& operator=(const VEKAny_22_9& other);
    ///@}
    /// Drops the content.
    ~VEKAny_22_9();

    /// Replaces the content by the 32-bit integer (type "VEK.VEKInt32").
    VEKAny_22_9& operator<<=(const int& value);
    /// Reads an integer content; false when the Any holds something else.
    bool operator>>=(int& value) const;

    /// The Any's own stream, created on first call; never null.
    VEKMarshaller_22_9* initializeStream();
    /// Appends this Any (its type and value) to `stream`.
    void marshaller_insert(VEKMarshaller_22_9& stream) const;
    /// The Any now holds what `stream` recorded, typed as `type`.
    void setData(const VEKTypeCode_22_9& type, VEKMarshaller_22_9* stream);

    /// The type of the content; empty for an empty Any.
    VEKTypeCode_22_9 getTypeCode() const;

    struct Content; ///< The kernel's representation of the content.

    /// The kernel's representation, for the kernel's own readers.
    const Content* content() const noexcept { return content_; }

private:
    Content* content_;
};

} // namespace VEK
