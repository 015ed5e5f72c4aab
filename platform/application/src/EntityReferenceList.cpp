#include "application/EntityReferenceList.h"

#include <cstring>

namespace bpu::app {
namespace {

// The name an entity reference's object shows: its own, "" for an empty
// handle, "<foreign>" for an object that is not an in-memory one.
std::string_view nameOf(const VEK::VEKFrameworkObject* object) noexcept
{
    if (!object) return {};
    const ObjectBase* behind = objectBehind(object);
    return behind ? behind->nameView() : std::string_view("<foreign>");
}

void appendName(std::string& names, std::string_view name)
{
    std::size_t length = name.size();
    for (; length >= 0x80; length >>= 7) names.push_back(static_cast<char>(0x80 | (length & 0x7f)));
    names.push_back(static_cast<char>(length));
    names.append(name);
}

// Reads the name at `at` of a text appendName wrote, and moves past it.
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

} // namespace

EntityReferenceList::EntityReferenceList(std::string name) : FrameworkObject(std::move(name), "EntityReferenceList") {}

EntityReferenceList::Spill& EntityReferenceList::spill()
{
    if (!spill_) spill_ = std::make_unique<Spill>();
    return *spill_;
}

std::string_view EntityReferenceList::droppedText() const noexcept
{
    if (inlineDropped_ != 0) return {reinterpret_cast<const char*>(references_.spare()), inlineDroppedBytes_};
    return spill_ ? std::string_view(spill_->dropped) : std::string_view();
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
    Spill& kept = spill();
    kept.dropped.append(names);
    kept.droppedCount += count;
}

void EntityReferenceList::vacate()
{
    if (inlineDropped_ == 0) return;
    Spill& kept = spill();
    kept.dropped.assign(reinterpret_cast<const char*>(references_.spare()), inlineDroppedBytes_);
    kept.droppedCount = inlineDropped_;
    inlineDropped_ = 0;
    inlineDroppedBytes_ = 0;
}

std::vector<std::string> EntityReferenceList::names() const
{
    std::vector<std::string> names;
    const std::size_t uncounted = droppedCount();
    names.reserve(uncounted + references_.size());
    const std::string_view dropped = droppedText();
    std::size_t at = 0;
    for (std::size_t i = 0; i < uncounted; ++i) names.emplace_back(nextName(dropped, at));
    for (std::size_t i = 0; i < references_.size(); ++i) names.emplace_back(nameOf(references_.object(i)));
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
    // The counted copies leave their names, so that what was added stays readable.
    if (references_.empty()) return;
    std::string names;
    for (std::size_t i = 0; i < references_.size(); ++i) appendName(names, nameOf(references_.object(i)));
    const std::size_t count = references_.size();
    // Room for the names before the copies go: nothing can fail after that.
    if (droppedCount() != 0 || names.size() > EntityReferenceStore::spareBytes) {
        Spill& kept = spill();
        kept.dropped.reserve(kept.dropped.size() + names.size());
    }
    references_.clear();
    keepDropped(names, count);
}

} // namespace bpu::app
