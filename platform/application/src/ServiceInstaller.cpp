#include "bpu/application/ServiceInstaller.h"

#include "bpu/application/CountedPointer.h"
#include "bpu/application/Model.h"
#include "servicecache/ServiceCacheBasePlugin.h"

namespace bpu::app {

using Cache = zel::quill::plugin::baseplugin::ServiceCacheBasePlugin;
namespace appfw = zel::quill::appfw;

namespace {

// A template because the cache members are handles of different types.
template <class Pointer>
void empty(Pointer& member) noexcept
{
    member = Pointer();
}

// The constructor installs only what is listed here, so a new service needs an entry as well as a
// case in place() and a line in emptyCache().
constexpr Service everyService[] = {Service::FrameworkAccess, Service::ObjectFactory, Service::SelectionManager,
                                    Service::EventManager, Service::AdapterManager};

} // namespace

// The model is kept by reference and must outlive later calls to install().
ServiceInstaller::ServiceInstaller(Model& model, ServiceSet services) : model_(model)
{
    for (Service service : everyService) {
        if (services.contains(service)) install(service);
    }
}

ServiceInstaller::~ServiceInstaller() { emptyCache(); }

void ServiceInstaller::install(Service service) { place(service, true); }

void ServiceInstaller::remove(Service service) { place(service, false); }

// One switch for both: a removed service is a null of the member's type.
void ServiceInstaller::place(Service service, bool present)
{
    switch (service) {
    case Service::FrameworkAccess:
        // The conditional has the service's own pointer type even when it yields null, so
        // installing and removing pick the same replace() overload, and with it the same cache
        // member.
        replace(present ? &model_.frameworkAccess() : nullptr);
        break;
    case Service::ObjectFactory:
        replace(present ? &model_.objectFactory() : nullptr);
        break;
    case Service::SelectionManager:
        replace(present ? &model_.selectionManager() : nullptr);
        break;
    case Service::EventManager:
        replace(present ? &model_.eventManager() : nullptr);
        break;
    case Service::AdapterManager:
        replace(present ? &model_.adapterManager() : nullptr);
        break;
    }
}

// Each assignment moves a fresh counted handle in; the member's former object
// leaves with the temporary, which releases it.
void ServiceInstaller::replace(appfw::IFrameworkAccessInterface* to) { Cache::frameworkAccess_ = counted(to); }
void ServiceInstaller::replace(VEK::EOM::IEOMObjectFactoryInterface* to) { Cache::eomObjectFactory_ = counted(to); }
void ServiceInstaller::replace(appfw::ISelectionManagerInterface* to) { Cache::selectionManager_ = counted(to); }
void ServiceInstaller::replace(VEK::Framework::VEKIEventManagerInterface* to) { Cache::eventManager_ = counted(to); }
void ServiceInstaller::replace(appfw::IInterfaceAdapterManagerInterface* to) { Cache::adapterManager_ = counted(to); }

void ServiceInstaller::emptyCache() noexcept
{
    // Clears all five members, whether or not this installer filled them.
    empty(Cache::frameworkAccess_);
    empty(Cache::eomObjectFactory_);
    empty(Cache::selectionManager_);
    empty(Cache::eventManager_);
    empty(Cache::adapterManager_);
}

} // namespace bpu::app
