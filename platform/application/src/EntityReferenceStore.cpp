#include "application/EntityReferenceStore.h"

#include <algorithm>
#include <cstring>

namespace bpu::app {
namespace {

// Chunks 0 .. geometricChunks - 1 double from inlineCapacity entries; chunk
// k starts at entry inlineCapacity << k, so chunk geometricChunks, the first
// of chunkCapacity entries, starts at chunkCapacity.
constexpr std::size_t geometricChunks = 10;
static_assert((EntityReferenceStore::inlineCapacity << geometricChunks) == EntityReferenceStore::chunkCapacity,
              "chunks double from the inline capacity up to the chunk capacity");

constexpr std::size_t capacityOf(std::size_t chunk) noexcept
{
    return chunk < geometricChunks ? EntityReferenceStore::inlineCapacity << chunk
                                   : EntityReferenceStore::chunkCapacity;
}

struct Place {
    std::size_t chunk;
    std::size_t offset;
};

// Where entry i lives, i >= inlineCapacity.
Place placeOf(std::size_t i) noexcept
{
    constexpr std::size_t full = EntityReferenceStore::chunkCapacity;
    if (i >= full) return {geometricChunks - 1 + i / full, i % full};
    std::size_t chunk = 0;
    while ((EntityReferenceStore::inlineCapacity << (chunk + 1)) <= i) ++chunk;
    return {chunk, i - (EntityReferenceStore::inlineCapacity << chunk)};
}

} // namespace

EntityReferenceStore::EntityReferenceStore(EntityReferenceStore&& other) noexcept
    : size_(other.size_), chunks_(std::move(other.chunks_))
{
    std::copy_n(other.inline_, std::min(size_, inlineCapacity), inline_);
    other.size_ = 0;
}

EntityReferenceStore::~EntityReferenceStore()
{
    std::size_t left = size_;
    const std::size_t here = std::min(left, inlineCapacity);
    releaseAll(inline_, here);
    left -= here;
    if (!chunks_) return;
    for (std::size_t chunk = 0; chunk < chunks_->size() && left != 0; ++chunk) {
        const std::size_t used = std::min(left, capacityOf(chunk));
        releaseAll((*chunks_)[chunk].get(), used);
        left -= used;
    }
}

VEK::VEKFrameworkObject* EntityReferenceStore::objectOf(const Entry& entry) noexcept
{
    VEK::VEKFrameworkObject* object = nullptr;
    std::memcpy(&object, entry.object, sizeof object);
    return object;
}

void EntityReferenceStore::releaseAll(Entry* entries, std::size_t count) noexcept
{
    for (std::size_t i = 0; i < count; ++i) {
        VEK::VEKFrameworkObject* object = objectOf(entries[i]);
        if (!object) continue;
        const VEK::VEKPendingObjectHandle pending = object->releaseReference();
        if (pending.object) pending.object->dispose();
    }
}

const EntityReferenceStore::Entry& EntityReferenceStore::entry(std::size_t i) const noexcept
{
    if (i < inlineCapacity) return inline_[i];
    const Place place = placeOf(i);
    return (*chunks_)[place.chunk][place.offset];
}

VEK::VEKFrameworkObject* EntityReferenceStore::object(std::size_t i) const noexcept { return objectOf(entry(i)); }

VEK::PersistenceFW::CAEData::EntityReference EntityReferenceStore::operator[](std::size_t i) const
{
    const Entry& held = entry(i);
    VEK::PersistenceFW::CAEData::EntityReference copy;
    copy.handle.attach(objectOf(held), false);
    copy.partA = held.partA;
    copy.partB = held.partB;
    copy.partC = held.partC;
    return copy;
}

EntityReferenceStore::Entry& EntityReferenceStore::slotForNext()
{
    if (size_ < inlineCapacity) return inline_[size_];
    const Place place = placeOf(size_);
    if (!chunks_) chunks_ = std::make_unique<Chunks>();
    if (chunks_->size() == place.chunk) {
        // Made before it is listed: should listing fail, the chunk is freed.
        std::unique_ptr<Entry[]> chunk(new Entry[capacityOf(place.chunk)]);
        chunks_->push_back(std::move(chunk));
    }
    return (*chunks_)[place.chunk][place.offset];
}

void EntityReferenceStore::add(const Entry& from) noexcept
{
    // Only after the slot exists: from here on nothing can fail.
    if (VEK::VEKFrameworkObject* object = objectOf(from)) object->addReference();
    ++size_;
}

void EntityReferenceStore::push_back(const VEK::PersistenceFW::CAEData::EntityReference& reference)
{
    Entry& slot = slotForNext();
    VEK::VEKFrameworkObject* const object = reference.handle.heldObject();
    std::memcpy(slot.object, &object, sizeof object);
    slot.partA = reference.partA;
    slot.partB = reference.partB;
    slot.partC = reference.partC;
    add(slot);
}

void EntityReferenceStore::append(const EntityReferenceStore& other)
{
    // Entries never move, so reading `other` while this store grows is safe
    // even when both are the same; the count is taken before the first append.
    const std::size_t count = other.size_;
    for (std::size_t i = 0; i < count; ++i) {
        const Entry from = other.entry(i);
        Entry& slot = slotForNext();
        slot = from;
        add(slot);
    }
}

void EntityReferenceStore::clear() noexcept { const EntityReferenceStore dropped(std::move(*this)); }

} // namespace bpu::app
