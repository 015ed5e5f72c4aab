#include "application/ModelBuilder.h"

namespace bpu::app {

ModelBuilder::ModelBuilder(ModelNames names)
    : model_(std::make_unique<Model>(names)), probeNames_(names == ModelNames::checkedAtMake)
{
}

InstanceNode& ModelBuilder::unplaced(const std::string& name, const std::optional<std::string>& className,
                                     EomObjectNode*& object)
{
    InstanceNode& node = model_->make<InstanceNode>(name, model_->nextId());
    object = nullptr;
    if (className) {
        object = &model_->make<EomObjectNode>(name + ".object", model_->nextId(), text(*className));
        object->identity().parent = &node;
        if (*className != partClassName) object->withhold<VEK::EOM::IEOMPartInterface>();
        node.setObject(object);
    }
    return node;
}

InstanceNode& ModelBuilder::instance(const std::string& name, const std::optional<std::string>& className,
                                     InstanceNode* parent)
{
    EomObjectNode* object = nullptr;
    return place(unplaced(name, className, object), parent);
}

InstanceNode& ModelBuilder::assembly(const std::string& name, InstanceNode* parent)
{
    return instance(name, std::string(assemblyClassName), parent);
}

InstanceNode& ModelBuilder::part(const std::string& name, InstanceNode* parent,
                                 const std::vector<std::string>& representations)
{
    EomObjectNode* object = nullptr;
    InstanceNode& node = place(unplaced(name, std::string(partClassName), object), parent);
    for (const std::string& representation : representations) object->addRepresentation(text(representation));
    return node;
}

InstanceNode& ModelBuilder::detachedInstance(const std::string& name)
{
    return model_->make<InstanceNode>(name, model_->nextId());
}

EntityNode& ModelBuilder::entity(const std::string& name)
{
    EntityNode& node = model_->make<EntityNode>(name, model_->nextId());
    node.identity().parent = &model_->assembly();
    model_->entityList().entities().push_back(&node);
    return node;
}

ModelMapping& ModelBuilder::mapping(InstanceNode& owner)
{
    std::size_t* made = probeNames_ ? nullptr : &mappingsMade_[&owner];
    ModelMapping& mapping = model_->make<ModelMapping>(freshName(owner.name() + ".mapping", made ? *made : 0));
    if (made) ++*made; // the name is taken even if registering fails
    model_->eomModel().addMapping(&owner, &mapping);
    return mapping;
}

MappingEntry& ModelBuilder::entry(ModelMapping& mapping, InstanceNode* key, const std::vector<InstanceNode*>& mapped)
{
    std::vector<VEK::EOM::IEOMInstanceInterface*> instances;
    instances.reserve(mapped.size());
    for (InstanceNode* node : mapped) instances.push_back(node);
    // Listed before it is made: an entry made and then not listed would leave
    // its number to the next one. Unlisted again when making fails.
    InlineVector<VEK::EOM::IEOMModelMappingEntryInterface*, 2>& entries = mapping.entries();
    entries.push_back(nullptr);
    struct Unlisted {
        InlineVector<VEK::EOM::IEOMModelMappingEntryInterface*, 2>* entries;
        ~Unlisted()
        {
            if (entries) entries->pop_back();
        }
    } unlisted{&entries};
    MappingEntry& entry =
        model_->make<MappingEntry>(freshName(mapping.name() + ".entry", entries.size() - 1), key, instances);
    entries.back() = &entry;
    unlisted.entries = nullptr;
    return entry;
}

InstanceNode& ModelBuilder::place(InstanceNode& node, InstanceNode* parent)
{
    if (parent) {
        parent->addSubInstance(&node);
        node.identity().parent = parent;
    } else {
        model_->entityList().entities().push_back(&node);
        node.identity().parent = &model_->assembly();
    }
    return node;
}

const icu::UnicodeString* ModelBuilder::text(const std::string& utf8)
{
    const auto [known, added] = texts_.try_emplace(utf8, nullptr);
    if (added) known->second = &model_->text(unicode(utf8));
    return known->second;
}

std::string ModelBuilder::freshName(const std::string& stem, std::size_t made) const
{
    if (!probeNames_) return stem + std::to_string(made + 1);
    for (std::size_t n = 1;; ++n) {
        std::string name = stem + std::to_string(n);
        if (!model_->find(name)) return name;
    }
}

} // namespace bpu::app
