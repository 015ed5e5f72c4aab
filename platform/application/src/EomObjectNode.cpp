#include "application/EomObjectNode.h"

#include "application/StripedLock.h"

namespace bpu::app {

icu::UnicodeString unicode(const std::string& text) { return icu::UnicodeString::fromUTF8(text); }

EomObjectNode::EomObjectNode(std::string name, std::int32_t id, const icu::UnicodeString& className)
    : FrameworkObject(std::move(name), "EomObjectNode"), className_(interned(className))
{
    identity_.id = id;
}

void EomObjectNode::addRepresentation(const icu::UnicodeString& representation)
{
    representations_.push_back(interned(representation));
}

std::vector<icu::UnicodeString> EomObjectNode::representationQueries() const
{
    std::vector<icu::UnicodeString> asked;
    const std::lock_guard<std::mutex> lock(lockFor(this));
    asked.reserve(queries_.size());
    for (const icu::UnicodeString* query : queries_) asked.push_back(*query);
    return asked;
}

icu::UnicodeString EomObjectNode::getClassName()
{
    enter(Operation::getClassName);
    return *className_;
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
    {
        const std::lock_guard<std::mutex> lock(lockFor(this));
        queries_.push_back(asked);
    }
    for (const icu::UnicodeString* representation : representations_) {
        if (representation == asked) return true; // interned: equal texts are one copy
    }
    return false;
}

} // namespace bpu::app
