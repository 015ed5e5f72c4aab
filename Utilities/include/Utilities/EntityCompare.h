#pragma once
/// \file
/// Strict less-than over entities: the adapter manager's order of their entity
/// references. Without the adapter-manager service every pair is equivalent and
/// no entity is asked for its reference.
#include "BasePluginUtilitiesExport.h"
#include "appfw/IEntityInterface.h"
#include "handle/VEKSmartPointer.h"
#include "persistence/EntityReference.h"

namespace zel::quill::plugin::baseplugin {

/// Orders typed pointers to entities for sorted containers, e.g.
/// `std::set<VEKSmartPointer<IEntityInterface>, EntityCompare>`.
class BASEPLUGINUTILITIES_API EntityCompare {
public:
    /// The functor holds no state: every object orders alike. The assignments
    /// are exported, out of line.
    ///@{
    EntityCompare() = default;
    EntityCompare(const EntityCompare&) = default;
    EntityCompare(EntityCompare&&) = default;
    EntityCompare& operator=(const EntityCompare&);
    EntityCompare& operator=(EntityCompare&&) noexcept;
    ///@}

    /// True when `a` orders before `b`: the adapter manager's comparison of
    /// their entity references (an empty pointer has the empty reference).
    /// False for every pair without the adapter-manager service. Framework
    /// exceptions of the entities or the adapter manager pass through.
    bool operator()(const VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface>& a,
                    const VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface>& b) const;

private:
    /// The entity's reference, or the empty reference for an empty pointer.
    VEK::PersistenceFW::CAEData::EntityReference getEntityReferenceSafe(
        const VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface>& entity) const;
};

} // namespace zel::quill::plugin::baseplugin
