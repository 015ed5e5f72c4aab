#include "application/FrameworkObject.h"

#include "application/ObjectLedger.h"

#include <stdexcept>

namespace bpu::app {

ObjectBase::ObjectBase(std::string name, std::string type) : name_(std::move(name)), type_(std::move(type))
{
    ledger().enrol(this);
}

ObjectBase::~ObjectBase()
{
    const long held = count();
    if (held > 0) ledger().record({ProblemKind::Leak, name_, type_, held});
    if (pendingHandedOut() > disposals()) ledger().record({ProblemKind::MissingDispose, name_, type_, held});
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
    return {&pending_};
}

void ObjectBase::Pending::dispose() { owner_.onDispose(); }

void ObjectBase::onDispose()
{
    const long disposed = disposals_.fetch_add(1, std::memory_order_acq_rel) + 1;
    if (disposed > pendings_.load(std::memory_order_acquire)) {
        ledger().record({ProblemKind::DoubleDispose, name_, type_, count()});
        return;
    }
    this->disposed();
}

std::int32_t ObjectBase::query(const VEK::VEKInterfaceId* id, VEK::VEKFrameworkObject** found)
{
    queries_.fetch_add(1, std::memory_order_relaxed);
    if (found) *found = nullptr;
    if (const std::int32_t injected = faults().enterQuery(name_)) return injected;
    if (!id || !found) return 1;
    VEK::VEKFrameworkObject* subobject = implementation(*id);
    for (const QueryAnswer& answer : answers_) {
        if (answer.id == *id) {
            if (answer.status != 0) return answer.status;
            break;
        }
    }
    if (!subobject) return 1;
    *found = subobject;
    return 0;
}

void ObjectBase::answerQuery(const VEK::VEKInterfaceId& id, std::int32_t status)
{
    for (QueryAnswer& answer : answers_) {
        if (answer.id == id) {
            answer.status = status;
            return;
        }
    }
    answers_.push_back({id, status});
}

void ObjectBase::answerNormally(const VEK::VEKInterfaceId& id)
{
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
        if (it->id == id) {
            answers_.erase(it);
            return;
        }
    }
}

std::int32_t ObjectBase::statusFor(const VEK::VEKInterfaceId& id) const
{
    for (const QueryAnswer& answer : answers_) {
        if (answer.id == id && answer.status != 0) return answer.status;
    }
    return const_cast<ObjectBase*>(this)->implementation(id) ? 0 : 1;
}

void ObjectBase::enter(Operation operation)
{
    if (!calls_) calls_ = std::make_unique<long[]>(operationCount);
    ++calls_[static_cast<std::size_t>(operation)];
    faults().enter(operation);
}

long ObjectBase::calls(Operation operation) const noexcept
{
    return calls_ ? calls_[static_cast<std::size_t>(operation)] : 0;
}

long ObjectBase::calls(std::string_view operation) const
{
    if (std::optional<Operation> known = findOperation(operation)) return calls(*known);
    throw std::invalid_argument("no in-memory operation is named \"" + std::string(operation) + "\"");
}

} // namespace bpu::app
