#include "application/TextSequence.h"

#include <functional>
#include <mutex>
#include <shared_mutex>
#include <unordered_set>

namespace bpu::app {
namespace {

// A sequence is known by what it extends and what it adds: the rest of it is
// in the shorter sequence, interned already.
struct StepHash {
    std::size_t operator()(const TextSequence& sequence) const noexcept
    {
        const std::size_t parent = std::hash<const void*>()(sequence.withoutBack());
        const std::size_t back = std::hash<const void*>()(sequence.back());
        return parent ^ (back + 0x9e3779b97f4a7c15u + (parent << 6) + (parent >> 2));
    }
};
struct SameStep {
    bool operator()(const TextSequence& a, const TextSequence& b) const noexcept
    {
        return a.withoutBack() == b.withoutBack() && a.back() == b.back();
    }
};

struct Table {
    std::shared_mutex mutex;
    // Node-based: an element's address never changes.
    std::unordered_set<TextSequence, StepHash, SameStep> sequences;
};

// Never destroyed: objects with static storage may outlive any other static.
Table& table()
{
    static Table* const instance = new Table;
    return *instance;
}

} // namespace

TextSequence::TextSequence(Key, const TextSequence* parent, const icu::UnicodeString* back) noexcept
    : parent_(parent), back_(back), front_(parent ? parent->front_ : back), size_(parent ? parent->size_ + 1 : 1)
{
}

const TextSequence* TextSequence::appended(const TextSequence* sequence, const icu::UnicodeString* text)
{
    Table& known = table();
    const TextSequence wanted(Key(), sequence, text);
    {
        std::shared_lock<std::shared_mutex> reading(known.mutex);
        if (const auto found = known.sequences.find(wanted); found != known.sequences.end()) return &*found;
    }
    std::unique_lock<std::shared_mutex> writing(known.mutex);
    return &*known.sequences.emplace(Key(), sequence, text).first;
}

std::vector<const icu::UnicodeString*> TextSequence::elements() const
{
    std::vector<const icu::UnicodeString*> texts(size_);
    std::size_t position = size_;
    for (const TextSequence* at = this; at; at = at->parent_) texts[--position] = at->back_;
    return texts;
}

} // namespace bpu::app
