// Self-describing values and the kernel's recording marshaller.
#include "kernel/VEKAny_22_9.h"

#include "KernelInternals.h"
#include "bpu/kernel/KernelInspection.h"
#include "kernel/VEKMarshaller_22_9.h"

#include <memory>
#include <utility>
#include <vector>

namespace VEK {

VEKMarshaller_22_9::~VEKMarshaller_22_9() = default;

namespace {

using standin::MarshalToken;

// What a stream recorded. The type codes written are owned here, as the
// writer hands them over; tokens carry only their names.
struct Recording {
    std::vector<MarshalToken> tokens;
    std::vector<VEKTypeCode_22_9> typeCodes;
};

MarshalToken token(MarshalToken::Kind kind)
{
    MarshalToken t{};
    t.kind = kind;
    return t;
}

// The kernel's marshaller: keeps every write, in order, so that the payload
// installed into an Any can be read back.
class RecordingMarshaller final : public VEKMarshaller_22_9 {
public:
    void writeTypeCode(VEKTypeCode_22_9 typeCode) override
    {
        kernel::enterKernelCall(standin::KernelCall::writeTypeCode);
        MarshalToken t = token(MarshalToken::Kind::TypeCode);
        t.typeName = typeCode.name();
        recording_.tokens.push_back(std::move(t));
        recording_.typeCodes.push_back(std::move(typeCode));
    }
    void writeObjectReference(VEKFrameworkObject* object) override
    {
        kernel::enterKernelCall(standin::KernelCall::writeObjectReference);
        MarshalToken t = token(MarshalToken::Kind::ObjectReference);
        t.object = object;
        recording_.tokens.push_back(std::move(t));
    }
    void writeLength(std::uint32_t length) override
    {
        kernel::enterKernelCall(standin::KernelCall::writeLength);
        MarshalToken t = token(MarshalToken::Kind::Length);
        t.length = length;
        recording_.tokens.push_back(std::move(t));
    }
    void writeString(const std::string& text) override
    {
        kernel::enterKernelCall(standin::KernelCall::writeString);
        MarshalToken t = token(MarshalToken::Kind::String);
        t.text = text;
        recording_.tokens.push_back(std::move(t));
    }
    void writeAny(const VEKAny_22_9& any)
    {
        MarshalToken t = token(MarshalToken::Kind::Any);
        t.any = any;
        recording_.tokens.push_back(std::move(t));
    }

    const Recording& recording() const noexcept { return recording_; }
    // Hands the recording over and starts an empty one.
    Recording take() noexcept { return std::exchange(recording_, Recording{}); }

private:
    Recording recording_;
};

} // namespace

// Invariant: `kind` says which of `value` and `payload` is meaningful; `type`
// is empty only for an empty Any. The stream belongs to the Any, not to its
// value: copies and assignments leave it where it is.
struct VEKAny_22_9::Content {
    enum class Kind { Empty, Int, Payload };

    struct Value {
        Kind kind = Kind::Empty;
        VEKTypeCode_22_9 type;
        int integer = 0;
        Recording payload;
    } value;

    std::unique_ptr<RecordingMarshaller> stream;
};

// Both constructions allocate the content, and fail as an allocation does.
VEKAny_22_9::VEKAny_22_9() : content_((kernel::enterKernelCall(standin::KernelCall::anyConstruct), new Content)) {}

VEKAny_22_9::VEKAny_22_9(const VEKAny_22_9& other)
    : content_(
          (kernel::enterKernelCall(standin::KernelCall::anyConstruct), new Content{other.content_->value, nullptr}))
{
}

VEKAny_22_9& VEKAny_22_9::operator=(const VEKAny_22_9& other)
{
    if (this != &other) {
        Content::Value copy = other.content_->value;
        content_->value = std::move(copy);
    }
    return *this;
}

VEKAny_22_9::~VEKAny_22_9() { delete content_; }

VEKAny_22_9& VEKAny_22_9::operator<<=(const int& value)
{
    kernel::enterKernelCall(standin::KernelCall::anyAssignInt);
    Content::Value replacement;
    replacement.kind = Content::Kind::Int;
    replacement.type = kernel::kernelTypeCode("VEK.VEKInt32");
    replacement.integer = value;
    content_->value = std::move(replacement);
    return *this;
}

bool VEKAny_22_9::operator>>=(int& value) const
{
    if (content_->value.kind != Content::Kind::Int) return false;
    value = content_->value.integer;
    return true;
}

VEKMarshaller_22_9* VEKAny_22_9::initializeStream()
{
    kernel::enterKernelCall(standin::KernelCall::initializeStream);
    if (!content_->stream) content_->stream = std::make_unique<RecordingMarshaller>();
    return content_->stream.get();
}

void VEKAny_22_9::marshaller_insert(VEKMarshaller_22_9& stream) const
{
    kernel::enterKernelCall(standin::KernelCall::marshallerInsert);
    if (auto* recorder = dynamic_cast<RecordingMarshaller*>(&stream)) {
        recorder->writeAny(*this);
        return;
    }
    // A foreign stream learns only the type: the kernel has no encoding of
    // values for streams it does not own.
    stream.writeTypeCode(getTypeCode());
}

void VEKAny_22_9::setData(const VEKTypeCode_22_9& type, VEKMarshaller_22_9* stream)
{
    kernel::enterKernelCall(standin::KernelCall::setData);
    Content::Value replacement;
    replacement.kind = Content::Kind::Payload;
    replacement.type = type;
    if (auto* recorder = dynamic_cast<RecordingMarshaller*>(stream)) {
        // The Any's own stream is consumed, so that the next payload written
        // into it starts afresh; another Any's stream is only read.
        replacement.payload = recorder == content_->stream.get() ? recorder->take() : recorder->recording();
    }
    content_->value = std::move(replacement);
}

VEKTypeCode_22_9 VEKAny_22_9::getTypeCode() const { return content_->value.type; }

std::vector<standin::MarshalToken> standin::recordedStream(const VEKAny_22_9& any)
{
    const VEKAny_22_9::Content* content = any.content();
    if (content->value.kind != VEKAny_22_9::Content::Kind::Payload) return {};
    return content->value.payload.tokens;
}

} // namespace VEK
