// Results and their counted, shared data.
#include "kernel/VEKResult_22_9.h"

#include "bpu/kernel/KernelInspection.h"

#include <atomic>
#include <cassert>

namespace VEK {

// Shared result data. Its only state is the count: it is deleted when the
// last result referring to it lets go.
class VEKResultData {
public:
    VEKResultData() noexcept;
    ~VEKResultData();
    VEKResultData(const VEKResultData&) = delete;
    VEKResultData& operator=(const VEKResultData&) = delete;

    std::atomic<long> references{1};
};

namespace {
// Constant-initialised and trivially destructible: usable from any static
// destructor of any library, whatever the order of teardown.
std::atomic<long> liveResultData_{0};
} // namespace

VEKResultData::VEKResultData() noexcept { liveResultData_.fetch_add(1, std::memory_order_relaxed); }
VEKResultData::~VEKResultData() { liveResultData_.fetch_sub(1, std::memory_order_relaxed); }

VEKResult_22_9::VEKResult_22_9(const VEKResult_22_9& other) noexcept : code_(other.code_), data_(other.data_)
{
    if (data_ != nullptr) addDataReference();
}

VEKResult_22_9& VEKResult_22_9::operator=(const VEKResult_22_9& other) noexcept
{
    if (this == &other) return *this;
    code_ = other.code_;
    if (data_ != other.data_) {
        if (data_ != nullptr) releaseDataReference();
        data_ = other.data_;
        if (data_ != nullptr) addDataReference();
    }
    return *this;
}

VEKResult_22_9::~VEKResult_22_9()
{
    if (data_ != nullptr) releaseDataReference();
}

bool VEKResult_22_9::isOk() const noexcept { return code_ == 0; }

void VEKResult_22_9::addDataReference() noexcept
{
    assert(data_ != nullptr && "No result data to reference.");
    data_->references.fetch_add(1, std::memory_order_relaxed);
}

void VEKResult_22_9::releaseDataReference() noexcept
{
    assert(data_ != nullptr && "No result data to release.");
    const long before = data_->references.fetch_sub(1, std::memory_order_acq_rel);
    assert(before > 0 && "Result data reference count is already zero.");
    if (before == 1) delete data_;
    data_ = nullptr;
}

namespace standin {

VEKResult_22_9 makeResultWithData(std::int32_t code) { return VEKResult_22_9(code, new VEKResultData); }

long resultDataReferences(const VEKResult_22_9& result)
{
    return result.data() == nullptr ? 0 : result.data()->references.load(std::memory_order_relaxed);
}

long liveResultData() { return liveResultData_.load(std::memory_order_relaxed); }

} // namespace standin
} // namespace VEK
