#include "application/FrameworkObject.h"

#include "application/Arena.h"
#include "application/CallJournal.h"
#include "application/ObjectLedger.h"

#include "RareStateTable.h"

#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <stdexcept>

namespace bpu::app {

namespace {

enum : std::uint8_t { answerDefault = 0, answerWithheld = 1, answerElsewhere = 2 };
// looseObject: enrolled with the ledger one by one (not made by an arena,
// which shows its objects to the ledger itself). rareState: the object has an
// entry in the table of rare state; objects without one never touch it.
enum : std::uint8_t { nameLent = 1, foreignAnswers = 2, looseObject = 4, rareState = 8 };

constexpr int slotBits = 16;
constexpr int slotCount = 4;
constexpr int countBits = 10;
constexpr std::uint64_t slotCountMask = (std::uint64_t{1} << countBits) - 1;
static_assert(operationCount + 1 < (1 << (slotBits - countBits)), "widen the call slots' tags");

std::uint64_t tagOf(Operation operation) noexcept { return static_cast<std::uint64_t>(operation) + 1; }
std::uint64_t slotTag(std::uint64_t slots, int slot) noexcept { return slots >> (slot * slotBits + countBits) & 0x3f; }
std::uint64_t slotCalls(std::uint64_t slots, int slot) noexcept { return slots >> (slot * slotBits) & slotCountMask; }

// The type names objects were made with: a handful of literals, so a lookup
// scans a short array. Entries are published once and never change.
class TypeNames {
public:
    std::uint16_t indexOf(const char* type)
    {
        const std::size_t known = size_.load(std::memory_order_acquire);
        for (std::size_t i = 0; i < known; ++i) {
            if (names_[i] == type) return static_cast<std::uint16_t>(i);
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::size_t now = size_.load(std::memory_order_relaxed);
        for (std::size_t i = 0; i < now; ++i) {
            if (names_[i] == type || std::strcmp(names_[i], type) == 0) return static_cast<std::uint16_t>(i);
        }
        // Kinds are the literals of the code, far fewer than the capacity; the
        // last entry stands for any beyond it.
        if (now == capacity - 1) return static_cast<std::uint16_t>(now);
        names_[now] = type;
        size_.store(now + 1, std::memory_order_release);
        return static_cast<std::uint16_t>(now);
    }
    const char* name(std::uint16_t index) const noexcept { return names_[index]; }

private:
    static constexpr std::size_t capacity = 1024;
    std::mutex mutex_;
    std::atomic<std::size_t> size_{0};
    const char* names_[capacity] = {};
    // names_[capacity - 1] is "object" from the start.
public:
    TypeNames() { names_[capacity - 1] = "object"; }
};

// Never destroyed: objects with static storage may outlive any other static.
TypeNames& typeNames()
{
    static TypeNames* const instance = new TypeNames;
    return *instance;
}

char* copyOf(std::string_view text)
{
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

using detail::RareLink;

// Entries removed from the table of rare state so far.
std::atomic<std::uint64_t> rareRemovals{0};

// What this thread found last, so that an object with rare state that is
// called all the time (a service counted past its inline counters) does not
// take a lock of the table on every call. A finding holds while no entry was
// removed since: only a removal lets an address stand for another entry (its
// object destroyed, another made in its place). Constant-initialised and
// trivially destroyed, so usable by objects of any storage duration.
thread_local detail::RareFinding lastFinding;

} // namespace

// Lives in the table of rare state, linked by its RareLink, for as long as its object.
struct ObjectBase::Rare : RareLink {
    std::atomic<long> calls[operationCount] = {};
    // Statuses of own interfaces whose answer is answerElsewhere.
    std::atomic<std::int32_t> statuses[inlineInterfaces] = {};
    // Configured statuses of ids the object does not implement.
    std::vector<std::pair<VEK::VEKInterfaceId, std::int32_t>> foreign;
};

ObjectBase::ObjectBase(std::string_view name, const char* type)
    : name_(nullptr), type_(typeNames().indexOf(type)),
      nameLength_(name.size() < longName ? static_cast<std::uint16_t>(name.size()) : longName)
{
    const Arena::Claim claim = Arena::claimConstruction();
    // A name too long for nameLength_ is measured by its NUL: it stays the object's own.
    if (claim.keepsName && nameLength_ != longName) {
        name_ = claim.keepsName->keepName(name);
        flags_.store(nameLent, std::memory_order_relaxed);
    } else {
        name_ = copyOf(name);
    }
    if (!claim.byArena) {
        ledger().enrol(this);
        flags_.fetch_or(looseObject, std::memory_order_relaxed);
    }
}

ObjectBase::~ObjectBase()
{
    const long held = count();
    if (held > 0) ledger().record({ProblemKind::Leak, name(), type(), held});
    if (undisposed() > 0) ledger().record({ProblemKind::MissingDispose, name(), type(), held});
    if (flags_.load(std::memory_order_relaxed) & looseObject) ledger().withdraw(this);
    // A later object at this address must not find this one's state.
    if (flags_.load(std::memory_order_acquire) & rareState) {
        delete static_cast<Rare*>(detail::removeRareEntry(this));
        rareRemovals.fetch_add(1, std::memory_order_release);
    }
    if (!(flags_.load(std::memory_order_relaxed) & nameLent)) delete[] name_;
}

std::string ObjectBase::type() const { return typeNames().name(type_); }

void ObjectBase::ownName()
{
    if (!(flags_.load(std::memory_order_relaxed) & nameLent)) return;
    name_ = copyOf(nameView());
    flags_.fetch_and(static_cast<std::uint8_t>(~nameLent), std::memory_order_relaxed);
}

ObjectBase::Rare* ObjectBase::rare() noexcept
{
    if (Rare* held = existingRare()) return held;
    auto* entry = static_cast<Rare*>(
        detail::findOrInsertRareEntry(this, []() noexcept -> RareLink* { return new (std::nothrow) Rare; }));
    // Set by every thread that gets the entry, before it publishes anything
    // kept there (an answer elsewhere, foreign answers): whoever sees that
    // sees the flag, and finds the entry.
    if (entry) flags_.fetch_or(rareState, std::memory_order_release);
    return entry;
}

ObjectBase::Rare* ObjectBase::existingRare() const noexcept
{
    if (!(flags_.load(std::memory_order_acquire) & rareState)) return nullptr;
    // Read before the lookup: a removal after it makes the finding stale.
    const std::uint64_t removals = rareRemovals.load(std::memory_order_acquire);
    detail::RareFinding& recent = lastFinding;
    if (recent.owner == this && recent.removals == removals) return static_cast<Rare*>(recent.entry);
    return static_cast<Rare*>(detail::findRareEntry(this, recent, removals));
}

std::size_t ObjectBase::objectsWithRareState() noexcept { return detail::rareEntryCount(); }

void ObjectBase::countCall(Operation operation) noexcept
{
    const std::uint64_t tag = tagOf(operation);
    std::uint64_t seen = callSlots_.load(std::memory_order_relaxed);
    for (;;) {
        int slot = 0;
        while (slot < slotCount && slotTag(seen, slot) != tag && slotTag(seen, slot) != 0) ++slot;
        // Slots are claimed in order, so the first free one ends the search.
        if (slot == slotCount || (slotTag(seen, slot) == tag && slotCalls(seen, slot) == slotCountMask)) break;
        const int shift = slot * slotBits;
        const std::uint64_t wanted = slotTag(seen, slot) == tag
                                         ? seen + (std::uint64_t{1} << shift)
                                         : seen | tag << (shift + countBits) | std::uint64_t{1} << shift;
        if (callSlots_.compare_exchange_weak(seen, wanted, std::memory_order_relaxed)) return;
    }
    // Counting is best effort when memory is out; the fault injector still sees the call.
    if (Rare* more = rare()) more->calls[static_cast<std::size_t>(operation)].fetch_add(1, std::memory_order_relaxed);
}

long ObjectBase::calls(Operation operation) const noexcept
{
    const std::uint64_t tag = tagOf(operation);
    const std::uint64_t slots = callSlots_.load(std::memory_order_relaxed);
    long count = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (slotTag(slots, slot) == tag) count = static_cast<long>(slotCalls(slots, slot));
    }
    if (const Rare* more = existingRare())
        count += more->calls[static_cast<std::size_t>(operation)].load(std::memory_order_relaxed);
    return count;
}

void ObjectBase::countUp() noexcept { count_.fetch_add(1, std::memory_order_relaxed); }

VEK::VEKPendingObjectHandle ObjectBase::countDown() noexcept
{
    const long now = count_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (now < 0) {
        ledger().record({ProblemKind::OverRelease, name(), type(), now});
        return {};
    }
    if (now > 0) return {};
    pendings_.fetch_add(1, std::memory_order_acq_rel);
    return {static_cast<VEK::VEKPendingObject*>(this)};
}

void ObjectBase::dispose()
{
    const std::uint32_t disposed = disposals_.fetch_add(1, std::memory_order_acq_rel) + 1;
    if (static_cast<std::int32_t>(pendings_.load(std::memory_order_acquire) - disposed) < 0) {
        ledger().record({ProblemKind::DoubleDispose, name(), type(), count()});
        return;
    }
    this->disposed();
}

std::int32_t ObjectBase::configuredStatus(const VEK::VEKInterfaceId& id, int index) const noexcept
{
    if (index >= 0) {
        switch (answers_[static_cast<std::size_t>(index)].load(std::memory_order_acquire)) {
        case answerDefault:
            return 0;
        case answerWithheld:
            return 1;
        default:
            return existingRare()->statuses[static_cast<std::size_t>(index)].load(std::memory_order_relaxed);
        }
    }
    if (flags_.load(std::memory_order_acquire) & foreignAnswers) {
        for (const auto& [foreign, status] : existingRare()->foreign) {
            if (foreign == id) return status;
        }
    }
    return 0;
}

std::int32_t ObjectBase::query(const VEK::VEKInterfaceId* id, VEK::VEKFrameworkObject** found)
{
    const std::int32_t status = queryAnswer(id, found);
    if (id && journal().recording()) journal().recordQuery(*this, *id, status);
    return status;
}

std::int32_t ObjectBase::queryAnswer(const VEK::VEKInterfaceId* id, VEK::VEKFrameworkObject** found)
{
    queries_.fetch_add(1, std::memory_order_relaxed);
    if (found) *found = nullptr;
    if (const std::int32_t injected = faults().enterQuery(nameView(), id)) return injected;
    if (!id || !found) return 1;
    VEK::VEKFrameworkObject* subobject = implementation(*id);
    if (const std::int32_t status = configuredStatus(*id, interfaceIndex(*id)); status != 0) return status;
    if (!subobject) return 1;
    *found = subobject;
    return 0;
}

void ObjectBase::answerQuery(const VEK::VEKInterfaceId& id, std::int32_t status)
{
    if (const int index = interfaceIndex(id); index >= 0) {
        std::atomic<std::uint8_t>& answer = answers_[static_cast<std::size_t>(index)];
        if (status == 0 || status == 1) {
            answer.store(status == 0 ? answerDefault : answerWithheld, std::memory_order_release);
            return;
        }
        Rare* more = rare();
        if (!more) throw std::bad_alloc();
        more->statuses[static_cast<std::size_t>(index)].store(status, std::memory_order_relaxed);
        answer.store(answerElsewhere, std::memory_order_release);
        return;
    }
    Rare* more = rare();
    if (!more) throw std::bad_alloc();
    for (auto& [foreign, configured] : more->foreign) {
        if (foreign == id) {
            configured = status;
            return;
        }
    }
    more->foreign.emplace_back(id, status);
    flags_.fetch_or(foreignAnswers, std::memory_order_release);
}

void ObjectBase::answerNormally(const VEK::VEKInterfaceId& id) { answerQuery(id, 0); }

std::int32_t ObjectBase::statusFor(const VEK::VEKInterfaceId& id) const
{
    const int index = interfaceIndex(id);
    if (const std::int32_t status = configuredStatus(id, index); status != 0) return status;
    return index >= 0 ? 0 : 1;
}

void ObjectBase::enter(Operation operation)
{
    countCall(operation);
    if (journal().recording()) journal().recordCall(*this, operation);
    faults().enter(operation);
}

long ObjectBase::calls(std::string_view operation) const
{
    if (std::optional<Operation> known = findOperation(operation)) return calls(*known);
    throw std::invalid_argument("no in-memory operation is named \"" + std::string(operation) + "\"");
}

} // namespace bpu::app
