#pragma once
// ModelBuilder: assembles a Model in a few lines.
//
//   ModelBuilder b;
//   InstanceNode& top = b.assembly("Top");                    // listed, parent: the root assembly
//   b.part("Bolt", &top, {concentratedRepresentation});       // sub-instance of Top
//   InstanceNode& nut = b.part("Nut");                         // listed part, no representation
//   b.entity("Note");                                          // listed, not an instance
//   b.entry(b.mapping(top), &nut, {&top, nullptr});           // Top's mapping: Nut -> Top, empty
//   std::unique_ptr<Model> model = b.build();
//
// A node without a parent is top-level: it is appended to the entity list and
// its parent is the model's root assembly. A node with a parent is appended to
// the parent's sub-instances and names it as its parent (the parent answers
// IEOMAssemblyInterface with isRootAssembly false). Every instance has an
// object "<name>.object" of its class; the object of a part answers
// IEOMPartInterface, the others withhold it. Ids are assigned in order of
// creation (instance first, then its object).
//
// Mappings are named "<owner>.mapping<n>" and entries "<mapping>.entry<n>".
// By default n is the first number whose name is free in the model. A builder
// of a ModelNames::distinctByMaker model looks no name up while building: n
// counts the owner's mappings, or the mapping's entries, made so far; its
// maker keeps all names distinct, these included. mapping(owner, n) takes the
// maker's own n in either kind of model.
#include "bpu/application/Model.h"

#include <array>
#include <memory>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bpu::app {

class ModelBuilder {
public:
    explicit ModelBuilder(ModelNames names = ModelNames::checkedAtMake);

    // An instance whose object is an assembly ("Assembly::Assembly").
    InstanceNode& assembly(std::string_view name, InstanceNode* parent = nullptr);
    // An instance whose object is a part ("Part::Part") with these representations.
    InstanceNode& part(std::string_view name, InstanceNode* parent = nullptr,
                       std::initializer_list<std::string_view> representations = {});
    // An instance whose object has `className`; nullopt: no object at all.
    InstanceNode& instance(std::string_view name, std::optional<std::string_view> className,
                           InstanceNode* parent = nullptr);
    // An instance in no tree and no entity list, without an object (mapping keys).
    InstanceNode& detachedInstance(std::string_view name);
    // An entity that is not an instance, appended to the entity list.
    EntityNode& entity(std::string_view name);

    // A mapping that getModelMappings answers for `owner` (in creation order).
    ModelMapping& mapping(InstanceNode& owner);
    // The same, named "<owner>.mapping<number>" by its maker, which keeps the
    // numbers of an owner distinct (a checkedAtMake model refuses a second
    // name). A maker that numbers its own mappings spares the builder a count
    // per owner, a table of a million owners at 1e6 generated instances
    // (its cost: whole_run_bench, docs/performance.md).
    ModelMapping& mapping(InstanceNode& owner, std::size_t number);
    // An entry of `mapping`; null key or null mapped elements are empty ones.
    MappingEntry& entry(ModelMapping& mapping, InstanceNode* key, const std::vector<InstanceNode*>& mapped);

    // The model under construction (configure anything not covered above).
    Model& model() noexcept { return *model_; }
    // Hands the model over; the builder must not be used afterwards.
    std::unique_ptr<Model> build() noexcept { return std::move(model_); }

private:
    InstanceNode& place(InstanceNode& node, InstanceNode* parent);

    // `owner` + `kind` + n: the first free name, or (distinctByMaker) n =
    // made + 1. In name_, until the next name is composed there.
    std::string_view freshName(std::string_view owner, std::string_view kind, std::size_t made);
    // `stem` + `kind` + `number` in decimal (if any), written over the
    // start of name_, which only grows: assign and append cost three calls
    // into the string library per name, a share of building that callgrind
    // of `dressup-demo --generate` shows (docs/performance.md, "The in-memory
    // application"). `stem` must not be in name_.
    std::string_view composed(std::string_view stem, std::string_view kind, std::optional<std::size_t> number = {});
    // The model's copy of the UTF-8 `text`: converted once per builder, not
    // once per object (a conversion and a lookup per object dominated
    // building; docs/performance.md).
    const icu::UnicodeString* text(std::string_view utf8);

    std::unique_ptr<Model> model_;
    const bool probeNames_;
    // distinctByMaker: mappings made per owner by mapping(owner), which
    // number its next one.
    std::unordered_map<const InstanceNode*, std::size_t> mappingsMade_;
    std::map<std::string, const icu::UnicodeString*, std::less<>> texts_;
    // A text asked for lately: the UTF-8 key is the map's own copy.
    struct RecentText {
        std::string_view utf8;
        const icu::UnicodeString* text = nullptr;
    };
    // Compared before the map is searched: a generated model asks for three
    // texts in turn, and searching the map for each showed in callgrind of
    // `dressup-demo --generate` when only the last text was kept
    // (docs/performance.md).
    std::array<RecentText, 4> recentTexts_{};
    std::size_t nextRecent_ = 0;
    // Where names made of parts are composed, and the elements of an entry
    // gathered: reused, a million-instance model is built without an
    // allocation per object for either.
    std::string name_;
    std::vector<VEK::EOM::IEOMInstanceInterface*> mapped_;
};

} // namespace bpu::app
