#pragma once
// The model of a run as a Graphviz graph (dot): the model's assembly and the
// entities of its list, the instance tree below them (an edge per
// sub-instance, in order), the instances that no tree or list holds (mapping
// keys), and the other entities. Marked, in the drawing and in each node's
// `class` attribute (kept in SVG output, and read by the tests):
//
//   qualifies   an instance found to carry dress-up content (filled green)
//   event<N>    an entity whose reference event N carries (its label says
//               "event N", with a count when it is carried more than once)
//   listed      an entity of the assembly's list (a dashed edge from the assembly)
//
// `instances` and `others` are the description's instances and other
// entities, in file order (LoadedModel's).
#include "bpu/application/EntityNode.h"
#include "bpu/application/InstanceNode.h"
#include "bpu/application/Model.h"
#include "bpu/application/RecordedEvent.h"
#include "dressup/MarkerRun.h"

#include <ostream>
#include <string>
#include <vector>

namespace bpu::demo {

void printDot(std::ostream& out, app::Model& model, const std::vector<app::InstanceNode*>& instances,
              const std::vector<app::EntityNode*>& others, const MarkerRun& run);

} // namespace bpu::demo
