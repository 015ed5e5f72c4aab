#pragma once
// counted<I>(object): a typed pointer that owns one new reference on the
// interface subobject `object`, made without a query. The base handle's attach
// is called non-virtually, so no cast (and no cast failure) is involved.
//
//   VEKSmartPointer<IEntityInterface> entity = counted<IEntityInterface>(&node);  // +1
//   VEKSmartPointer<IEntityInterface> none = counted<IEntityInterface>(nullptr);  // empty
//
// countedSequence(objects): the framework sequence of counted(object) for each
// of `objects`, in order; what the in-memory objects return for the
// framework's "all my ..." operations.
#include "handle/VEKSmartPointer.h"
#include "sequence/FrameworkSequence.h"

#include <type_traits>

namespace bpu::app {

template <class I>
VEK::VEKSmartPointer<I> counted(I* object)
{
    VEK::VEKSmartPointer<I> pointer;
    pointer.VEK::VEKIService::attach(static_cast<VEK::VEKFrameworkObject*>(object), false);
    return pointer;
}

template <class Objects, class I = std::remove_pointer_t<typename Objects::value_type>>
VEK::FrameworkSequence<VEK::VEKSmartPointer<I>> countedSequence(const Objects& objects)
{
    VEK::FrameworkSequence<VEK::VEKSmartPointer<I>> sequence;
    for (I* object : objects) sequence.push_back(counted(object));
    return sequence;
}

} // namespace bpu::app
