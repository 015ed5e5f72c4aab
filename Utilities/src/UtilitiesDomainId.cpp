#include "Utilities/Utilities.h"

#include "servicecache/ServiceCacheBasePlugin.h"

#include <map>
#include <string>

namespace zel::quill::plugin::baseplugin {
namespace {

// The miss: asks the event manager (present: the caller tested it) and keeps a
// successful answer. Out of line so that the hit, which a caller repeats, does
// not set up the registers and the answer's slot only this path uses
// (domain-id in bench/ratios --instructions).
[[gnu::noinline]] long long askAndKeep(std::map<std::string, long long>& domainIds, const std::string& name)
{
    long long id = 0;
    // No cache position is held across the call: the event manager may call
    // back into the Utilities object.
    const bool answered = ServiceCacheBasePlugin::eventManager_->lookupDomainId(name, id).isOk();
    // A failed answer is passed on as the event manager left it, and not kept.
    if (!answered) return id;

    // Searched afresh, so an entry a callback made meanwhile gets this answer.
    domainIds.insert_or_assign(name, id);
    return id;
}

} // namespace

long long Utilities::getDomainId(const std::string& name)
{
    // Without an event manager the cache is neither read nor written.
    if (ServiceCacheBasePlugin::eventManager_.isEmpty()) return 0;

    const auto cached = domainIds_.find(name);
    if (cached != domainIds_.end()) return cached->second;
    return askAndKeep(domainIds_, name);
}

} // namespace zel::quill::plugin::baseplugin
