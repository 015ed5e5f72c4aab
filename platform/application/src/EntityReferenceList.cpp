#include "application/EntityReferenceList.h"

#include <algorithm>
#include <cstring>

namespace bpu::app {
namespace {

// Reads the name at `at` of a text of names, and moves past it.
std::string_view nextName(std::string_view names, std::size_t& at) noexcept
{
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(names[at++]);
        length |= static_cast<std::size_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80)) break;
    }
    const std::string_view name = names.substr(at, length);
    at += length;
    return name;
}

// The bytes a name of `length` characters takes in the text.
constexpr std::size_t lengthBytes(std::size_t length) noexcept
{
    std::size_t bytes = 1;
    for (; length >= 0x80; length >>= 7) ++bytes;
    return bytes;
}

// Writes a name and its length at `to`, which has room for them.
void writeName(char* to, std::string_view name) noexcept
{
    std::size_t length = name.size();
    for (; length >= 0x80; length >>= 7) *to++ = static_cast<char>(0x80 | (length & 0x7f));
    *to++ = static_cast<char>(length);
    // The empty name of an empty handle may have no data at all.
    if (!name.empty()) std::memcpy(to, name.data(), name.size());
}

// Pages start small, for lists of a few names, and double up to a size that
// leaves little unused after the last name of millions.
constexpr std::size_t firstPage = 256;
constexpr std::size_t largestPage = 64 * 1024;

// Appends one name to the last page, after a new page when it lacks room.
void appendName(std::vector<std::string>& pages, std::string_view name)
{
    const std::size_t bytes = lengthBytes(name.size()) + name.size();
    if (pages.empty() || pages.back().capacity() - pages.back().size() < bytes) {
        const std::size_t last = pages.empty() ? firstPage / 2 : pages.back().capacity();
        std::string page;
        page.reserve(std::max(bytes, std::min(2 * last, largestPage)));
        pages.push_back(std::move(page));
    }
    std::string& page = pages.back();
    const std::size_t at = page.size();
    page.resize(at + bytes); // within the capacity: the page does not move
    writeName(&page[at], name);
}

// Appends every name of `names`, a text of whole names, to the last page.
void appendNames(std::vector<std::string>& pages, std::string_view names)
{
    for (std::size_t at = 0; at < names.size();) appendName(pages, nextName(names, at));
}

// Drops the names appended to `pages` since it was made, unless kept.
struct PagesMark {
    explicit PagesMark(std::vector<std::string>& marked) noexcept
        : pages(marked), count(marked.size()), lastSize(marked.empty() ? 0 : marked.back().size())
    {
    }
    ~PagesMark()
    {
        if (kept) return;
        pages.resize(count);
        if (count != 0) pages.back().resize(lastSize);
    }
    std::vector<std::string>& pages;
    std::size_t count;
    std::size_t lastSize;
    bool kept = false;
};

} // namespace

EntityReferenceList::EntityReferenceList(std::string name) : FrameworkObject(std::move(name), "EntityReferenceList") {}

EntityReferenceList::Spill& EntityReferenceList::spill()
{
    if (!spill_) spill_ = std::make_unique<Spill>();
    return *spill_;
}

std::string EntityReferenceList::droppedText() const
{
    if (inlineDropped_ != 0) return {reinterpret_cast<const char*>(references_.spare()), inlineDroppedBytes_};
    std::string text;
    if (spill_) {
        for (const std::string& page : spill_->pages) text += page;
    }
    return text;
}

std::size_t EntityReferenceList::droppedCount() const noexcept
{
    if (inlineDropped_ != 0) return inlineDropped_;
    return spill_ ? spill_->droppedCount : 0;
}

void EntityReferenceList::keepDropped(std::string_view names, std::size_t count)
{
    const bool roomInline = references_.empty() && (inlineDropped_ != 0 || droppedCount() == 0) &&
                            inlineDroppedBytes_ + names.size() <= EntityReferenceStore::spareBytes;
    if (roomInline) {
        std::memcpy(references_.spare() + inlineDroppedBytes_, names.data(), names.size());
        inlineDropped_ = static_cast<std::uint16_t>(inlineDropped_ + count);
        inlineDroppedBytes_ = static_cast<std::uint16_t>(inlineDroppedBytes_ + names.size());
        return;
    }
    vacate();
    keepInPages(names, count);
}

void EntityReferenceList::keepInPages(std::string_view names, std::size_t count)
{
    Spill& kept = spill();
    PagesMark mark(kept.pages);
    appendNames(kept.pages, names);
    kept.droppedCount += count;
    mark.kept = true;
}

void EntityReferenceList::vacate()
{
    if (inlineDropped_ == 0) return;
    keepInPages({reinterpret_cast<const char*>(references_.spare()), inlineDroppedBytes_}, inlineDropped_);
    inlineDropped_ = 0;
    inlineDroppedBytes_ = 0;
}

std::vector<std::string> EntityReferenceList::names() const
{
    std::vector<std::string> names;
    names.reserve(droppedCount() + references_.size());
    const auto readAll = [&names](std::string_view text) {
        for (std::size_t at = 0; at < text.size();) names.emplace_back(nextName(text, at));
    };
    if (inlineDropped_ != 0) {
        readAll({reinterpret_cast<const char*>(references_.spare()), inlineDroppedBytes_});
    } else if (spill_) {
        for (const std::string& page : spill_->pages) readAll(page);
    }
    for (std::size_t i = 0; i < references_.size(); ++i) names.emplace_back(entityNameView(references_.object(i)));
    return names;
}

void EntityReferenceList::addEntityReference(const VEK::PersistenceFW::CAEData::EntityReference& reference)
{
    enter(Operation::addEntityReference);
    vacate();
    references_.push_back(reference);
}

void EntityReferenceList::addEntityReferences(
    const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& references,
    const VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& second)
{
    enter(Operation::addEntityReferences);
    if (second) ++spill().nonEmptySeconds;
    if (!references) return;
    const auto* source = dynamic_cast<const EntityReferenceList*>(references.get());
    if (!source) return;
    // A released source has only names left, and they stay uncounted. A copy
    // of them: `source` may be this very list, whose names move as they grow.
    if (const std::size_t uncounted = source->droppedCount())
        keepDropped(std::string(source->droppedText()), uncounted);
    if (source->references_.empty()) return;
    vacate();
    references_.append(source->references_);
}

std::int64_t EntityReferenceList::getCount()
{
    enter(Operation::getCount);
    return static_cast<std::int64_t>(droppedCount() + references_.size());
}

void EntityReferenceList::dropCountedState()
{
    // The counted copies leave their names, so that what was added stays
    // readable. Each object is asked for its name once (a cross-cast is not
    // cheap), and the names go where they stay without a copy.
    if (references_.empty()) return;
    const std::size_t count = references_.size();
    std::size_t i = 0;
    // The spare room is free only once the copies are gone: until then the
    // names that may go there wait here.
    char waiting[EntityReferenceStore::spareBytes];
    std::size_t waitingBytes = 0;
    if (droppedCount() == 0) {
        for (; i < count; ++i) {
            const std::string_view name = entityNameView(references_.object(i));
            const std::size_t bytes = lengthBytes(name.size()) + name.size();
            if (waitingBytes + bytes > sizeof waiting) break;
            writeName(waiting + waitingBytes, name);
            waitingBytes += bytes;
        }
    }
    if (i == count) {
        references_.clear();
        keepDropped({waiting, waitingBytes}, count);
        return;
    }
    Spill& kept = spill();
    {
        PagesMark mark(kept.pages);
        appendNames(kept.pages, {waiting, waitingBytes});
        for (; i < count; ++i) appendName(kept.pages, entityNameView(references_.object(i)));
        kept.droppedCount += count;
        mark.kept = true;
    }
    references_.clear();
}

} // namespace bpu::app
