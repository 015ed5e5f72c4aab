// Members of the exception family and its one instantiation per class.
#include "exceptions/FrameworkExceptions.h"

#include <memory>

namespace VEK {

template <class Self, class Detail>
VEKException_22* FrameworkUserException<Self, Detail>::newInstance()
{
    return new Self(true);
}

template <class Self, class Detail>
FrameworkUserException<Self, Detail>::FrameworkUserException(bool onHeap) : VEKUserException_22(onHeap)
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
VEKTypeCode_22_9 FrameworkUserException<Self, Detail>::getTypeCode() const
{
    return getCachedTypeCode_22_9(Self::dottedName(), false);
}

template <class Self, class Detail>
void FrameworkUserException<Self, Detail>::throwit(const std::string& policy)
{
    // The policy's verdict does not change what happens: the exception is
    // raised in every case.
    static_cast<void>(applyErrorPolicy(policy));
    if (isHeapObject()) {
        // The framework handed this object over; free it before raising so
        // that the handler's copy is the only one left.
        Self local(self());
        delete this;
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
    VEKUserException_22::copyData(other);
    // Copying from itself leaves the detail as it is (a TypeCodeException's
    // string in particular); the other detail types would survive it anyway.
    if (&other != this) detail_ = static_cast<const Self&>(other).detail_;
}

template class FrameworkUserException<Util::SystemUtils::FileNoAccessException, icu::UnicodeString>;
template class FrameworkUserException<Util::SystemUtils::IncompatiblePathsException, icu::UnicodeString>;
template class FrameworkUserException<Services::TypeRegistry::TypeRegistryException, VEKResult_22_9>;
template class FrameworkUserException<Framework::Reflection::TypeCodeException, std::string>;
template class FrameworkUserException<EOM::DependencyManagerException, std::int32_t>;
template class FrameworkUserException<EOM::EOMException, std::int32_t>;
template class FrameworkUserException<zel::quill::appfw::UndoRedoFWException, VEKResult_22_9>;

} // namespace VEK
