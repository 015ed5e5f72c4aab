/*
 * Builds a model step by step: an instance is made, given its object and placed under a parent or
 * in the entity list, and mappings and their entries are then attached to instances. Composed
 * names share the buffer name_, so a view of one holds only until the next is composed. With
 * probeNames_ a numbered name is searched for through Model::find(); without it the number comes
 * from a count or from the caller, who must keep names distinct.
 */
#include "bpu/application/ModelBuilder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace bpu::app {

ModelBuilder::ModelBuilder(ModelNames names)
    : model_(std::make_unique<Model>(names)), probeNames_(names == ModelNames::checkedAtMake)
{
}

InstanceNode& ModelBuilder::instance(std::string_view name, std::optional<std::string_view> className,
                                     InstanceNode* parent)
{
    InstanceNode& node = model_->make<InstanceNode>(name, model_->nextId());
    if (className) {
        EomObjectNode& object =
            model_->make<EomObjectNode>(composed(name, ".object"), model_->nextId(), text(*className));
        object.identity().parent = &node;
        // An object of any other class must not pass for a part, so the part interface is withheld
        // from it.
        if (*className != partClassName) object.withhold<VEK::EOM::IEOMPartInterface>();
        node.setObject(&object);
    }
    return place(node, parent);
}

InstanceNode& ModelBuilder::assembly(std::string_view name, InstanceNode* parent)
{
    return instance(name, assemblyClassName, parent);
}

InstanceNode& ModelBuilder::part(std::string_view name, InstanceNode* parent,
                                 std::initializer_list<std::string_view> representations)
{
    InstanceNode& node = instance(name, partClassName, parent);
    // The cast holds because instance() was given a class name and has therefore set an
    // EomObjectNode on the node.
    auto* object = static_cast<EomObjectNode*>(node.object());
    for (const std::string_view representation : representations) object->addRepresentation(text(representation));
    return node;
}

InstanceNode& ModelBuilder::detachedInstance(std::string_view name)
{
    // Skips place(), so the node has no parent and is in no list until the caller attaches it.
    return model_->make<InstanceNode>(name, model_->nextId());
}

EntityNode& ModelBuilder::entity(std::string_view name)
{
    EntityNode& node = model_->make<EntityNode>(name, model_->nextId());
    node.identity().parent = &model_->assembly();
    model_->entityList().entities().push_back(&node);
    return node;
}

ModelMapping& ModelBuilder::mapping(InstanceNode& owner)
{
    // A number once tried is not tried again, whether making or registering failed.
    if (!probeNames_) return mapping(owner, ++mappingsMade_[&owner]);
    ModelMapping& mapping = model_->make<ModelMapping>(freshName(owner.nameView(), ".mapping", 0));
    model_->eomModel().addMapping(&owner, &mapping);
    return mapping;
}

// mappingsMade_ is not advanced here, so without probing a caller should not mix this form with
// the counting one for the same owner: both could arrive at ".mapping1".
ModelMapping& ModelBuilder::mapping(InstanceNode& owner, std::size_t number)
{
    ModelMapping& mapping = model_->make<ModelMapping>(composed(owner.nameView(), ".mapping", number));
    model_->eomModel().addMapping(&owner, &mapping);
    return mapping;
}

MappingEntry& ModelBuilder::entry(ModelMapping& mapping, InstanceNode* key, const std::vector<InstanceNode*>& mapped)
{
    // The entry takes interface pointers, so the nodes are converted into a buffer that is reused
    // from call to call.
    mapped_.assign(mapped.begin(), mapped.end());
    // Room first: an entry made and then not listed would leave its number
    // to the next one.
    InlineVector<VEK::EOM::IEOMModelMappingEntryInterface*, 2>& entries = mapping.entries();
    // Doubling keeps growth rare: a list full at 2 goes to 4, then to 8.
    if (entries.size() == entries.capacity()) entries.reserve(2 * entries.capacity());
    MappingEntry& entry =
        model_->make<MappingEntry>(freshName(mapping.nameView(), ".entry", entries.size()), key, mapped_);
    entries.push_back(&entry);
    return entry;
}

InstanceNode& ModelBuilder::place(InstanceNode& node, InstanceNode* parent)
{
    // Both directions are set together, so that the parent lists the node and the node names its
    // parent. A top-level node names the assembly, but is listed in the entity list.
    if (parent) {
        parent->addSubInstance(&node);
        node.identity().parent = parent;
    } else {
        model_->entityList().entities().push_back(&node);
        node.identity().parent = &model_->assembly();
    }
    return node;
}

const icu::UnicodeString* ModelBuilder::text(std::string_view utf8)
{
    // The few texts used last are compared before the map is searched; only a text new to both is
    // converted to Unicode.
    for (const RecentText& recent : recentTexts_) {
        if (recent.text && recent.utf8 == utf8) return recent.text;
    }
    auto found = texts_.find(utf8);
    if (found == texts_.end()) found = texts_.emplace(utf8, &model_->text(unicode(std::string(utf8)))).first;
    // The slot refers to the map's key rather than to utf8, whose characters may be gone after
    // this call. Slots are overwritten in turn.
    recentTexts_[nextRecent_++ % recentTexts_.size()] = RecentText{found->first, found->second};
    return found->second;
}

std::string_view ModelBuilder::freshName(std::string_view owner, std::string_view kind, std::size_t made)
{
    // With two entries made, the unprobed name is ".entry3" at once. Probing starts at 1 and takes
    // the first free number, so it also passes over names given by other means.
    for (std::size_t n = probeNames_ ? 1 : made + 1;; ++n) {
        const std::string_view name = composed(owner, kind, n);
        if (!probeNames_ || !model_->find(name)) return name;
    }
}

std::string_view ModelBuilder::composed(std::string_view stem, std::string_view kind, std::optional<std::size_t> number)
{
    // digits10 is one less than the longest value needs: a 64-bit size gives 19 + 1 = 20 digits,
    // enough for its maximum, so to_chars cannot run out of room.
    std::array<char, std::numeric_limits<std::size_t>::digits10 + 1> digits{};
    const char* const digitsEnd =
        number ? std::to_chars(digits.data(), digits.data() + digits.size(), *number).ptr : digits.data();
    const std::string_view numberText(digits.data(), static_cast<std::size_t>(digitsEnd - digits.data()));
    const std::size_t size = stem.size() + kind.size() + numberText.size();
    // The buffer only grows; the returned view's length keeps out what a longer name left behind,
    // and no terminator is written.
    if (name_.size() < size) name_.resize(size);
    char* out = name_.data();
    out = std::copy(stem.begin(), stem.end(), out);
    out = std::copy(kind.begin(), kind.end(), out);
    std::copy(numberText.begin(), numberText.end(), out);
    return {name_.data(), size};
}

} // namespace bpu::app
