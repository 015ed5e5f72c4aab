#pragma once
// A framework object that is a model and an entity, for the handle tests: only
// its counting and its casts matter, so its operations answer nothing.
#include "appfw/IEntityInterface.h"
#include "bpu/application/FrameworkObject.h"
#include "persistence/IModelInterface.h"

#include <string>
#include <utility>

namespace bpu::test {

class Probe
    : public app::FrameworkObject<VEK::PersistenceFW::CAEData::IModelInterface, zel::quill::appfw::IEntityInterface> {
public:
    explicit Probe(std::string name, const char* type = "Probe") : FrameworkObject(std::move(name), type) {}
    VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> getParent() override { return {}; }
    VEK::PersistenceFW::CAEData::EntityReference getEntityReference() override { return {}; }
};

// Counts addReference and releaseReference calls, which the count alone cannot
// tell apart from a matching pair.
class CountingProbe : public Probe {
public:
    explicit CountingProbe(std::string name) : Probe(std::move(name), "CountingProbe") {}

    void addReference() override
    {
        ++adds;
        Probe::addReference();
    }
    VEK::VEKPendingObjectHandle releaseReference() override
    {
        ++releases;
        return Probe::releaseReference();
    }

    long adds = 0;
    long releases = 0;
};

} // namespace bpu::test
