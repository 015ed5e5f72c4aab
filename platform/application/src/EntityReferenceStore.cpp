#include "bpu/application/EntityReferenceStore.h"

#include <algorithm>
#include <utility>

namespace bpu::app {

void EntityReferenceStore::releaseAll(const Entries& entries) noexcept
{
    for (const Entry& entry : entries) {
        if (!entry.object) continue;
        const VEK::VEKPendingObjectHandle pending = entry.object->releaseReference();
        if (pending.object) pending.object->dispose();
    }
}

VEK::PersistenceFW::CAEData::EntityReference EntityReferenceStore::operator[](std::size_t i) const
{
    const Entry& held = entries_[i];
    VEK::PersistenceFW::CAEData::EntityReference copy;
    // The copy takes a count of its own, so it stays valid after this store is cleared.
    copy.handle.attach(held.object, false);
    copy.partA = held.partA;
    copy.partB = held.partB;
    copy.partC = held.partC;
    return copy;
}

void EntityReferenceStore::push_back(const VEK::PersistenceFW::CAEData::EntityReference& reference)
{
    const Entry entry{reference.handle.heldObject(), reference.partA, reference.partB, reference.partC};
    // Stored before it is counted: if growing throws, no count is left behind.
    entries_.push_back(entry);
    if (entry.object) entry.object->addReference();
}

void EntityReferenceStore::append(const EntityReferenceStore& other)
{
    // Room first: from then on nothing fails, and `other` (this store, maybe)
    // does not move while it is read.
    const std::size_t count = other.entries_.size();
    const std::size_t wanted = entries_.size() + count;
    // With 7 entries, a capacity of 8 and 2 to add, 9 exceeds 8 and room for 16 is made.
    if (wanted > entries_.capacity()) entries_.reserve(std::max(wanted, 2 * entries_.capacity()));
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = other.entries_[i];
        entries_.push_back(entry);
        if (entry.object) entry.object->addReference();
    }
}

void EntityReferenceStore::clear() noexcept
{
    // Emptied before releasing, since disposing an object may lead back to this store.
    const Entries dropped = std::exchange(entries_, {});
    releaseAll(dropped);
}

} // namespace bpu::app
