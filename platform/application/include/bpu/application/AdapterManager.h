#pragma once
// The adapter-manager service: isEntityReferenceLess is a strict weak order of
// its own over entity references (the handle is not looked at):
//   Ascending  — by partA, then partB, then partC (the default); an
//                in-memory entity's partA is its id, which ModelBuilder gives
//                in order of creation, so Ascending is the order the test
//                built the entities in
//   Descending — the reverse of Ascending
//   Custom     — a given predicate (it must be a strict weak order)
// The call journal counts the calls; the argument pairs are recorded on request.
#include "bpu/application/FrameworkObject.h"
#include "bpu/application/ReferenceRecord.h"
#include "appfw/IInterfaceAdapterManagerInterface.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace bpu::app {

enum class ReferenceOrder { Ascending, Descending, Custom };

class AdapterManager : public FrameworkObject<zel::quill::appfw::IInterfaceAdapterManagerInterface> {
public:
    using Predicate = std::function<bool(const VEK::PersistenceFW::CAEData::EntityReference&,
                                         const VEK::PersistenceFW::CAEData::EntityReference&)>;

    explicit AdapterManager(std::string_view name);

    void setOrder(ReferenceOrder order) noexcept { order_ = order; }
    void setOrder(Predicate custom)
    {
        custom_ = std::move(custom);
        order_ = ReferenceOrder::Custom;
    }
    void recordArguments(bool record) noexcept { recording_.store(record, std::memory_order_relaxed); }
    // The recorded pairs, in order; read them once the callers are done.
    const std::vector<std::pair<ReferenceRecord, ReferenceRecord>>& arguments() const noexcept { return pairs_; }
    // Calls of isEntityReferenceLess on this object, as the call journal observed them.
    long comparisons() const { return calls(Operation::isEntityReferenceLess); }

    bool isEntityReferenceLess(const VEK::PersistenceFW::CAEData::EntityReference& first,
                               const VEK::PersistenceFW::CAEData::EntityReference& second) override;

private:
    ReferenceOrder order_ = ReferenceOrder::Ascending;
    Predicate custom_;
    std::atomic<bool> recording_{false};
    std::mutex mutex_; // guards pairs_
    std::vector<std::pair<ReferenceRecord, ReferenceRecord>> pairs_;
};

// The Ascending order, for tests that predict the library's output order.
bool referenceAscending(const VEK::PersistenceFW::CAEData::EntityReference& first,
                        const VEK::PersistenceFW::CAEData::EntityReference& second) noexcept;

} // namespace bpu::app
