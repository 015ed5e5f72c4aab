#pragma once
// counted<I>(object): a typed pointer that owns one new reference on the
// interface subobject `object`, made without a query. The base handle's attach
// is called non-virtually, so no cast (and no cast failure) is involved.
//
//   VEKSmartPointer<IEntityInterface> entity = counted<IEntityInterface>(&node);  // +1
//   VEKSmartPointer<IEntityInterface> none = counted<IEntityInterface>(nullptr);  // empty
#include "handle/VEKSmartPointer.h"

namespace bpu::app {

template <class I>
VEK::VEKSmartPointer<I> counted(I* object)
{
    VEK::VEKSmartPointer<I> pointer;
    pointer.VEK::VEKIService::attach(static_cast<VEK::VEKFrameworkObject*>(object), false);
    return pointer;
}

} // namespace bpu::app
