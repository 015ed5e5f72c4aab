#pragma once
// An entity-reference list of the selection manager: keeps copies of the
// references added, in order (each copy counts on its entity). Dispose keeps
// only the copies' entity names, so what was added stays readable after the
// list was released.
//
// addEntityReferences(list, second) appends the references of `list` when it is
// an in-memory list; a foreign list adds nothing. `second` is only looked at for being empty or not.
#include "application/EntityReferenceStore.h"
#include "application/FrameworkObject.h"
#include "application/ReferenceRecord.h"
#include "persistence/IEntityReferenceConstListInterface.h"
#include "persistence/IEntityReferenceListInterface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bpu::app {

class EntityReferenceList : public FrameworkObject<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface,
                                                   VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface> {
public:
    explicit EntityReferenceList(std::string name);

    // The counted copies (empty once the list was disposed).
    const EntityReferenceStore& references() const noexcept { return references_; }
    // The names of every reference added, in order; kept after dispose. (The
    // names a released list let go come first: appending a released list
    // after references of one's own is the one case that changes the order.)
    std::vector<std::string> names() const;
    std::size_t nonEmptySecondArguments() const noexcept { return spill_ ? spill_->nonEmptySeconds : 0; }

    // IEntityReferenceListInterface
    void addEntityReference(const VEK::PersistenceFW::CAEData::EntityReference& reference) override;
    void addEntityReferences(
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& references,
        const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& second) override;
    // IEntityReferenceConstListInterface
    std::int64_t getCount() override;

    void dropCountedState() override;

private:
    // What few lists need, made on first use: a run makes one list per
    // mapping key, and almost none of them is appended to or read after it
    // was released.
    struct Spill {
        // The names of the copies dispose let go, first in order, in pages
        // that are never moved or grown once made: a released list of
        // millions leaves its names without a copy of them.
        std::vector<std::string> pages;
        std::size_t droppedCount = 0;
        std::size_t nonEmptySeconds = 0;
    };
    Spill& spill();

    // Names of copies dispose let go are kept as text, each name after its
    // length (7 bits a byte, low first, the high bit on all but the last).
    // A few names fit the spare room of the emptied store; more, or names of
    // a list that holds copies again, are in the spill's pages.
    // Invariant: inlineDropped_ != 0 only while references_ is empty, and then
    // the spill holds no names.
    std::size_t droppedCount() const noexcept;
    // The dropped names as one text (a copy).
    std::string droppedText() const;
    // Appends `names` (whole names of that text), `count` of them.
    void keepDropped(std::string_view names, std::size_t count);
    // The same, into the spill's pages: all of them, or none when memory is out.
    void keepInPages(std::string_view names, std::size_t count);
    // Moves names kept in the store's spare room to the spill, before a copy is added.
    void vacate();

    EntityReferenceStore references_;
    std::unique_ptr<Spill> spill_;
    std::uint16_t inlineDropped_ = 0;      // names in the store's spare room
    std::uint16_t inlineDroppedBytes_ = 0; // their text's length
};

} // namespace bpu::app
