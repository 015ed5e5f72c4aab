#include "application/FrameworkObject.h"

#include "application/CallJournal.h"
#include "application/ObjectLedger.h"

#include <new>
#include <stdexcept>

namespace bpu::app {

CallCounters::~CallCounters() { delete[] overflow_.load(std::memory_order_acquire); }

void CallCounters::add(Operation operation) noexcept
{
    const std::uint64_t tag = tagOf(operation);
    for (std::atomic<std::uint64_t>& slot : slots_) {
        std::uint64_t seen = slot.load(std::memory_order_relaxed);
        if (seen == 0 && slot.compare_exchange_strong(seen, tag | 1, std::memory_order_relaxed)) return;
        // Lost the race for a free slot, or it was taken: `seen` holds its tag.
        if ((seen & ~countMask) == tag) {
            slot.fetch_add(1, std::memory_order_relaxed);
            return;
        }
    }
    std::atomic<long>* table = overflow_.load(std::memory_order_acquire);
    if (!table) {
        auto* fresh = new (std::nothrow) std::atomic<long>[operationCount]();
        if (!fresh) return; // counting is best effort when memory is out; the fault injector still sees the call
        if (overflow_.compare_exchange_strong(table, fresh, std::memory_order_acq_rel)) {
            table = fresh;
        } else {
            delete[] fresh;
        }
    }
    table[static_cast<std::size_t>(operation)].fetch_add(1, std::memory_order_relaxed);
}

long CallCounters::count(Operation operation) const noexcept
{
    const std::uint64_t tag = tagOf(operation);
    for (const std::atomic<std::uint64_t>& slot : slots_) {
        const std::uint64_t seen = slot.load(std::memory_order_relaxed);
        if ((seen & ~countMask) == tag) return static_cast<long>(seen & countMask);
    }
    const std::atomic<long>* table = overflow_.load(std::memory_order_acquire);
    return table ? table[static_cast<std::size_t>(operation)].load(std::memory_order_relaxed) : 0;
}

ObjectBase::ObjectBase(std::string name, const char* type) : name_(std::move(name)), type_(type)
{
    ledger().enrol(this);
}

ObjectBase::~ObjectBase()
{
    const long held = count();
    if (held > 0) ledger().record({ProblemKind::Leak, name_, type_, held});
    if (undisposed() > 0) ledger().record({ProblemKind::MissingDispose, name_, type_, held});
    ledger().withdraw(this);
}

void ObjectBase::countUp() noexcept { count_.fetch_add(1, std::memory_order_relaxed); }

VEK::VEKPendingObjectHandle ObjectBase::countDown() noexcept
{
    const long now = count_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (now < 0) {
        ledger().record({ProblemKind::OverRelease, name_, type_, now});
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
        ledger().record({ProblemKind::DoubleDispose, name_, type_, count()});
        return;
    }
    this->disposed();
}

std::int32_t ObjectBase::configuredStatus(const VEK::VEKInterfaceId& id, int index) const noexcept
{
    if (index >= 0) return statuses_[static_cast<std::size_t>(index)].load(std::memory_order_relaxed);
    if (foreignAnswers_) {
        for (const QueryAnswer& answer : *foreignAnswers_) {
            if (answer.id == id) return answer.status;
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
    if (const std::int32_t injected = faults().enterQuery(name_)) return injected;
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
        statuses_[static_cast<std::size_t>(index)].store(status, std::memory_order_relaxed);
        return;
    }
    if (!foreignAnswers_) foreignAnswers_ = std::make_unique<std::vector<QueryAnswer>>();
    for (QueryAnswer& answer : *foreignAnswers_) {
        if (answer.id == id) {
            answer.status = status;
            return;
        }
    }
    foreignAnswers_->push_back({id, status});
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
    calls_.add(operation);
    if (journal().recording()) journal().recordCall(*this, operation);
    faults().enter(operation);
}

long ObjectBase::calls(std::string_view operation) const
{
    if (std::optional<Operation> known = findOperation(operation)) return calls(*known);
    throw std::invalid_argument("no in-memory operation is named \"" + std::string(operation) + "\"");
}

} // namespace bpu::app
