#pragma once
// The object of an instance: its class name decides the dress-up walk. It is
// also an entity and, for parts, an IEOMPartInterface with representations
// (hasRepresentation answers by exact UnicodeString equality and records each
// question). Either answer can be withheld per object.
//
// Objects by the million (four per instance of a generated model) share a
// handful of (class name, representations) combinations and the same few
// histories of questions. The node holds the number of an interned, immutable
// state: its profile [class name, representations in the order added] and its
// history [representation classes asked for, in order], both TextSequences.
// Configuring or questioning the node moves it to another state. Packed: the
// ObjectBase, the three interface pointers and the identity (16), whose tail
// padding holds the state's 4-byte number: 88 bytes on 64-bit.
#include "application/EntityIdentity.h"
#include "application/FrameworkObject.h"
#include "application/InternedText.h"
#include "application/TextSequence.h"
#include "eom/IEOMObjectInterface.h"
#include "eom/IEOMPartInterface.h"

#include <unicode/unistr.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace bpu::app {

// Class names and representation classes the library looks for.
inline constexpr const char* assemblyClassName = "Assembly::Assembly";
inline constexpr const char* partClassName = "Part::Part";
inline constexpr const char* concentratedRepresentation = "Part::ConcentratedPartRep";
inline constexpr const char* computationalRepresentation = "CompPart::ComputationalPartRep";

// The identity is a base rather than a member so that the state's number can
// sit in the identity's tail padding (a member's padding is never reused).
class EomObjectNode : public FrameworkObject<VEK::EOM::IEOMObjectInterface, zel::quill::appfw::IEntityInterface,
                                             VEK::EOM::IEOMPartInterface>,
                      private EntityIdentity {
public:
    EomObjectNode(std::string name, std::int32_t id, const icu::UnicodeString& className);

    EntityIdentity& identity() noexcept { return *this; }
    const EntityIdentity& identity() const noexcept { return *this; }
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
    // First: it fills the identity's padding. Each step swaps in the number
    // of the state it makes of the current one, so concurrent questions each
    // land once, without a lock.
    std::atomic<std::uint32_t> state_;
};

// The number sits in the identity's padding where the compiler reuses a base's
// tail padding (the Itanium C++ ABI: GCC and clang, MinGW too); MSVC does not,
// and gives the node 8 bytes more.
#if !defined(_MSC_VER)
static_assert(sizeof(EomObjectNode) == sizeof(ObjectBase) + 3 * sizeof(void*) + sizeof(EntityIdentity),
              "EomObjectNode has a hole: keep it packed, it is made by the million");
static_assert(sizeof(EomObjectNode) <= 96, "EomObjectNode grew past 96 bytes");
#endif

// UTF-8 text as the UnicodeString the object model uses.
icu::UnicodeString unicode(const std::string& text);

} // namespace bpu::app
