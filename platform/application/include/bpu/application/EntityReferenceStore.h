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
// would, but holds only the object pointer and the three parts: 24 bytes
// where a reference takes 32, and a generated run's lists hold some five
// million of them. The first four live in the store: a run makes one list
// per mapping key, most with a few references (four in a generated model);
// with a std::vector here and InlineVector one word larger, the peak of a
// 1e6-instance run (/usr/bin/time -v) was higher (docs/performance.md).
//
// Not synchronised: one thread at a time. The objects' addReference,
// releaseReference and dispose must not throw (as for every handle).
#include "bpu/application/InlineVector.h"
#include "persistence/EntityReference.h"

#include <cstddef>
#include <cstdint>

namespace bpu::app {

class EntityReferenceStore {
public:
    EntityReferenceStore() noexcept = default;
    // Takes over other's entries (and their references); other ends empty.
    EntityReferenceStore(EntityReferenceStore&& other) noexcept = default;
    EntityReferenceStore(const EntityReferenceStore&) = delete;
    EntityReferenceStore& operator=(const EntityReferenceStore&) = delete;
    EntityReferenceStore& operator=(EntityReferenceStore&&) = delete;
    ~EntityReferenceStore() { releaseAll(entries_); }

    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    // The i-th entry's object (null for an empty handle), not counted; i < size().
    VEK::VEKFrameworkObject* object(std::size_t i) const noexcept { return entries_[i].object; }
    // A counted copy of the i-th entry, i < size().
    VEK::PersistenceFW::CAEData::EntityReference operator[](std::size_t i) const;

    // Appends a counted copy. Strong guarantee: std::bad_alloc leaves the store as it was.
    void push_back(const VEK::PersistenceFW::CAEData::EntityReference& reference);
    // Appends a counted copy of each entry `other` holds now; `other` may be
    // this store. Strong guarantee.
    void append(const EntityReferenceStore& other);
    // Releases every entry, first to last, after the store was emptied, so a
    // release that comes back to the store finds it empty.
    void clear() noexcept;

private:
    struct Entry {
        VEK::VEKFrameworkObject* object; // counted; null for an empty handle
        std::int32_t partA;
        std::int32_t partB;
        std::int32_t partC;
    };
    using Entries = InlineVector<Entry, 4>;
    static void releaseAll(const Entries& entries) noexcept;

    Entries entries_;
};

} // namespace bpu::app
