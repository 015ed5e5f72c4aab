#pragma once
#include "kernel/VEKFrameworkObject.h"

#include <unicode/unistr.h>

namespace VEK::EOM {

class IEOMObjectInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.EOM.IEOMObject", 0x0ed91838164f3111ULL, 0xa17624d6083d3df8ULL)

    /// The object-model class name, such as "Part::Part".
    virtual icu::UnicodeString getClassName() = 0;

protected:
    ~IEOMObjectInterface() = default;
};

} // namespace VEK::EOM
