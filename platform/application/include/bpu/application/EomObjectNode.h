#pragma once
// The object of an instance: its class name decides the dress-up walk. It is
// also an entity and, for parts, an IEOMPartInterface with representations
// (hasRepresentation answers by exact UnicodeString equality; the call
// journal keeps the classes asked for). Either answer can be withheld per
// object.
//
// The class name and the representations are texts the node refers to, not
// copies: a model keeps one copy of each distinct text (Model::text) for its
// objects, which it outlives.
#include "bpu/application/EntityObject.h"
#include "bpu/application/InlineVector.h"
#include "bpu/application/Unicode.h"
#include "eom/IEOMObjectInterface.h"
#include "eom/IEOMPartInterface.h"

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bpu::app {

// Class names and representation classes the library looks for.
inline constexpr const char* assemblyClassName = "Assembly::Assembly";
inline constexpr const char* partClassName = "Part::Part";
inline constexpr const char* concentratedRepresentation = "Part::ConcentratedPartRep";
inline constexpr const char* computationalRepresentation = "CompPart::ComputationalPartRep";

class EomObjectNode : public EntityObject<VEK::EOM::IEOMObjectInterface, zel::quill::appfw::IEntityInterface,
                                          VEK::EOM::IEOMPartInterface> {
public:
    // `className` must outlive the node (a pointer: a temporary will not do).
    EomObjectNode(std::string_view name, std::int32_t id, const icu::UnicodeString* className);

    const icu::UnicodeString& className() const noexcept { return *texts_[0]; }
    // Configuration, before the object is shared; `representation` must
    // outlive the node.
    void addRepresentation(const icu::UnicodeString* representation);
    // The representation classes asked for, in order, repeats included (what
    // the call journal observed).
    std::vector<icu::UnicodeString> representationQueries() const;

    // IEOMObjectInterface
    icu::UnicodeString getClassName() override;
    // IEOMPartInterface
    bool hasRepresentation(const icu::UnicodeString& representationClass) override;

private:
    // The class name, then the representations: a part has one, and both
    // fit inline.
    InlineVector<const icu::UnicodeString*, 2> texts_;
};

// Four per instance of a generated model.
static_assert(sizeof(EomObjectNode) <= sizeof(ObjectBase) + 9 * sizeof(void*) + 8, "EomObjectNode grew");

} // namespace bpu::app
