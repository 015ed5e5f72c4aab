/*
 * Builds the sample model as an owned object graph and turns the application's recordings into
 * plain strings and numbers that one comparison can check. A test hands the model over, runs the
 * operation and only then calls the readers, which keep recorded order and drop nothing, so
 * positions in their results match positions in the recordings.
 */
#include "DressUpTesting.h"

#include <unicode/unistr.h>

namespace bpu::test {

using app::InstanceNode;
using app::ModelBuilder;

std::unique_ptr<app::Model> sampleModel()
{
    ModelBuilder b;
    InstanceNode& a = b.assembly("A");
    InstanceNode& aInner = b.assembly("A.inner", &a);
    InstanceNode& aInnermost = b.assembly("A.innermost", &aInner);
    b.part("A.part", &aInnermost, {app::concentratedRepresentation});
    InstanceNode& bb = b.assembly("B");
    b.part("B.part", &bb, {app::computationalRepresentation});
    b.part("C", nullptr, {app::concentratedRepresentation});
    b.entity("Note");

    InstanceNode& k1 = b.detachedInstance("K1");
    InstanceNode& k2 = b.detachedInstance("K2");
    InstanceNode& x = b.detachedInstance("X");
    InstanceNode& y = b.detachedInstance("Y");
    // A's entry names K2 although K1 was made first, so keys taken in walking order would come out
    // as K2, K1 and fail against sampleKeys.
    b.entry(b.mapping(a), &k2, {&x, &y});
    b.entry(b.mapping(bb), &k1, {&x});
    b.entry(b.mapping(bb), &k2, {&y});
    return b.build();
}

std::string nameOf(const VEK::VEKFrameworkObject* object)
{
    // Null gives an empty name, while a pointer with no in-memory object behind it gives
    // "<foreign>", so a failure message tells the two apart.
    if (object == nullptr) return {};
    const app::ObjectBase* behind = app::objectBehind(object);
    return behind != nullptr ? behind->name() : std::string("<foreign>");
}

std::vector<std::string> qualifyingInstances(app::Model& model)
{
    std::vector<std::string> names;
    for (const VEK::EOM::IEOMInstanceInterface* instance : model.eomModel().mappingQueries()) {
        names.push_back(nameOf(instance));
    }
    return names;
}

std::vector<int> markerValues(const app::EventManager& events)
{
    std::vector<int> values;
    for (const app::RecordedEvent& event : events.events()) {
        // An event without the property still takes a place, as -1.
        values.push_back(event.property("DressupVisibilityControl").value_or(-1));
    }
    return values;
}

std::vector<std::string> representationQueries(const app::Model& model, const std::string& instance)
{
    std::vector<std::string> queries;
    for (const icu::UnicodeString& query : model.objectOf(instance).representationQueries()) {
        std::string text;
        query.toUTF8String(text);
        if (text == app::concentratedRepresentation) text = "concentrated";
        else if (text == app::computationalRepresentation) text = "computational";
        queries.push_back(text);
    }
    return queries;
}

} // namespace bpu::test
