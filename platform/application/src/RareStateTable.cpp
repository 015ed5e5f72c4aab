#include "RareStateTable.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

namespace bpu::app::detail {
namespace {

// Chained through the entries themselves: an insertion allocates nothing but
// the entry, and a bucket array that cannot grow when memory is out only
// makes the chains longer.
class RareTable {
public:
    RareLink* findOrInsert(const void* owner, RareLink* (*make)() noexcept) noexcept
    {
        const std::uint64_t hash = spread(owner);
        Shard& shard = shards_[hash % shardCount];
        const std::lock_guard<std::mutex> lock(shard.mutex);
        if (RareLink* found = shard.find(owner, hash)) return found;
        if (shard.size >= shard.bucketCount) shard.grow();
        if (shard.bucketCount == 0) return nullptr;
        RareLink* made = make();
        if (!made) return nullptr;
        made->owner = owner;
        RareLink*& head = shard.bucket(hash);
        made->next = head;
        head = made;
        ++shard.size;
        return made;
    }

    RareLink* find(const void* owner) noexcept
    {
        const std::uint64_t hash = spread(owner);
        Shard& shard = shards_[hash % shardCount];
        const std::lock_guard<std::mutex> lock(shard.mutex);
        return shard.find(owner, hash);
    }

    RareLink* remove(const void* owner) noexcept
    {
        const std::uint64_t hash = spread(owner);
        Shard& shard = shards_[hash % shardCount];
        const std::lock_guard<std::mutex> lock(shard.mutex);
        if (shard.bucketCount == 0) return nullptr;
        for (RareLink** link = &shard.bucket(hash); *link; link = &(*link)->next) {
            if ((*link)->owner != owner) continue;
            RareLink* removed = *link;
            *link = removed->next;
            --shard.size;
            return removed;
        }
        return nullptr;
    }

    std::size_t size() noexcept
    {
        std::size_t total = 0;
        for (Shard& shard : shards_) {
            const std::lock_guard<std::mutex> lock(shard.mutex);
            total += shard.size;
        }
        return total;
    }

private:
    static constexpr std::size_t shardCount = 64;

    // Addresses of objects differ in few, low bits: mix them all into every
    // bit, so that shards and buckets both fill evenly.
    static std::uint64_t spread(const void* owner) noexcept
    {
        std::uint64_t hash = reinterpret_cast<std::uintptr_t>(owner);
        hash ^= hash >> 33;
        hash *= 0xff51afd7ed558ccdULL;
        hash ^= hash >> 33;
        hash *= 0xc4ceb9fe1a85ec53ULL;
        hash ^= hash >> 33;
        return hash;
    }

    struct Shard {
        std::mutex mutex;
        std::unique_ptr<RareLink*[]> buckets; // a power of two of them, or none
        std::size_t bucketCount = 0;
        std::size_t size = 0;

        // The shard's own bits of the hash are the low ones; buckets take the next.
        RareLink*& bucket(std::uint64_t hash) noexcept { return buckets[(hash / shardCount) & (bucketCount - 1)]; }

        RareLink* find(const void* owner, std::uint64_t hash) noexcept
        {
            if (bucketCount == 0) return nullptr;
            for (RareLink* link = bucket(hash); link; link = link->next) {
                if (link->owner == owner) return link;
            }
            return nullptr;
        }

        // Twice the buckets, when memory allows; the entries keep their place in memory.
        void grow() noexcept
        {
            const std::size_t count = bucketCount == 0 ? 16 : bucketCount * 2;
            std::unique_ptr<RareLink*[]> wider(new (std::nothrow) RareLink*[count]());
            if (!wider) return;
            std::unique_ptr<RareLink*[]> narrower = std::exchange(buckets, std::move(wider));
            const std::size_t narrowerCount = std::exchange(bucketCount, count);
            for (std::size_t i = 0; i < narrowerCount; ++i) {
                for (RareLink* link = narrower[i]; link;) {
                    RareLink* const next = link->next;
                    RareLink*& head = bucket(spread(link->owner));
                    link->next = head;
                    head = link;
                    link = next;
                }
            }
        }
    };

    Shard shards_[shardCount];
};

// Never destroyed: objects with static storage may outlive any other static.
RareTable& rareTable()
{
    static RareTable* const instance = new RareTable;
    return *instance;
}

} // namespace

RareLink* findRareEntry(const void* owner, RareFinding& finding, std::uint64_t removals) noexcept
{
    RareLink* const entry = rareTable().find(owner);
    if (entry) finding = {owner, entry, removals};
    return entry;
}

RareLink* findOrInsertRareEntry(const void* owner, RareLink* (*make)() noexcept) noexcept
{
    return rareTable().findOrInsert(owner, make);
}

RareLink* removeRareEntry(const void* owner) noexcept { return rareTable().remove(owner); }

std::size_t rareEntryCount() noexcept { return rareTable().size(); }

} // namespace bpu::app::detail
