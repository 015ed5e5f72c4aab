#include "application/Arena.h"

#include "application/ObjectLedger.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace bpu::app {
namespace {

bool settled(const ObjectBase& object) noexcept { return object.count() == 0 && object.undisposed() == 0; }

// Makes room for one more element, doubling (so that pushing it cannot fail).
template <class Vector>
void growForOne(Vector& vector)
{
    if (vector.size() == vector.capacity()) vector.reserve(2 * vector.size() + 16);
}

} // namespace

// Frees the objects in reverse order of creation; one still referenced is
// reported and handed to the ledger instead, so stale handles stay harmless.
void Arena::release(std::deque<std::unique_ptr<ObjectBase>>& objects)
{
    while (!objects.empty()) {
        std::unique_ptr<ObjectBase> object = std::move(objects.back());
        objects.pop_back();
        const long held = object->count();
        if (held != 0) {
            if (held > 0) ledger().record({ProblemKind::Leak, object->name(), object->type(), held});
            // The arena's text blocks go with it; the orphan keeps a name of its own.
            object->ownName();
            ledger().adoptOrphan(std::move(object));
        }
    }
}

namespace {

// Set while an arena constructs an object on this thread, until the object's
// ObjectBase constructor claims it (the first one to run, so an object made
// inside that constructor is not mistaken for the arena's).
thread_local Arena::Claim arenaConstructing;

} // namespace

Arena::Construction::Construction(Arena* keepsName) noexcept { arenaConstructing = {true, keepsName}; }
Arena::Construction::~Construction() { arenaConstructing = {}; }

Arena::Claim Arena::claimConstruction() noexcept
{
    const Claim claimed = arenaConstructing;
    arenaConstructing = {};
    return claimed;
}

struct Arena::Blocks {
    static constexpr std::size_t blockSize = 256 * 1024;
    std::vector<std::unique_ptr<std::max_align_t[]>> held;
    // Objects and texts fill blocks of their own: a name of odd length between
    // two objects would cost the next object up to seven bytes of alignment.
    struct Cursor {
        unsigned char* next = nullptr;
        std::size_t left = 0;
    };
    Cursor objects;
    Cursor texts;
    // The text stored last, which the next name may share: names come in
    // families made one after another ("X", "X.object"; "X.mapping1",
    // "X.mapping1.entry1"). Texts are not NUL-terminated, so a name is any
    // run of bytes it matches.
    std::string_view lastText;

    // A name that is a prefix of the last text reads its bytes; one that the
    // last text is a prefix of appends the rest in place when it fits the
    // block; any other is a copy. Only names take from `texts`, so the last
    // text always ends its block's used part.
    const char* keepText(std::string_view name)
    {
        const std::size_t shared = std::min(name.size(), lastText.size());
        if (lastText.data() && name.compare(0, shared, lastText.substr(0, shared)) == 0) {
            if (name.size() <= lastText.size()) return lastText.data();
            assert(texts.next == reinterpret_cast<const unsigned char*>(lastText.data() + lastText.size()));
            const std::size_t rest = name.size() - lastText.size();
            if (rest <= texts.left) {
                std::memcpy(texts.next, name.data() + lastText.size(), rest);
                texts.next += rest;
                texts.left -= rest;
                lastText = std::string_view(lastText.data(), name.size());
                return lastText.data();
            }
        }
        char* stored = static_cast<char*>(take(texts, name.size(), 1));
        std::memcpy(stored, name.data(), name.size());
        lastText = std::string_view(stored, name.size());
        return stored;
    }

    void* take(Cursor& cursor, std::size_t size, std::size_t alignment)
    {
        const std::size_t skip = (alignment - reinterpret_cast<std::uintptr_t>(cursor.next) % alignment) % alignment;
        if (!cursor.next || skip + size > cursor.left) {
            const std::size_t units =
                (std::max(blockSize, size) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
            held.push_back(std::make_unique<std::max_align_t[]>(units));
            cursor.next = reinterpret_cast<unsigned char*>(held.back().get());
            cursor.left = units * sizeof(std::max_align_t);
            return take(cursor, size, alignment);
        }
        void* taken = cursor.next + skip;
        cursor.next += skip + size;
        cursor.left -= skip + size;
        return taken;
    }
};

Arena::Arena() : blocks_(std::make_shared<Blocks>()) { ledger().showArena(this); }

void* Arena::allocate(std::size_t size, std::size_t alignment)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return blocks_->take(blocks_->objects, size, alignment);
}

void Arena::keepOwned(ObjectBase& object)
{
    // Destroys the object unless it is listed (the memory stays unused).
    struct Unlisted {
        ObjectBase* object;
        ~Unlisted()
        {
            if (object) object->~ObjectBase();
        }
    } unlisted{&object};
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto address = reinterpret_cast<std::uintptr_t>(&object);
    // Below the base, the difference wraps around and does not fit either.
    const std::uintptr_t above = segments_.empty() ? 1 : address - segments_.back().base;
    const bool fits = (above & ((std::uintptr_t{1} << offsetShift) - 1)) == 0 &&
                      (above >> offsetShift) <= std::numeric_limits<std::uint16_t>::max();
    const std::size_t position = ownedCount_;
    // Room first: nothing fails once the object is listed.
    if (!fits) growForOne(segments_);
    std::unique_ptr<std::uint16_t[]> run;
    if ((position & runMask) == 0) {
        growForOne(runs_);
        run.reset(new std::uint16_t[runMask + 1]);
    }
    if (!fits) segments_.push_back({address, position});
    if (run) runs_.push_back({std::move(run), segments_.size() - 1});
    runs_.back().offsets[position & runMask] = fits ? static_cast<std::uint16_t>(above >> offsetShift) : 0;
    ownedCount_ = position + 1;
    unlisted.object = nullptr;
}

void Arena::releaseOwned()
{
    std::vector<ObjectBase*> orphans;
    forEachOwnedNewestFirst([&orphans](ObjectBase& object) {
        const long held = object.count();
        if (held == 0) {
            object.~ObjectBase();
            return;
        }
        if (held > 0) ledger().record({ProblemKind::Leak, object.name(), object.type(), held});
        orphans.push_back(&object);
    });
    ownedCount_ = 0;
    runs_.clear();
    segments_.clear();
    if (!orphans.empty()) ledger().adoptOrphans(blocks_, orphans);
}

Arena::~Arena()
{
    // The objects leave the ledger's view with the arena: one still
    // referenced goes on as an orphan, which the ledger holds.
    ledger().hideArena(this);
    dropCountedState();
    release(transient_);
    releaseOwned();
}

void Arena::keepTransient(std::unique_ptr<ObjectBase> object)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    transient_.push_back(std::move(object));
}

const char* Arena::keepName(std::string_view name)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return blocks_->keepText(name);
}

std::size_t Arena::size() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return ownedCount_ + transient_.size();
}

void Arena::dropCountedState()
{
    std::size_t segment = 0;
    std::size_t next = 0; // the first position of the segment after `segment`
    std::uintptr_t base = 0;
    for (std::size_t position = 0; position < ownedCount_; ++position) {
        if (position == next) {
            base = segments_[segment].base;
            ++segment;
            next = segment < segments_.size() ? segments_[segment].first : ownedCount_;
        }
        at(base, offsetAt(position)).dropCountedState();
    }
    for (const std::unique_ptr<ObjectBase>& object : transient_) object->dropCountedState();
}

std::size_t Arena::reclaim()
{
    std::vector<std::unique_ptr<ObjectBase>> freed;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto kept =
            std::stable_partition(transient_.begin(), transient_.end(),
                                  [](const std::unique_ptr<ObjectBase>& object) { return !settled(*object); });
        freed.reserve(static_cast<std::size_t>(transient_.end() - kept));
        for (auto it = kept; it != transient_.end(); ++it) freed.push_back(std::move(*it));
        transient_.erase(kept, transient_.end());
    }
    // Freed outside the lock: the ledger takes its own lock, then an arena's.
    const std::size_t count = freed.size();
    freed.clear();
    return count;
}

} // namespace bpu::app
