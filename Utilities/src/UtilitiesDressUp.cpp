#include "Utilities/Utilities.h"

#include "DressUpContent.h"
#include "appfw/IEntityInterface.h"
#include "appfw/IEntityIteratorInterface.h"
#include "appfw/IEntityListInterface.h"
#include "baseplugin/IAssemblyInterface.h"
#include "eom/IEOMInstanceInterface.h"
#include "eom/IEOMModelInterface.h"
#include "eom/IEOMModelMappingInterface.h"
#include "eom/IEOMObjectInterface.h"
#include "persistence/IEntityReferenceConstListInterface.h"
#include "persistence/IEntityReferenceListInterface.h"
#include "sequence/FrameworkSequence.h"
#include "servicecache/ServiceCacheBasePlugin.h"

namespace zel::quill::plugin::baseplugin {

using VEK::FrameworkSequence;
using VEK::VEKSmartPointer;
using VEK::EOM::IEOMInstanceInterface;
using VEK::EOM::IEOMModelInterface;
using VEK::EOM::IEOMModelMappingInterface;
using VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface;
using VEK::PersistenceFW::CAEData::IEntityReferenceListInterface;
using VEK::PersistenceFW::CAEData::IModelInterface;
using zel::quill::appfw::IEntityInterface;
using zel::quill::appfw::IEntityIteratorInterface;
using zel::quill::appfw::IEntityListInterface;

using ConstList = VEKSmartPointer<IEntityReferenceConstListInterface>;

// The handles are declared in the order that makes them go, on every path, as
// the walk's contract says: lists first, then the walk's cursor, the map, the
// entity list, the assembly, the view and the model last.
void Utilities::showDressUpVisibilityControlMarker(bool show)
{
    const VEKSmartPointer<IModelInterface> model = getCurrentModel();
    const auto& objectFactory = ServiceCacheBasePlugin::eomObjectFactory_;
    const auto& selectionManager = ServiceCacheBasePlugin::selectionManager_;
    if (model.isEmpty() || objectFactory.isEmpty() || selectionManager.isEmpty()) return;

    // Strict: an object-model object of the model that is no model is a failure.
    const VEKSmartPointer<IEOMModelInterface> view(objectFactory->getEOMObject(model));
    if (view.isEmpty()) return;

    if (!show) {
        notifyMDP2ModifyMarker(ConstList(), ConstList(), false);
        return;
    }

    VEKSmartPointer<IAssemblyInterface> assembly;
    assembly.assign(view->getModelAssembly(), false);
    if (assembly.isEmpty()) return;

    const VEKSmartPointer<IEntityListInterface> entities = assembly->getEntityList();
    if (entities.isEmpty()) return;

    EntityReferenceMap entityMap;
    const VEKSmartPointer<IEntityIteratorInterface> iterator = entities->getIterator();
    // The framework promises an iterator; without one there is nothing to walk
    // and nothing to announce.
    if (iterator.isEmpty()) return;

    VEKSmartPointer<IEntityInterface> entity;
    VEKSmartPointer<IEOMInstanceInterface> instance;
    while (iterator->nextEntity(entity)) {
        instance.assign(entity, false);
        if (instance.isEmpty() || !detail::hasDressUpContent(instance)) continue;

        const FrameworkSequence<VEKSmartPointer<IEOMModelMappingInterface>> mappings = view->getModelMappings(instance);
        for (const VEKSmartPointer<IEOMModelMappingInterface>& mapping : mappings) {
            getEntitiesFromModelMapping(mapping, entityMap);
        }
    }

    const VEKSmartPointer<IEntityReferenceListInterface> keyList = selectionManager->createEntityReferenceList();
    const VEKSmartPointer<IEntityReferenceListInterface> valueList = selectionManager->createEntityReferenceList();
    // The framework promises new lists; without them there is nothing to fill.
    if (keyList.isEmpty() || valueList.isEmpty()) return;

    // Map order is the adapter manager's order: each key once, its list once.
    for (const auto& [key, references] : entityMap) {
        keyList->addEntityReference(key);
        const ConstList referencesToAdd(references);
        valueList->addEntityReferences(referencesToAdd, ConstList());
    }

    const ConstList values(valueList);
    const ConstList keys(keyList);
    notifyMDP2ModifyMarker(keys, values, true);
}

} // namespace zel::quill::plugin::baseplugin
