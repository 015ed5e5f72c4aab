#include "bpu/application/EomObjectNode.h"

#include "bpu/application/CallJournal.h"

namespace bpu::app {

EomObjectNode::EomObjectNode(std::string_view name, std::int32_t id, const icu::UnicodeString* className)
    : EntityObject(name, "EomObjectNode", id)
{
    texts_.push_back(className);
}

void EomObjectNode::addRepresentation(const icu::UnicodeString* representation) { texts_.push_back(representation); }

std::vector<icu::UnicodeString> EomObjectNode::representationQueries() const { return journal().questions(*this); }

icu::UnicodeString EomObjectNode::getClassName()
{
    enter(Operation::getClassName);
    return className();
}

bool EomObjectNode::hasRepresentation(const icu::UnicodeString& representationClass)
{
    enter(Operation::hasRepresentation);
    if (CallJournal::observesCalls()) journal().noteQuestion(*this, representationClass);
    for (std::size_t i = 1; i < texts_.size(); ++i) {
        if (*texts_[i] == representationClass) return true;
    }
    return false;
}

} // namespace bpu::app
