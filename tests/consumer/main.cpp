// A module of the application that tests its own code against the in-memory
// application: it makes a Utilities through the base plug-in's component and
// switches the dress-up markers on for a tiny model.
#include "bpu/application/Application.h"
#include "bpu/component/BasePluginComponent.h"

#include <cstdio>

int main()
{
    using namespace bpu::app;
    ModelBuilder b;
    InstanceNode& top = b.assembly("Top");              // a top-level assembly ...
    b.part("Bolt", &top, {concentratedRepresentation}); // ... above a dress-up part
    b.entry(b.mapping(top), &b.detachedInstance("Key"), {&b.detachedInstance("Mapped")});
    std::unique_ptr<Model> model = b.build();
    {
        ServiceInstaller services(*model); // fills the service cache, empties it at scope end
        auto utilities = zel::quill::plugin::baseplugin::BasePluginComponent::makeUtilities();
        utilities->showDressUpVisibilityControlMarker(true);
    }
    // The first event carries the mapping's key with the value 1.
    const std::vector<RecordedEvent>& events = model->eventManager().events();
    const bool ok = !events.empty() && events[0].property("DressupVisibilityControl") == 1 &&
                    events[0].entityNames == std::vector<std::string>{"Key"};
    for (const RecordedEvent& event : events) std::printf("%s\n", describe(event).c_str());
    std::printf("consumer: %s\n", ok ? "ok" : "wrong");
    return ok ? 0 : 1;
}
