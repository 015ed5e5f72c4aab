#pragma once
// The selection-manager service: createEntityReferenceList makes a new, empty
// EntityReferenceList (a transient object of its arena) on every call.
// Lists are named "list1", "list2", ... in order (short names: a large model
// has millions). Configurable to give an empty pointer, or lists that withhold
// IEntityReferenceConstListInterface.
#include "bpu/application/EntityReferenceList.h"
#include "bpu/application/FrameworkObject.h"
#include "appfw/ISelectionManagerInterface.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace bpu::app {

class Arena;

class SelectionManager : public FrameworkObject<zel::quill::appfw::ISelectionManagerInterface> {
public:
    SelectionManager(std::string_view name, Arena& arena);

    void setYieldsList(bool yields) noexcept { yieldsList_ = yields; }
    void setListsAnswerConstInterface(bool answer) noexcept { constInterface_ = answer; }

    // The lists made, in order. Valid until the arena reclaims them; read it
    // once the callers are done.
    const std::vector<EntityReferenceList*>& lists() const noexcept { return lists_; }
    std::size_t listsCreated() const;
    // Forgets the lists made (they stay the arena's).
    void forgetLists() noexcept;

    VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface> createEntityReferenceList()
        override;

private:
    Arena& arena_;
    mutable std::mutex mutex_; // guards lists_: lists are made on any thread
    std::vector<EntityReferenceList*> lists_;
    bool yieldsList_ = true;
    bool constInterface_ = true;
};

} // namespace bpu::app
