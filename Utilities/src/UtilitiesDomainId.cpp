#include "Utilities/Utilities.h"

#include "servicecache/ServiceCacheBasePlugin.h"

namespace zel::quill::plugin::baseplugin {

long long Utilities::getDomainId(const std::string& name)
{
    long long id = 0;
    const auto& eventManager = ServiceCacheBasePlugin::eventManager_;
    // Without an event manager the cache is neither read nor written.
    if (eventManager.isEmpty()) return 0;

    const auto cached = domainIds_.find(name);
    if (cached != domainIds_.end()) return cached->second;

    // No cache position is held across the call: the event manager may call
    // back into this object.
    const bool answered = eventManager->lookupDomainId(name, id).isOk();
    // A failed answer is passed on as the event manager left it, and not kept.
    if (!answered) return id;

    // Searched afresh, so an entry a callback made meanwhile gets this answer.
    domainIds_.insert_or_assign(name, id);
    return id;
}

} // namespace zel::quill::plugin::baseplugin
