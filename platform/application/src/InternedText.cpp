#include "application/InternedText.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <unordered_set>

namespace bpu::app {
namespace {

struct TextHash {
    std::size_t operator()(const icu::UnicodeString& text) const noexcept
    {
        return static_cast<std::size_t>(text.hashCode());
    }
};

struct Pool {
    std::shared_mutex mutex;
    // Node-based: an element's address never changes.
    std::unordered_set<icu::UnicodeString, TextHash> texts;
};

// Never destroyed: objects with static storage may outlive any other static.
Pool& pool()
{
    static Pool* const instance = new Pool;
    return *instance;
}

} // namespace

const icu::UnicodeString* interned(const icu::UnicodeString& text)
{
    Pool& texts = pool();
    {
        std::shared_lock<std::shared_mutex> reading(texts.mutex);
        if (const auto found = texts.texts.find(text); found != texts.texts.end()) return &*found;
    }
    std::unique_lock<std::shared_mutex> writing(texts.mutex);
    return &*texts.texts.insert(text).first;
}

} // namespace bpu::app
