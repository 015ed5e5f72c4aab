#include "bpu/application/EntityNames.h"

#include "bpu/application/EntityReferenceList.h"
#include "bpu/application/ReferenceRecord.h"

namespace bpu::app {

std::size_t EntityNames::size() const noexcept
{
    if (!list_) return 0;
    // With a count of 3, a list grown to 5 still gives 3, and one cut down to 2 gives 2.
    const std::size_t held = list_->references().size();
    return count_ < held ? count_ : held;
}

std::string EntityNames::operator[](std::size_t i) const { return entityName(list_->references().object(i)); }

std::vector<std::string> EntityNames::toVector() const
{
    std::vector<std::string> names;
    names.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) names.push_back((*this)[i]);
    return names;
}

} // namespace bpu::app
