#pragma once
// Whether an object-model instance carries dress-up content: a part
// ("Part::Part") with a concentrated or a computational representation below
// it, reached through nested assemblies. Internal to the library.
//
// Class names decide by exact UTF-16 equality (case-sensitive, untrimmed).
// Nothing is cached: each call walks the tree afresh, and the first match ends
// the walk. Every sequence and pointer fetched is released before return, also
// when an exception leaves.
#include "appfw/IEntityInterface.h"
#include "eom/IEOMInstanceInterface.h"
#include "handle/VEKSmartPointer.h"

namespace zel::quill::plugin::baseplugin::detail {

// The entry, for a non-empty instance. An instance with sub-instances is judged
// by its subtree alone; a leaf qualifies only when it is an assembly whose
// top-level entity (findTopLevelEntity) has a qualifying subtree.
bool hasDressUpContent(const VEK::VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>& instance);

// Depth-first, pre-order search of the sub-instances of a non-empty instance,
// descending only into assemblies.
bool subtreeHasDressUpContent(const VEK::VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>& instance);

// The nearest ancestor-or-self of a non-empty entity whose parent is a root
// assembly, holding its own reference; empty when the top is reached first.
VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> findTopLevelEntity(
    const VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface>& entity);

} // namespace zel::quill::plugin::baseplugin::detail
