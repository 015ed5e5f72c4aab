// Members of the exception family and its one instantiation per class.
#include "exceptions/FrameworkExceptions.h"

#include <cassert>
#include <memory>
#include <typeinfo>

namespace VEK {

template <class Self, class Detail>
VEKException_22* FrameworkUserException<Self, Detail>::newInstance()
{
    return new Self(HeapObject());
}

template <class Self, class Detail>
FrameworkUserException<Self, Detail>::FrameworkUserException() : VEKUserException_22(false)
{
}

template <class Self, class Detail>
FrameworkUserException<Self, Detail>::FrameworkUserException(HeapObject) : VEKUserException_22(true)
{
}

template <class Self, class Detail>
FrameworkUserException<Self, Detail>::FrameworkUserException(const FrameworkUserException& other)
    : VEKUserException_22(other), detail_(other.detail_)
{
}

template <class Self, class Detail>
FrameworkUserException<Self, Detail>::~FrameworkUserException() = default;

template <class Self, class Detail>
const Detail& FrameworkUserException<Self, Detail>::detail() const noexcept
{
    return detail_;
}

template <class Self, class Detail>
Detail& FrameworkUserException<Self, Detail>::detail() noexcept
{
    return detail_;
}

template <class Self, class Detail>
Self& FrameworkUserException<Self, Detail>::self() noexcept
{
    return static_cast<Self&>(*this);
}

template <class Self, class Detail>
const Self& FrameworkUserException<Self, Detail>::self() const noexcept
{
    return static_cast<const Self&>(*this);
}

template <class Self, class Detail>
VEKTypeCode_22_9 FrameworkUserException<Self, Detail>::getTypeCode() const
{
    return getCachedTypeCode_22_9(Self::dottedName(), false);
}

template <class Self, class Detail>
void FrameworkUserException<Self, Detail>::throwit(const std::string& policy)
{
    // The framework handed a creator's object over: it is freed before the
    // exception leaves, so that the handler's copy is the only one left, and
    // also when the policy or the copy raises instead.
    std::unique_ptr<Self> handedOver(isHeapObject() ? &self() : nullptr);
    // The policy's verdict does not change what happens: the exception is
    // raised in every case.
    static_cast<void>(applyErrorPolicy(policy));
    if (handedOver) {
        Self local(*handedOver);
        handedOver.reset();
        local.setThrow();
        throw local;
    }
    setThrow();
    throw self();
}

template <class Self, class Detail>
VEKUserException_22* FrameworkUserException<Self, Detail>::clone() const
{
    std::unique_ptr<Self> copy(new Self(self()));
    copy->copyData(*this);
    return copy.release();
}

template <class Self, class Detail>
void FrameworkUserException<Self, Detail>::copyData(const VEKException_22& other)
{
    // The framework pairs objects of one class; Self is final, so a Self is
    // exactly what typeid names.
    assert(typeid(other) == typeid(Self) && "copyData needs an object of the same class");
    VEKUserException_22::copyData(other);
    // Copying from itself leaves the detail as it is (a TypeCodeException's
    // string in particular); the other detail types would survive it anyway.
    if (&other != this) detail_ = static_cast<const Self&>(other).detail_;
}

} // namespace VEK

// The one instantiation of each class of the table.
#define FRAMEWORK_EXCEPTION(ns, Class, Detail, dotted) template class VEK::FrameworkUserException<ns::Class, Detail>;
#include "exceptions/FrameworkExceptions.def"
