#pragma once
/// \file
/// IEOMObjectInterface: an object of the object model, known by its class name;
/// a platform declaration: the library calls it, the platform implements it.
#include "kernel/VEKFrameworkObject.h"

#include <unicode/unistr.h>

namespace VEK::EOM {

/// An object-model object.
class IEOMObjectInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.EOM.IEOMObject", 0x0ed91838164f3111ULL, 0xa17624d6083d3df8ULL)

    /// The object-model class name, such as "Part::Part".
    virtual icu::UnicodeString getClassName() = 0;

protected:
    ~IEOMObjectInterface() = default;
};

} // namespace VEK::EOM
