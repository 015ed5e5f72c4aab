#pragma once
// The object of an instance: its class name decides the dress-up walk. It is
// also an entity and, for parts, an IEOMPartInterface with representations
// (hasRepresentation answers by exact UnicodeString equality and records each
// question). Either answer can be withheld per object.
//
// Objects by the million (four per instance of a generated model) share a
// handful of (class name, representations) combinations and the same few
// histories of questions. The node holds one pointer to an interned, immutable
// state: its profile [class name, representations in the order added] and its
// history [representation classes asked for, in order], both TextSequences.
// Configuring or questioning the node moves it to another state. Packed: the
// ObjectBase, the three interface pointers, the identity (16) and the state
// (8); 104 bytes with a 56-byte ObjectBase.
#include "application/EntityIdentity.h"
#include "application/FrameworkObject.h"
#include "application/InternedText.h"
#include "application/TextSequence.h"
#include "eom/IEOMObjectInterface.h"
#include "eom/IEOMPartInterface.h"

#include <unicode/unistr.h>

#include <atomic>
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
    const icu::UnicodeString& className() const noexcept;
    // Configuration, before the object is shared: moves it to the profile
    // with one representation more.
    void addRepresentation(const icu::UnicodeString& representation);
    // The representation classes asked for, in order, repeats included.
    std::vector<icu::UnicodeString> representationQueries() const;
    // Whether the two hold one record for their class name and
    // representations, and for their histories of questions: equal contents
    // always do.
    bool sharesProfileWith(const EomObjectNode& other) const noexcept;
    bool sharesQueriesWith(const EomObjectNode& other) const noexcept;

    // IEOMObjectInterface
    icu::UnicodeString getClassName() override;
    // IEntityInterface
    VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> getParent() override;
    VEK::PersistenceFW::CAEData::EntityReference getEntityReference() override;
    // IEOMPartInterface
    bool hasRepresentation(const icu::UnicodeString& representationClass) override;

private:
    // The interned (profile, history) pair; equal pairs are one State.
    struct State;
    static const State* stateOf(const TextSequence* profile, const TextSequence* queries);

    EntityIdentity identity_;
    // Never null. Each step swaps in the state it makes of the current one,
    // so concurrent questions each land once, without a lock.
    std::atomic<const State*> state_;
};

static_assert(sizeof(EomObjectNode) == sizeof(ObjectBase) + 3 * sizeof(void*) + sizeof(EntityIdentity) + sizeof(void*),
              "EomObjectNode has a hole: keep it packed, it is made by the million");
static_assert(sizeof(EomObjectNode) <= 104, "EomObjectNode grew past 104 bytes");

// UTF-8 text as the UnicodeString the object model uses.
icu::UnicodeString unicode(const std::string& text);

} // namespace bpu::app
