#pragma once
/// \file
/// IEOMPartInterface: a part of the object model and its representations;
/// a platform declaration: the library calls it, the platform implements it.
#include "kernel/VEKFrameworkObject.h"

#include <unicode/unistr.h>

namespace VEK::EOM {

/// An object-model part.
class IEOMPartInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.EOM.IEOMPart", 0xe6882e0414cd3c55ULL, 0xb5071e1a62e7b15eULL)

    /// True when the part has a representation of class `representationClass`.
    virtual bool hasRepresentation(const icu::UnicodeString& representationClass) = 0;

protected:
    ~IEOMPartInterface() = default;
};

} // namespace VEK::EOM
