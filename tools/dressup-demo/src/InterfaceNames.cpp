/*
 * Translates between dotted interface names and interface ids through a constant table built at
 * compile time. The names and ids come from the interface classes themselves, so they are not
 * spelled out a second time here. Both functions walk the same table, so a name listed for a
 * message is also one the lookup accepts.
 */
#include "InterfaceNames.h"

#include "appfw/IEntityInterface.h"
#include "appfw/IEntityIteratorInterface.h"
#include "appfw/IEntityListInterface.h"
#include "appfw/IFrameworkAccessInterface.h"
#include "appfw/IInterfaceAdapterManagerInterface.h"
#include "appfw/ISelectionManagerInterface.h"
#include "baseplugin/IAssemblyInterface.h"
#include "eom/IEOMAssemblyInterface.h"
#include "eom/IEOMInstanceInterface.h"
#include "eom/IEOMModelInterface.h"
#include "eom/IEOMModelMappingEntryInterface.h"
#include "eom/IEOMModelMappingInterface.h"
#include "eom/IEOMObjectFactoryInterface.h"
#include "eom/IEOMObjectInterface.h"
#include "eom/IEOMPartInterface.h"
#include "eventmanager/VEKIEventManagerInterface.h"
#include "persistence/IEntityReferenceConstListInterface.h"
#include "persistence/IEntityReferenceListInterface.h"
#include "persistence/IModelInterface.h"
#include "persistence/IPFWInterface.h"
#include "persistence/IPersistenceSessionInterface.h"

#include <array>

namespace bpu::demo::detail {
namespace {

struct KnownInterface {
    const char* name;
    VEK::VEKInterfaceId id;
};

// The pack expands to one element per interface, in argument order, and sizeof... keeps the
// array's size in step with the list.
template <class... Interfaces>
constexpr auto table()
{
    return std::array<KnownInterface, sizeof...(Interfaces)>{
        KnownInterface{Interfaces::defaultInterfaceName(), Interfaces::defaultInterfaceId()}...};
}

// An interface missing from this list is unknown to both functions below; adding one also needs
// its header above.
constexpr auto known =
    table<zel::quill::appfw::IEntityInterface, zel::quill::appfw::IEntityIteratorInterface,
          zel::quill::appfw::IEntityListInterface, zel::quill::appfw::IFrameworkAccessInterface,
          zel::quill::appfw::IInterfaceAdapterManagerInterface, zel::quill::appfw::ISelectionManagerInterface,
          zel::quill::plugin::baseplugin::IAssemblyInterface, VEK::EOM::IEOMAssemblyInterface,
          VEK::EOM::IEOMInstanceInterface, VEK::EOM::IEOMModelInterface, VEK::EOM::IEOMModelMappingEntryInterface,
          VEK::EOM::IEOMModelMappingInterface, VEK::EOM::IEOMObjectFactoryInterface, VEK::EOM::IEOMObjectInterface,
          VEK::EOM::IEOMPartInterface, VEK::Framework::VEKIEventManagerInterface,
          VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface,
          VEK::PersistenceFW::CAEData::IEntityReferenceListInterface, VEK::PersistenceFW::CAEData::IModelInterface,
          VEK::PersistenceFW::CAEData::IPFWInterface, VEK::PersistenceFW::CAEData::IPersistenceSessionInterface>();

} // namespace

// The whole name must match exactly, including case. A linear search is enough for a table this
// short.
std::optional<VEK::VEKInterfaceId> interfaceIdOf(std::string_view dottedName)
{
    for (const KnownInterface& interface : known) {
        if (dottedName == interface.name) return interface.id;
    }
    return std::nullopt;
}

std::string knownInterfaceNames()
{
    std::string names;
    // The separator goes before every name but the first, giving "a, b". The explicit std::string
    // is needed because two character pointers cannot be added.
    for (const KnownInterface& interface : known) names += (names.empty() ? "" : ", ") + std::string(interface.name);
    return names;
}

} // namespace bpu::demo::detail
