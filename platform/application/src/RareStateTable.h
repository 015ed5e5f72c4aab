#pragma once
// The process-wide table of the state that few framework objects need (see
// ObjectBase::rare()), keyed by the object's address: at most one entry per
// object, made under a lock of the object's shard, so that two threads that
// need it at once end with the same entry. An entry never moves: a pointer to
// it stays valid, without the lock, until it is removed. Never locked while
// calling out; every function is safe on any thread.
#include <cstddef>
#include <cstdint>

namespace bpu::app::detail {

// The head of an entry, as the table sees it: the entry's object and the next
// entry of its bucket. The entry proper derives from it.
struct RareLink {
    const void* owner = nullptr;
    RareLink* next = nullptr;
};

// What a lookup found, for a caller that keeps it for the next one. Trusted
// only while `removals` is the caller's count of removals now.
struct RareFinding {
    const void* owner = nullptr;
    RareLink* entry = nullptr;
    std::uint64_t removals = 0;
};

// The entry of `owner`, null when there is none. A found entry is written to
// `finding` with `removals`, the caller's count of removals read before.
RareLink* findRareEntry(const void* owner, RareFinding& finding, std::uint64_t removals) noexcept;
// The entry of `owner`; else the one `make()` gives, inserted. Null when
// memory is out (`make` returns null then too).
RareLink* findOrInsertRareEntry(const void* owner, RareLink* (*make)() noexcept) noexcept;
// Unlinks the entry of `owner` and hands it to the caller to free; null when
// there is none.
RareLink* removeRareEntry(const void* owner) noexcept;
// Entries in the table now.
std::size_t rareEntryCount() noexcept;

} // namespace bpu::app::detail
