#pragma once
// The object of an instance: its class name decides the dress-up walk. It is
// also an entity and, for parts, an IEOMPartInterface with representations
// (hasRepresentation answers by exact UnicodeString equality and records each
// question). Either answer can be withheld per object.
#include "application/EntityIdentity.h"
#include "application/FrameworkObject.h"
#include "application/InternedText.h"
#include "application/PointerList.h"
#include "eom/IEOMObjectInterface.h"
#include "eom/IEOMPartInterface.h"

#include <unicode/unistr.h>

#include <string>
#include <vector>

namespace bpu::app {

// Class names and representation classes the library looks for.
inline constexpr const char* assemblyClassName = "Assembly::Assembly";
inline constexpr const char* partClassName = "Part::Part";
inline constexpr const char* concentratedRepresentation = "Part::ConcentratedPartRep";
inline constexpr const char* computationalRepresentation = "CompPart::ComputationalPartRep";

class EomObjectNode : public FrameworkObject<VEK::EOM::IEOMObjectInterface, zel::quill::appfw::IEntityInterface,
                                             VEK::EOM::IEOMPartInterface> {
public:
    EomObjectNode(std::string name, std::int32_t id, const icu::UnicodeString& className);

    EntityIdentity& identity() noexcept { return identity_; }
    const icu::UnicodeString& className() const noexcept { return *className_; }
    void addRepresentation(const icu::UnicodeString& representation);
    // The representation classes asked for, in order.
    std::vector<icu::UnicodeString> representationQueries() const;

    // IEOMObjectInterface
    icu::UnicodeString getClassName() override;
    // IEntityInterface
    VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> getParent() override;
    VEK::PersistenceFW::CAEData::EntityReference getEntityReference() override;
    // IEOMPartInterface
    bool hasRepresentation(const icu::UnicodeString& representationClass) override;

private:
    EntityIdentity identity_;
    // Interned texts: objects by the million share a handful of them.
    const icu::UnicodeString* className_;
    PointerList<const icu::UnicodeString> representations_;
    PointerList<const icu::UnicodeString> queries_; // guarded by lockFor(this)
};

// UTF-8 text as the UnicodeString the object model uses.
icu::UnicodeString unicode(const std::string& text);

} // namespace bpu::app
