#include "bpu/application/FrameworkObject.h"

#include "bpu/application/Arena.h"
#include "bpu/application/CallJournal.h"
#include "bpu/application/ObjectLedger.h"

#include "CallTotals.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace bpu::app {

namespace {

// The calling thread's part in counting the totals (CallTotals.h); here,
// beside the operations' entry that reads it on every call. Trivially
// destroyed: it pins no library and outlives nothing.
thread_local TotalsRole totalsRole = TotalsRole::unknown;

char* copyOf(std::string_view text)
{
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.data(), text.size());
    // A string_view need not be terminated, so the zero is added here.
    copy[text.size()] = '\0';
    return copy;
}

} // namespace

ObjectBase::ObjectBase(std::string_view name, const char* type) : name_(nullptr), type_(type), flags_(0)
{
    assert(name.find('\0') == std::string_view::npos && "a name is kept terminated: it must not contain a zero");
    // An arena that makes the object in its blocks has placed the name there.
    const Arena::Making making = Arena::claimConstruction();
    const bool inBlocks = making == Arena::Making::inBlocks;
    // In the blocks the name is borrowed from the arena; otherwise the object owns a heap copy,
    // which settle deletes.
    name_ = inBlocks ? name.data() : copyOf(name);
    flags_ = static_cast<std::uint8_t>((making != Arena::Making::none ? madeByArena : 0) | (inBlocks ? 0 : ownsName));
    // An object made outside an arena has ownsName alone and stays enrolled until settle withdraws
    // it.
    if (!(flags_ & madeByArena)) ledger().enrol(this);
}

ObjectBase::~ObjectBase()
{
    // The usual end, an arena's settled object with its name in the blocks,
    // is a test and nothing more: the full one showed in callgrind of
    // building and destroying generated instances (docs/performance.md).
    if (!settled() || flags_ != madeByArena) closeAccount();
    // A later object at this address must not inherit what was observed of this one.
    journal().forget(*this);
}

void ObjectBase::closeAccount() noexcept
{
    const long held = count();
    if (held > 0) ledger().record({ProblemKind::Leak, name(), type(), held});
    if (undisposed() > 0) ledger().record({ProblemKind::MissingDispose, name(), type(), held});
    if (!(flags_ & madeByArena)) ledger().withdraw(this);
    if (flags_ & ownsName) delete[] name_;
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
    undisposed_.fetch_add(1, std::memory_order_acq_rel);
    if (CallJournal::observesCalls()) journal().noteHandedOut(*this);
    return {static_cast<VEK::VEKPendingObject*>(this)};
}

void ObjectBase::dispose()
{
    if (CallJournal::observesCalls()) journal().noteDisposed(*this);
    if (undisposed_.fetch_sub(1, std::memory_order_acq_rel) <= 0) {
        ledger().record({ProblemKind::DoubleDispose, name(), type(), count()});
        return;
    }
    this->disposed();
}

std::int32_t ObjectBase::configuredStatus(const VEK::VEKInterfaceId& id, int index) const noexcept
{
    // withheld_ has one bit for an interface index: with 0b100, index 2 answers 1. A negative
    // index means the object lacks the interface.
    if (index >= 0 && (withheld_ >> index & 1U)) return 1;
    if (statuses_) {
        for (const auto& [configured, status] : *statuses_) {
            if (configured == id) return status;
        }
    }
    return 0;
}

std::int32_t ObjectBase::query(const VEK::VEKInterfaceId* id, VEK::VEKFrameworkObject** found)
{
    const std::int32_t status = resolveQuery(id, found);
    if (CallJournal::observesCalls()) journal().noteQuery(*this, id, status);
    return status;
}

std::int32_t ObjectBase::resolveQuery(const VEK::VEKInterfaceId* id, VEK::VEKFrameworkObject** found)
{
    if (found) *found = nullptr;
    if (entryWatchers() & faultArmed) {
        if (const std::int32_t injected = faults().enterQuery(nameView(), id)) return injected;
    }
    if (!id || !found) return 1;
    VEK::VEKFrameworkObject* subobject = implementation(*id);
    if (const std::int32_t status = configuredStatus(*id, interfaceIndex(*id)); status != 0) return status;
    if (!subobject) return 1;
    *found = subobject;
    return 0;
}

void ObjectBase::answerQuery(const VEK::VEKInterfaceId& id, std::int32_t status)
{
    const int index = interfaceIndex(id);
    if (statuses_) {
        const auto configured = [&id](const auto& other) { return other.first == id; };
        // The old entry has to go, since configuredStatus stops at the first match and would hide
        // one appended later.
        statuses_->erase(std::remove_if(statuses_->begin(), statuses_->end(), configured), statuses_->end());
    }
    if (index >= 0) {
        const auto bit = static_cast<std::uint8_t>(1U << index);
        // For a known interface, status 1 is kept as the bit and other failures go into the list.
        // With index 2, status 1 sets 0b100, a later 5 clears it and lists 5, and 0 removes both.
        withheld_ = static_cast<std::uint8_t>(status == 1 ? withheld_ | bit : withheld_ & ~bit);
        if (status == 0 || status == 1) return;
    } else if (status == 0) {
        return;
    }
    if (!statuses_) statuses_ = std::make_unique<std::vector<std::pair<VEK::VEKInterfaceId, std::int32_t>>>();
    statuses_->emplace_back(id, status);
}

// Works out the configured answer without a query, so neither the journal nor an armed failQuery
// notices.
std::int32_t ObjectBase::statusFor(const VEK::VEKInterfaceId& id) const
{
    const int index = interfaceIndex(id);
    if (const std::int32_t status = configuredStatus(id, index); status != 0) return status;
    return index >= 0 ? 0 : 1;
}

void ObjectBase::enter(Operation operation)
{
    // One load when nothing watches (EntryWatch.h). The totals alone, the
    // host's case, are counted without a locked instruction (CallTotals.h),
    // and without the frame the other watchers need.
    const unsigned watchers = entryWatchers();
    if (watchers == totalsCounted) {
        countCall(totalsRole, operation);
    } else if (watchers != 0) {
        enterWatched(watchers, operation);
    }
}

void ObjectBase::enterWatched(unsigned watchers, Operation operation)
{
    if (watchers & totalsCounted) countCall(totalsRole, operation);
    if (watchers & callsObserved) journal().noteCall(*this, operation);
    if (watchers & faultArmed) faults().enter(operation);
}

ObjectBase* objectBehind(VEK::VEKFrameworkObject* object) noexcept { return dynamic_cast<ObjectBase*>(object); }

const ObjectBase* objectBehind(const VEK::VEKFrameworkObject* object) noexcept
{
    return dynamic_cast<const ObjectBase*>(object);
}

// Covers calls that enter noted while the journal was observing, whereas FaultInjector::calls
// counts regardless.
long ObjectBase::calls(Operation operation) const { return journal().calls(*this, operation); }

long ObjectBase::calls(std::string_view operation) const { return calls(operationNamed(operation)); }

long ObjectBase::queries() const { return journal().queries(*this); }

long ObjectBase::pendingHandedOut() const { return journal().pendingsHandedOut(*this); }

long ObjectBase::disposals() const { return journal().disposals(*this); }

} // namespace bpu::app
