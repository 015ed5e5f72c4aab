#include "application/EomObjectNode.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace bpu::app {

namespace {

// What a node answers from. Equal pairs are one state, known by its number.
struct State {
    const TextSequence* profile; // never null: the class name comes first
    const TextSequence* queries; // null before the first question
};

// The states by number. Segment k holds the 2^k states numbered 2^k - 1 to
// 2^(k+1) - 2, so that reading a state takes no lock and a state never moves
// when more are made. Never destroyed, like the texts it points to.
class States {
public:
    static States& table()
    {
        static States* const instance = new States;
        return *instance;
    }

    const State& operator[](std::uint32_t number) const noexcept
    {
        const std::uint64_t position = std::uint64_t{number} + 1;
        const int k = segmentOf(position);
        return segments_[k].load(std::memory_order_acquire)[position - (std::uint64_t{1} << k)];
    }

    // The number of the one state holding `profile` and `queries`.
    std::uint32_t numberOf(const TextSequence* profile, const TextSequence* queries)
    {
        const Key key{profile, queries};
        {
            std::shared_lock<std::shared_mutex> reading(mutex_);
            if (const auto found = numbers_.find(key); found != numbers_.end()) return found->second;
        }
        std::unique_lock<std::shared_mutex> writing(mutex_);
        if (const auto found = numbers_.find(key); found != numbers_.end()) return found->second;
        if (made_ == std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many object states");
        const std::uint32_t number = made_;
        const std::uint64_t position = std::uint64_t{number} + 1;
        const int k = segmentOf(position);
        State* segment = segments_[k].load(std::memory_order_relaxed);
        if (!segment) {
            segment = new State[std::size_t{1} << k];
            segments_[k].store(segment, std::memory_order_release);
        }
        segment[position - (std::uint64_t{1} << k)] = State{profile, queries};
        numbers_.emplace(key, number);
        ++made_;
        return number;
    }

private:
    // The position of the highest bit set in `position` (not 0).
    static int segmentOf(std::uint64_t position) noexcept
    {
#if defined(__GNUC__)
        return 63 - __builtin_clzll(position);
#else
        int k = 0;
        while (position >>= 1) ++k;
        return k;
#endif
    }

    using Key = std::pair<const TextSequence*, const TextSequence*>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept
        {
            const std::size_t profile = std::hash<const void*>()(key.first);
            const std::size_t queries = std::hash<const void*>()(key.second);
            return profile ^ (queries + 0x9e3779b97f4a7c15u + (profile << 6) + (profile >> 2));
        }
    };

    std::atomic<State*> segments_[32] = {};
    std::shared_mutex mutex_;
    std::unordered_map<Key, std::uint32_t, KeyHash> numbers_; // guarded by mutex_
    std::uint32_t made_ = 0;                                  // guarded by mutex_
};

const State& stateOf(const std::atomic<std::uint32_t>& number) noexcept
{
    return States::table()[number.load(std::memory_order_acquire)];
}

// What a step does with its text.
enum class StepKind : std::uintptr_t { start, add, ask };
constexpr std::uint32_t noState = std::numeric_limits<std::uint32_t>::max(); // never a state's number
static_assert(alignof(icu::UnicodeString) >= 4, "the step's kind sits in the text's low bits");

// The steps this thread made last. A step from a state with a text always
// leads to the same state (states never change or go), so a remembered step
// never goes stale; it spares the tables' locks, which would otherwise be
// taken twice per step. Trivially destructible, so it pins no library.
struct RecentStep {
    std::uintptr_t key = 0; // the text's address with the kind in its low bits
    std::uint32_t from = noState;
    std::uint32_t to = noState;
};
thread_local RecentStep recentSteps[64];

// The number of the state that the step of `kind` with `text` leads to from
// state `from`; make() computes it when this thread does not remember it.
template <class Make>
std::uint32_t stepFrom(std::uint32_t from, StepKind kind, const icu::UnicodeString* text, Make make)
{
    const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(text) | static_cast<std::uintptr_t>(kind);
    RecentStep& recent = recentSteps[(from * 0x9e3779b1u ^ key >> 3) % 64];
    if (recent.key == key && recent.from == from) return recent.to;
    const std::uint32_t to = make();
    recent = RecentStep{key, from, to};
    return to;
}

// Moves `number` by the step of `kind` with `text`, which next(current state)
// makes; a step that lost a race is made again from the state that won, so
// that every step lands exactly once. Returns the state moved to.
template <class Next>
const State& advance(std::atomic<std::uint32_t>& number, StepKind kind, const icu::UnicodeString* text, Next next)
{
    States& states = States::table();
    std::uint32_t before = number.load(std::memory_order_acquire);
    std::uint32_t after = 0;
    do {
        after = stepFrom(before, kind, text, [&] { return next(states[before], states); });
    } while (!number.compare_exchange_weak(before, after, std::memory_order_acq_rel, std::memory_order_acquire));
    return states[after];
}

// The state of a node just made, of class `className` (interned).
std::uint32_t firstState(const icu::UnicodeString* className)
{
    return stepFrom(noState, StepKind::start, className, [className] {
        return States::table().numberOf(TextSequence::appended(nullptr, className), nullptr);
    });
}

} // namespace

icu::UnicodeString unicode(const std::string& text) { return icu::UnicodeString::fromUTF8(text); }

EomObjectNode::EomObjectNode(std::string name, std::int32_t id, const icu::UnicodeString& className)
    : FrameworkObject(std::move(name), "EomObjectNode"), state_(firstState(interned(className)))
{
    identity().id = id;
}

const icu::UnicodeString& EomObjectNode::className() const noexcept { return *stateOf(state_).profile->front(); }

void EomObjectNode::addRepresentation(const icu::UnicodeString& representation)
{
    const icu::UnicodeString* added = interned(representation);
    advance(state_, StepKind::add, added, [added](const State& now, States& states) {
        return states.numberOf(TextSequence::appended(now.profile, added), now.queries);
    });
}

std::vector<icu::UnicodeString> EomObjectNode::representationQueries() const
{
    std::vector<icu::UnicodeString> asked;
    if (const TextSequence* history = stateOf(state_).queries) {
        asked.reserve(history->size());
        for (const icu::UnicodeString* query : history->elements()) asked.push_back(*query);
    }
    return asked;
}

bool EomObjectNode::sharesProfileWith(const EomObjectNode& other) const noexcept
{
    return stateOf(state_).profile == stateOf(other.state_).profile;
}

bool EomObjectNode::sharesQueriesWith(const EomObjectNode& other) const noexcept
{
    return stateOf(state_).queries == stateOf(other.state_).queries;
}

icu::UnicodeString EomObjectNode::getClassName()
{
    enter(Operation::getClassName);
    return className();
}

VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> EomObjectNode::getParent()
{
    enter(Operation::getParent);
    return parentPointer();
}

VEK::PersistenceFW::CAEData::EntityReference EomObjectNode::getEntityReference()
{
    enter(Operation::getEntityReference);
    return referenceOf(this);
}

bool EomObjectNode::hasRepresentation(const icu::UnicodeString& representationClass)
{
    enter(Operation::hasRepresentation);
    const icu::UnicodeString* asked = interned(representationClass);
    const State& now = advance(state_, StepKind::ask, asked, [asked](const State& before, States& states) {
        return states.numberOf(before.profile, TextSequence::appended(before.queries, asked));
    });
    // The profile's elements after the class name; interned: equal texts are one copy.
    for (const TextSequence* held = now.profile; held->withoutBack(); held = held->withoutBack()) {
        if (held->back() == asked) return true;
    }
    return false;
}

} // namespace bpu::app
