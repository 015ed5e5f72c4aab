#pragma once
/// \file
/// Counted handle on a type description of the kernel's type registry. The same
/// dotted name or 128-bit identifier yields the same description for the whole
/// process. Copies take a reference; destruction and release() drop it.
#include "kernel/VEKKernelExport.h"

#include <cstdint>
#include <string>

namespace VEK {

class VEKTypeDescription; ///< The kernel's type description; counted.

/// A counted handle on a type description (see the file's notes).
class VEK_KERNEL_API VEKTypeCode_22_9 {
public:
    /// Empty.
    VEKTypeCode_22_9() noexcept = default;
    /// Adopts one reference on `description` (may be null).
    explicit VEKTypeCode_22_9(VEKTypeDescription* description) noexcept : description_(description) {}
    /// A copy takes one more reference; a move takes the other's over and
    /// leaves it empty.
    ///@{
    VEKTypeCode_22_9(const VEKTypeCode_22_9& other) noexcept;
    VEKTypeCode_22_9(VEKTypeCode_22_9&& other) noexcept;
    VEKTypeCode_22_9& operator=(const VEKTypeCode_22_9& other) noexcept;
    VEKTypeCode_22_9& operator=(VEKTypeCode_22_9&& other) noexcept;
    ///@}
    /// Drops the reference, as release() does.
    ~VEKTypeCode_22_9();

    /// Drops the reference and leaves the handle empty.
    void release() noexcept;

    /// True for a handle without a description.
    bool isEmpty() const noexcept { return description_ == nullptr; }
    /// The dotted type name; empty for an empty handle.
    std::string name() const;
    /// The description held, or null; no count changes.
    VEKTypeDescription* description() const noexcept { return description_; }

    /// Type codes are equal when they hold the same description.
    ///@{
    friend bool operator==(const VEKTypeCode_22_9& a, const VEKTypeCode_22_9& b) noexcept
    {
        return a.description_ == b.description_;
    }
    friend bool operator!=(const VEKTypeCode_22_9& a, const VEKTypeCode_22_9& b) noexcept { return !(a == b); }
    ///@}

private:
    VEKTypeDescription* description_ = nullptr;
};

/// The type code registered under a dotted type name. An unknown name raises a
/// VEKSystemException_22.
VEK_KERNEL_API VEKTypeCode_22_9 getCachedTypeCode_22_9(const std::string& name, bool create);

/// Fills `cache` with the type code of the 128-bit identifier (first half, then
/// second half). An unknown identifier raises a VEKSystemException_22.
VEK_KERNEL_API void getCachedTypeCodeInit_22_9(std::uint64_t first, std::uint64_t second, VEKTypeCode_22_9& cache);

} // namespace VEK
