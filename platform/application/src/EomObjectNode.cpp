#include "application/EomObjectNode.h"

#include <functional>
#include <mutex>
#include <shared_mutex>
#include <unordered_set>

namespace bpu::app {

struct EomObjectNode::State {
    const TextSequence* profile; // never null: the class name comes first
    const TextSequence* queries; // null before the first question
};

namespace {

// Moves `state` to next(current state); a step that lost a race is made again
// from the state that won, so that every step lands exactly once.
template <class State, class Next>
const State* advance(std::atomic<const State*>& state, Next next)
{
    const State* before = state.load(std::memory_order_acquire);
    const State* after = nullptr;
    do {
        after = next(*before);
    } while (!state.compare_exchange_weak(before, after, std::memory_order_acq_rel, std::memory_order_acquire));
    return after;
}

} // namespace

icu::UnicodeString unicode(const std::string& text) { return icu::UnicodeString::fromUTF8(text); }

const EomObjectNode::State* EomObjectNode::stateOf(const TextSequence* profile, const TextSequence* queries)
{
    struct Hash {
        std::size_t operator()(const State& state) const noexcept
        {
            const std::size_t profile = std::hash<const void*>()(state.profile);
            const std::size_t queries = std::hash<const void*>()(state.queries);
            return profile ^ (queries + 0x9e3779b97f4a7c15u + (profile << 6) + (profile >> 2));
        }
    };
    struct Same {
        bool operator()(const State& a, const State& b) const noexcept
        {
            return a.profile == b.profile && a.queries == b.queries;
        }
    };
    struct Table {
        std::shared_mutex mutex;
        // Node-based: an element's address never changes.
        std::unordered_set<State, Hash, Same> states;
    };
    // Never destroyed: objects with static storage may outlive any other static.
    static Table* const known = new Table;
    const State wanted{profile, queries};
    {
        std::shared_lock<std::shared_mutex> reading(known->mutex);
        if (const auto found = known->states.find(wanted); found != known->states.end()) return &*found;
    }
    std::unique_lock<std::shared_mutex> writing(known->mutex);
    return &*known->states.insert(wanted).first;
}

EomObjectNode::EomObjectNode(std::string name, std::int32_t id, const icu::UnicodeString& className)
    : FrameworkObject(std::move(name), "EomObjectNode"),
      state_(stateOf(TextSequence::appended(nullptr, interned(className)), nullptr))
{
    identity_.id = id;
}

const icu::UnicodeString& EomObjectNode::className() const noexcept
{
    return *state_.load(std::memory_order_acquire)->profile->front();
}

void EomObjectNode::addRepresentation(const icu::UnicodeString& representation)
{
    const icu::UnicodeString* added = interned(representation);
    advance(state_,
            [added](const State& now) { return stateOf(TextSequence::appended(now.profile, added), now.queries); });
}

std::vector<icu::UnicodeString> EomObjectNode::representationQueries() const
{
    std::vector<icu::UnicodeString> asked;
    if (const TextSequence* history = state_.load(std::memory_order_acquire)->queries) {
        asked.reserve(history->size());
        for (const icu::UnicodeString* query : history->elements()) asked.push_back(*query);
    }
    return asked;
}

bool EomObjectNode::sharesProfileWith(const EomObjectNode& other) const noexcept
{
    return state_.load(std::memory_order_acquire)->profile == other.state_.load(std::memory_order_acquire)->profile;
}

bool EomObjectNode::sharesQueriesWith(const EomObjectNode& other) const noexcept
{
    return state_.load(std::memory_order_acquire)->queries == other.state_.load(std::memory_order_acquire)->queries;
}

icu::UnicodeString EomObjectNode::getClassName()
{
    enter(Operation::getClassName);
    return className();
}

VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> EomObjectNode::getParent()
{
    enter(Operation::getParent);
    return identity_.parentPointer();
}

VEK::PersistenceFW::CAEData::EntityReference EomObjectNode::getEntityReference()
{
    enter(Operation::getEntityReference);
    return identity_.referenceOf(this);
}

bool EomObjectNode::hasRepresentation(const icu::UnicodeString& representationClass)
{
    enter(Operation::hasRepresentation);
    const icu::UnicodeString* asked = interned(representationClass);
    const State* now = advance(state_, [asked](const State& before) {
        return stateOf(before.profile, TextSequence::appended(before.queries, asked));
    });
    // The profile's elements after the class name; interned: equal texts are one copy.
    for (const TextSequence* held = now->profile; held->withoutBack(); held = held->withoutBack()) {
        if (held->back() == asked) return true;
    }
    return false;
}

} // namespace bpu::app
