#pragma once
// Result of a framework call: a 32-bit code plus an optional counted reference
// to shared result data. Copies share the data; the last one drops it.
#include "kernel/VEKKernelExport.h"

#include <cstdint>

namespace VEK {

class VEKResultData; // the kernel's; counted

class VEK_KERNEL_API VEKResult_22_9 {
public:
    VEKResult_22_9() noexcept = default;
    explicit VEKResult_22_9(std::int32_t code) noexcept : code_(code) {}
    // Adopts one reference on `data` (may be null).
    VEKResult_22_9(std::int32_t code, VEKResultData* data) noexcept : code_(code), data_(data) {}
    VEKResult_22_9(const VEKResult_22_9& other) noexcept;
    // Copies the code first; swaps the data references only when they differ,
    // so self-assignment keeps its reference.
    VEKResult_22_9& operator=(const VEKResult_22_9& other) noexcept;
    ~VEKResult_22_9();

    // True for success (code 0).
    bool isOk() const noexcept;
    std::int32_t code() const noexcept { return code_; }
    VEKResultData* data() const noexcept { return data_; }

    void addDataReference() noexcept;
    void releaseDataReference() noexcept;

private:
    std::int32_t code_ = 0;
    VEKResultData* data_ = nullptr;
};

} // namespace VEK
