#pragma once
// The in-memory application's own objects of a model (the framework access,
// the persistence objects, the root assembly, its list, the managers), found
// by name through the model's accessors. The host never looks a name up in
// the model itself: the first lookup makes a ModelNames::distinctByMaker
// model index every object it holds and every one made after, some 50 bytes
// each (a mapping entry among them), which is the most of what a model of
// millions of entries would cost beyond its objects.
#include "bpu/application/Model.h"

#include <string_view>

namespace bpu::demo::detail {

// Null when no object of the application's own has that name.
app::ObjectBase* applicationObject(app::Model& model, std::string_view name);

} // namespace bpu::demo::detail
