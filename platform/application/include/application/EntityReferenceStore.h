#pragma once
// EntityReferenceStore: the counted entity references of an in-memory list,
// in the order they were added.
//
//   EntityReferenceStore store;
//   store.push_back(reference);        // one more reference on its object
//   store.append(store);               // itself again: a counted copy of each
//   store.object(0);                   // the first one's object, not counted
//   EntityReference copy = store[1];   // a counted copy
//   // destruction (or clear) releases every entry once, first to last
//
// An entry owns one reference on its object, as an EntityReference's handle
// would, but holds only the object pointer and the three parts (20 bytes
// instead of a reference's 32). The first `inlineCapacity` entries live in
// the store itself, so a small list needs no memory of its own; the next
// ones go to chunks of 4, 8, 16, ... entries up to `chunkCapacity`, and of
// `chunkCapacity` from then on. So growing never moves an entry (appending a
// store to itself reads entries that stay put) and leaves at most one chunk
// partly unused.
//
// While the store is empty its inline room is spare: the owner may keep up
// to `spareBytes` bytes of its own there (a released list keeps its names
// there), and takes them out before it adds an entry, which overwrites them.
// Moving the store does not carry them.
//
// Not synchronised: one thread at a time. The objects' addReference,
// releaseReference and dispose must not throw (as for every handle).
#include "persistence/EntityReference.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace bpu::app {

class EntityReferenceStore {
public:
    static constexpr std::size_t inlineCapacity = 4;
    static constexpr std::size_t chunkCapacity = 4096;
    static constexpr std::size_t entryBytes = sizeof(VEK::VEKFrameworkObject*) + 12;
    static constexpr std::size_t spareBytes = entryBytes * inlineCapacity;

    EntityReferenceStore() noexcept = default;
    // Takes over other's entries (and their references); other ends empty.
    EntityReferenceStore(EntityReferenceStore&& other) noexcept;
    EntityReferenceStore(const EntityReferenceStore&) = delete;
    EntityReferenceStore& operator=(const EntityReferenceStore&) = delete;
    EntityReferenceStore& operator=(EntityReferenceStore&&) = delete;
    ~EntityReferenceStore();

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    // The i-th entry's object (null for an empty handle), not counted; i < size().
    VEK::VEKFrameworkObject* object(std::size_t i) const noexcept;
    // A counted copy of the i-th entry, i < size().
    VEK::PersistenceFW::CAEData::EntityReference operator[](std::size_t i) const;

    // Appends a counted copy. Strong guarantee: std::bad_alloc leaves the store as it was.
    void push_back(const VEK::PersistenceFW::CAEData::EntityReference& reference);
    // Appends a counted copy of each entry `other` holds now; `other` may be
    // this store. Each entry is appended with the strong guarantee.
    void append(const EntityReferenceStore& other);
    // Releases every entry, first to last, after the store was emptied, so a
    // release that comes back to the store finds it empty.
    void clear() noexcept;

    // The spare room, for the owner while the store is empty.
    unsigned char* spare() noexcept { return reinterpret_cast<unsigned char*>(inline_); }
    const unsigned char* spare() const noexcept { return reinterpret_cast<const unsigned char*>(inline_); }

private:
    // The object pointer as bytes: 4-aligned entries, packed without padding.
    struct Entry {
        unsigned char object[sizeof(VEK::VEKFrameworkObject*)];
        std::int32_t partA;
        std::int32_t partB;
        std::int32_t partC;
    };
    static_assert(sizeof(Entry) == entryBytes, "entries are packed");
    using Chunks = std::vector<std::unique_ptr<Entry[]>>;

    const Entry& entry(std::size_t i) const noexcept;
    // Room for entry `size_`, with a new chunk when it starts one.
    Entry& slotForNext();
    void add(const Entry& from) noexcept;
    static VEK::VEKFrameworkObject* objectOf(const Entry& entry) noexcept;
    static void releaseAll(Entry* entries, std::size_t count) noexcept;

    Entry inline_[inlineCapacity];
    std::size_t size_ = 0;
    std::unique_ptr<Chunks> chunks_; // made with the first chunk
};

} // namespace bpu::app
