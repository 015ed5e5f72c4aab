#pragma once
// An assembly's entity list and its iterators. getIterator makes a new
// iterator (a transient object of the list's arena) that delivers the list's
// entities in order, as they are when the iterator is made; a null element is
// delivered as an empty pointer. setYieldsIterator(false) makes getIterator
// give an empty pointer instead.
#include "bpu/application/FrameworkObject.h"
#include "appfw/IEntityIteratorInterface.h"
#include "appfw/IEntityListInterface.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace bpu::app {

class Arena;

class EntityIterator : public FrameworkObject<zel::quill::appfw::IEntityIteratorInterface> {
public:
    EntityIterator(std::string_view name, std::vector<zel::quill::appfw::IEntityInterface*> entities);

    bool nextEntity(VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface>& entity) override;

private:
    std::vector<zel::quill::appfw::IEntityInterface*> entities_;
    std::size_t next_ = 0;
};

class EntityList : public FrameworkObject<zel::quill::appfw::IEntityListInterface> {
public:
    EntityList(std::string_view name, Arena& arena);

    // Not counted; may hold null.
    std::vector<zel::quill::appfw::IEntityInterface*>& entities() noexcept { return entities_; }
    void setYieldsIterator(bool yields) noexcept { yieldsIterator_ = yields; }

    VEK::VEKSmartPointer<zel::quill::appfw::IEntityIteratorInterface> getIterator() override;

private:
    Arena& arena_;
    std::vector<zel::quill::appfw::IEntityInterface*> entities_;
    bool yieldsIterator_ = true;
    std::atomic<std::size_t> iteratorsMade_{0};
};

} // namespace bpu::app
