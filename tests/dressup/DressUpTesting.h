#pragma once
// Shared pieces of the dress-up tests: the fixture (reference balance plus a
// Utilities object made by the base plug-in's component), a sample model in
// which every stage of the operation has something to do, and readers of what
// the in-memory application recorded.
#include "bpu/component/BasePluginComponent.h"
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"

#include <memory>
#include <string>
#include <vector>

namespace bpu::test {

class DressUpTest : public ReferenceBalanceTest {
protected:
    using Utilities = zel::quill::plugin::baseplugin::Utilities;
    using Component = zel::quill::plugin::baseplugin::BasePluginComponent;

    std::unique_ptr<Utilities> utilities_ = Component::makeUtilities();
};

// Delivered in this order: A (assembly; a concentrated part two assemblies
// down), B (assembly; a computational part), C (a leaf part), Note (an entity,
// no instance). A maps K2 -> X, Y; B maps K1 -> X and K2 -> Y. Keys are made
// K1 before K2, so under the ascending order the key list is K1, K2 and the
// value list X (K1's), X, Y, Y (K2's): one event with value 1, one with 2.
std::unique_ptr<app::Model> sampleModel();
inline const std::vector<std::string> sampleKeys{"K1", "K2"};
inline const std::vector<std::string> sampleValues{"X", "X", "Y", "Y"};

// The instances the operation asked the object model for mappings, in order:
// exactly the entities that qualified.
std::vector<std::string> qualifyingInstances(app::Model& model);

// The "DressupVisibilityControl" value of each recorded event, in order (-1
// for an event without it).
std::vector<int> markerValues(const app::EventManager& events);

// The representation classes a part's object was asked about, in order, as
// "concentrated" / "computational" / the class name itself.
std::vector<std::string> representationQueries(const app::Model& model, const std::string& instance);

// The in-memory object's name behind a framework pointer ("" for null).
std::string nameOf(const VEK::VEKFrameworkObject* object);

} // namespace bpu::test
