#pragma once
/// \file
/// Result of a framework call: a 32-bit code plus an optional counted reference
/// to shared result data. Copies share the data; the last one drops it.
#include "kernel/VEKKernelExport.h"

#include <cstdint>

namespace VEK {

class VEKResultData; ///< The kernel's shared result data; counted.

/// The result of a framework call (see the file's notes).
class VEK_KERNEL_API VEKResult_22_9 {
public:
    /// Success (code 0), no data.
    VEKResult_22_9() noexcept = default;
    /// The code, no data.
    explicit VEKResult_22_9(std::int32_t code) noexcept : code_(code) {}
    /// Adopts one reference on `data` (may be null).
    VEKResult_22_9(std::int32_t code, VEKResultData* data) noexcept : code_(code), data_(data) {}
    /// The same code; one more reference on the same data.
    VEKResult_22_9(const VEKResult_22_9& other) noexcept;
    /// Copies the code first; swaps the data references only when they differ,
    /// so self-assignment keeps its reference.
    VEKResult_22_9& operator=(const VEKResult_22_9& other) noexcept;
    /// Drops its data reference, if any.
    ~VEKResult_22_9();

    /// True for success (code 0).
    bool isOk() const noexcept;
    /// The code: 0 for success.
    std::int32_t code() const noexcept { return code_; }
    /// The shared data, or null.
    VEKResultData* data() const noexcept { return data_; }

    /// Takes one more reference on the data, which must be there (asserted).
    void addDataReference() noexcept;
    /// Drops the result's reference on its data, which must be there
    /// (asserted); the last reference frees the data. The result ends without data.
    void releaseDataReference() noexcept;

private:
    std::int32_t code_ = 0;
    VEKResultData* data_ = nullptr;
};

} // namespace VEK
