#pragma once
// An entity-reference list of the selection manager: keeps copies of the
// references added, in order (each copy counts on its entity). Dispose drops
// the copies: a released list is empty.
//
// addEntityReferences(list, second) appends the references of `list` when it is
// an in-memory list; a foreign list adds nothing. `second` is only looked at
// for being empty or not.
#include "bpu/application/EntityReferenceStore.h"
#include "bpu/application/FrameworkObject.h"
#include "persistence/IEntityReferenceConstListInterface.h"
#include "persistence/IEntityReferenceListInterface.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bpu::app {

class EntityReferenceList : public FrameworkObject<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface,
                                                   VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface> {
public:
    explicit EntityReferenceList(std::string_view name);

    // The counted copies (empty once the list was disposed).
    const EntityReferenceStore& references() const noexcept { return references_; }
    // The names of the references held, in order.
    std::vector<std::string> names() const;
    std::size_t nonEmptySecondArguments() const noexcept { return nonEmptySeconds_; }

    // IEntityReferenceListInterface
    void addEntityReference(const VEK::PersistenceFW::CAEData::EntityReference& reference) override;
    void addEntityReferences(
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& references,
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& second) override;
    // IEntityReferenceConstListInterface
    std::int64_t getCount() override;

    void dropCountedState() override { references_.clear(); }

private:
    EntityReferenceStore references_;
    std::size_t nonEmptySeconds_ = 0;
};

} // namespace bpu::app
