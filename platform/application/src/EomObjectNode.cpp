#include "application/EomObjectNode.h"

namespace bpu::app {

icu::UnicodeString unicode(const std::string& text) { return icu::UnicodeString::fromUTF8(text); }

EomObjectNode::EomObjectNode(std::string name, std::int32_t id, const icu::UnicodeString& className)
    : FrameworkObject(std::move(name), "EomObjectNode"), profile_(TextSequence::appended(nullptr, interned(className)))
{
    identity_.id = id;
}

void EomObjectNode::addRepresentation(const icu::UnicodeString& representation)
{
    profile_ = TextSequence::appended(profile_, interned(representation));
}

std::vector<icu::UnicodeString> EomObjectNode::representationQueries() const
{
    std::vector<icu::UnicodeString> asked;
    if (const TextSequence* history = queries_.load(std::memory_order_acquire)) {
        asked.reserve(history->size());
        for (const icu::UnicodeString* query : history->elements()) asked.push_back(*query);
    }
    return asked;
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
    const TextSequence* before = queries_.load(std::memory_order_acquire);
    const TextSequence* after = nullptr;
    do {
        after = TextSequence::appended(before, asked);
    } while (!queries_.compare_exchange_weak(before, after, std::memory_order_acq_rel, std::memory_order_acquire));
    // The profile's elements after the class name; interned: equal texts are one copy.
    for (const TextSequence* held = profile_; held->withoutBack(); held = held->withoutBack()) {
        if (held->back() == asked) return true;
    }
    return false;
}

} // namespace bpu::app
