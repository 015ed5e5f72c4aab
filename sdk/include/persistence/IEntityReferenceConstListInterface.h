#pragma once
#include "kernel/VEKFrameworkObject.h"

#include <cstdint>

namespace VEK::PersistenceFW::CAEData {

class IEntityReferenceConstListInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.PersistenceFW.CAEData.IEntityReferenceConstList", 0x23b1527ebcd736e6ULL,
                           0x8edca8c553de4ee6ULL)

    virtual std::int64_t getCount() = 0;

protected:
    ~IEntityReferenceConstListInterface() = default;
};

} // namespace VEK::PersistenceFW::CAEData
