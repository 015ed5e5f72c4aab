#pragma once
// ServiceInstaller: puts a model's services into ServiceCacheBasePlugin's five
// static members (each through a counted handle) and empties all five again
// when it goes. An omitted service leaves its member empty: an absent service.
//
//   ServiceInstaller services(*model);                                        // all five
//   ServiceInstaller services(*model, ServiceSet::all().without(Service::EventManager));
//   services.replace(&mockEventManager);   // any object, e.g. a GoogleMock one
//   services.remove(Service::AdapterManager);
#include "appfw/IFrameworkAccessInterface.h"
#include "appfw/IInterfaceAdapterManagerInterface.h"
#include "appfw/ISelectionManagerInterface.h"
#include "eom/IEOMObjectFactoryInterface.h"
#include "eventmanager/VEKIEventManagerInterface.h"

namespace bpu::app {

class Model;

enum class Service : unsigned {
    FrameworkAccess = 1u << 0,
    ObjectFactory = 1u << 1,
    SelectionManager = 1u << 2,
    EventManager = 1u << 3,
    AdapterManager = 1u << 4,
};

class ServiceSet {
public:
    static constexpr ServiceSet all() noexcept { return ServiceSet(0x1fu); }
    constexpr ServiceSet without(Service service) const noexcept { return ServiceSet(bits_ & ~bit(service)); }
    constexpr bool contains(Service service) const noexcept { return (bits_ & bit(service)) != 0; }

private:
    constexpr explicit ServiceSet(unsigned bits) noexcept : bits_(bits) {}
    static constexpr unsigned bit(Service service) noexcept { return static_cast<unsigned>(service); }
    unsigned bits_;
};

class ServiceInstaller {
public:
    explicit ServiceInstaller(Model& model, ServiceSet services = ServiceSet::all());
    ServiceInstaller(const ServiceInstaller&) = delete;
    ServiceInstaller& operator=(const ServiceInstaller&) = delete;
    ~ServiceInstaller();

    // The model's own service.
    void install(Service service);
    void remove(Service service);
    // Another object in a member (null empties it).
    void replace(zel::quill::appfw::IFrameworkAccessInterface* service);
    void replace(VEK::EOM::IEOMObjectFactoryInterface* service);
    void replace(zel::quill::appfw::ISelectionManagerInterface* service);
    void replace(VEK::Framework::VEKIEventManagerInterface* service);
    void replace(zel::quill::appfw::IInterfaceAdapterManagerInterface* service);

    // Empties all five members.
    static void emptyCache() noexcept;

private:
    void place(Service service, bool present);

    Model& model_;
};

} // namespace bpu::app
