#include "application/EomObjectNode.h"

namespace bpu::app {

icu::UnicodeString unicode(const std::string& text) { return icu::UnicodeString::fromUTF8(text); }

EomObjectNode::EomObjectNode(std::string name, std::int32_t id, icu::UnicodeString className)
    : FrameworkObject(std::move(name), "EomObjectNode"), className_(std::move(className))
{
    identity_.id = id;
}

void EomObjectNode::addRepresentation(icu::UnicodeString representation)
{
    representations_.push_back(std::move(representation));
}

icu::UnicodeString EomObjectNode::getClassName()
{
    enter(Operation::getClassName);
    return className_;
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
    queries_.push_back(representationClass);
    for (const icu::UnicodeString& representation : representations_) {
        if (representation == representationClass) return true;
    }
    return false;
}

} // namespace bpu::app
