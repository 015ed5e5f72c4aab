#pragma once
// The framework exception "VEK.Services.TypeRegistry.TypeRegistryException",
// created by name through the framework's registry while this library is
// loaded. Its detail is a VEKResult_22_9 (counted shared data).
#include "exceptions/FrameworkUserException.h"
#include "kernel/VEKResult_22_9.h"

namespace VEK::Services::TypeRegistry {
class TypeRegistryException;
} // namespace VEK::Services::TypeRegistry

// Declared before the class derives from it, so that the export reaches the
// one instantiation, which the library defines.
extern template class BASEPLUGINUTILITIES_API
    ::VEK::FrameworkUserException<VEK::Services::TypeRegistry::TypeRegistryException, VEK::VEKResult_22_9>;

namespace VEK::Services::TypeRegistry {

class BASEPLUGINUTILITIES_API TypeRegistryException final
    : public ::VEK::FrameworkUserException<TypeRegistryException, VEK::VEKResult_22_9> {
public:
    static constexpr const char* dottedName() noexcept { return "VEK.Services.TypeRegistry.TypeRegistryException"; }

    using FrameworkUserException::FrameworkUserException;
};

} // namespace VEK::Services::TypeRegistry
