#pragma once
// RawDressUp ("dressup-raw"): the baseline of
// Utilities::showDressUpVisibilityControlMarker(true). It makes the outside
// calls the library makes, in the same order and with the same arguments:
// the services, the current-model chain, the walk of the assembly and its
// sub-instances, the class names and representations, the mappings and their
// entries, one adapter-manager comparison wherever the library's map compares,
// the lists, the payload written through the kernel and the raised events.
// What it leaves out is the library's own machinery: every cast is a raw
// query plus addReference, released by hand; the working map is a plain
// std::map whose comparator calls the adapter manager directly; the domain
// ids are a plain map lookup.
//
//   RawDressUp raw;          // fetches its two payload type codes
//   raw.showMarkers();       // the same events as the library's operation
//
// Only the paths a well-formed model takes are mirrored: a framework failure
// is not expected and not handled.
#include "kernel/VEKTypeCode_22_9.h"

#include <unicode/unistr.h>

#include <map>
#include <string>

namespace VEK::EOM {
class IEOMInstanceInterface;
class IEOMModelMappingInterface;
class IEOMObjectInterface;
} // namespace VEK::EOM
namespace VEK::PersistenceFW::CAEData {
class IEntityReferenceConstListInterface;
} // namespace VEK::PersistenceFW::CAEData
namespace zel::quill::appfw {
class IEntityInterface;
} // namespace zel::quill::appfw

namespace bpu::bench {

class RawDressUp {
public:
    RawDressUp();
    RawDressUp(const RawDressUp&) = delete;
    RawDressUp& operator=(const RawDressUp&) = delete;
    ~RawDressUp();

    void showMarkers();

private:
    struct Walk; // one run's working map

    bool hasDressUpContent(VEK::EOM::IEOMInstanceInterface* instance);
    bool subtreeHasDressUpContent(VEK::EOM::IEOMInstanceInterface* instance);
    bool partHasDressUpRepresentation(VEK::EOM::IEOMObjectInterface* partObject);
    void gather(VEK::EOM::IEOMModelMappingInterface* mapping, Walk& walk);
    void notify(VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface* keys,
                VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface* values);
    void raise(VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface* target, int value);
    long long domainId(const std::string& name);

    icu::UnicodeString assemblyClass_;
    icu::UnicodeString partClass_;
    icu::UnicodeString concentratedRepresentation_;
    icu::UnicodeString computationalRepresentation_;
    std::string domainName_;
    std::string propertyName_;
    VEK::VEKTypeCode_22_9 entityEventData_;
    VEK::VEKTypeCode_22_9 namedProperty_;
    std::map<std::string, long long> domainIds_;
};

} // namespace bpu::bench
