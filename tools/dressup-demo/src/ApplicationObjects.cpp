/*
 * Compares a name with eleven objects fetched afresh from the model's accessors, keeping nothing
 * between calls.
 */
#include "ApplicationObjects.h"

#include <array>

namespace bpu::demo::detail {

app::ObjectBase* applicationObject(app::Model& model, std::string_view name)
{
    // The size must match the list: missing entries would be null pointers, which the loop below
    // dereferences.
    const std::array<app::ObjectBase*, 11> own = {
        &model.frameworkAccess(),  &model.persistenceFramework(), &model.session(),
        &model.persistenceModel(), &model.objectFactory(),        &model.eomModel(),
        &model.assembly(),         &model.entityList(),           &model.selectionManager(),
        &model.eventManager(),     &model.adapterManager()};
    for (app::ObjectBase* object : own) {
        if (object->nameView() == name) return object;
    }
    return nullptr;
}

} // namespace bpu::demo::detail
