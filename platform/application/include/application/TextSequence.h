#pragma once
// TextSequence: an immutable sequence of interned texts, itself interned. Equal
// sequences are one object for the whole process, so a holder keeps a whole
// sequence in one pointer, and a million holders with the same contents share
// it. The empty sequence is null; "adding" to a sequence gives another one.
//
//   const TextSequence* asked = nullptr;                        // []
//   asked = TextSequence::appended(asked, interned(a));         // [a]
//   asked = TextSequence::appended(asked, interned(b));         // [a, b]
//   assert(asked == TextSequence::appended(TextSequence::appended(nullptr, interned(a)), interned(b)));
//   assert(asked->withoutBack()->back() == interned(a));
//
// Elements are compared by address: pass only pointers from interned(). A
// sequence shares its first elements with the shorter ones it was made from,
// so one that is appended to over and over costs one small record per step.
// Sequences are never freed, so a pointer stays valid to the end of the
// process. Safe to call from any thread.
#include <unicode/unistr.h>

#include <cstddef>
#include <vector>

namespace bpu::app {

class TextSequence {
public:
    // The one sequence holding the elements of `sequence` (null: none), then `text`.
    static const TextSequence* appended(const TextSequence* sequence, const icu::UnicodeString* text);

    const icu::UnicodeString* front() const noexcept { return front_; }
    const icu::UnicodeString* back() const noexcept { return back_; }
    // All but the last element; null when this holds one.
    const TextSequence* withoutBack() const noexcept { return parent_; }
    std::size_t size() const noexcept { return size_; }
    // The elements, first to last.
    std::vector<const icu::UnicodeString*> elements() const;

    // Only the interning table makes sequences; the key keeps everyone else out.
    class Key {
        friend class TextSequence;
        explicit Key() = default; // explicit: no aggregate, so `Key{}` does not compile outside
    };
    TextSequence(Key, const TextSequence* parent, const icu::UnicodeString* back) noexcept;
    TextSequence(const TextSequence&) = delete;
    TextSequence& operator=(const TextSequence&) = delete;

private:
    const TextSequence* parent_;
    const icu::UnicodeString* back_;
    const icu::UnicodeString* front_;
    std::size_t size_;
};

} // namespace bpu::app
