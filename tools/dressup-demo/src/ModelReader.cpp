#include "dressup/ModelReader.h"

#include "JsonNode.h"
#include "dressup/NestingLimit.h"
#include "application/AdapterManager.h"
#include "application/ModelBuilder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace bpu::demo {

using detail::JsonNode;

namespace {

// --- the description, as read and checked ----------------------------------

// A name used as a reference, with the pointer of the value that holds it.
struct NameRef {
    std::string name;
    std::string path;
};

struct InstanceDescription {
    std::string name;
    std::string namePath;
    std::optional<std::string> className; // nullopt: no object
    std::vector<std::string> representations;
    std::vector<NameRef> subInstances;
    bool parentGiven = false;
    std::optional<NameRef> parent; // with parentGiven: nullopt means no parent
    std::string parentPath;
    bool isEntity = true;
    bool isRootAssembly = false;
    bool objectIsEntity = true;
    std::optional<bool> objectIsPart; // nullopt: as the class says
};

struct OtherEntityDescription {
    std::string name;
    std::string namePath;
    bool parentGiven = false;
    std::optional<NameRef> parent;
    std::string parentPath;
};

struct EntryDescription {
    std::optional<NameRef> key;
    bool conditions[2] = {true, true};
    std::vector<std::optional<NameRef>> mapped;
};

struct MappingDescription {
    NameRef owner;
    bool conditions[3] = {true, true, true};
    std::vector<std::optional<EntryDescription>> entries; // nullopt: an empty element
};

enum class OrderKind { Ascending, Descending, Ranked, Absent };

struct Description {
    std::vector<InstanceDescription> instances;
    std::vector<OtherEntityDescription> others;
    bool entityListGiven = false;
    bool hasEntityList = true;
    std::vector<std::optional<NameRef>> entityList;
    bool assemblyIsBasePlugin = true;
    bool assemblyIsRoot = true;
    std::vector<MappingDescription> mappings;
    OrderKind order = OrderKind::Ascending;
    std::vector<NameRef> ranked;
    std::vector<std::pair<std::string, app::DomainAnswer>> domains;
};

enum class Kind { Instance, OtherEntity, Object };

struct Defined {
    Kind kind;
    std::size_t index; // into instances or others; for an object, its instance
    std::string path;
};

// The names of one description: each defined once, and none that the model
// uses for its own objects.
class NameTable {
public:
    explicit NameTable(const app::Model& model) : model_(model) {}

    void define(const std::string& name, Kind kind, std::size_t index, const std::string& path)
    {
        if (name.empty()) throw ModelFileError(path, "a name must not be empty");
        if (model_.find(name) != nullptr) {
            throw ModelFileError(path, "the name \"" + name + "\" is taken by an object of the application itself");
        }
        const auto [found, inserted] = names_.emplace(name, Defined{kind, index, path});
        if (inserted) return;
        if (kind == Kind::Object) {
            throw ModelFileError(path, "the object of this instance would be named \"" + name +
                                           "\", which is defined already (at " + found->second.path + ")");
        }
        if (found->second.kind == Kind::Object) {
            throw ModelFileError(path, "the name \"" + name + "\" is the name of the object of the instance at " +
                                           found->second.path);
        }
        throw ModelFileError(path, "the name \"" + name + "\" is defined twice (first at " + found->second.path + ")");
    }

    // The definition of a reference that must name an instance, or an
    // instance or other entity when `entityWanted`.
    const Defined& resolve(const NameRef& ref, bool entityWanted) const
    {
        const auto found = names_.find(ref.name);
        const char* wanted = entityWanted ? "an instance or other entity" : "an instance";
        if (found == names_.end()) {
            throw ModelFileError(ref.path, "\"" + ref.name + "\" names nothing defined; expected " + wanted);
        }
        const Kind kind = found->second.kind;
        if (kind == Kind::Object || (kind == Kind::OtherEntity && !entityWanted)) {
            throw ModelFileError(ref.path, "\"" + ref.name + "\" is " +
                                               (kind == Kind::Object ? "the object of an instance" : "not an instance") +
                                               "; expected " + wanted);
        }
        return found->second;
    }

private:
    const app::Model& model_;
    std::map<std::string, Defined> names_;
};

NameRef nameRef(const JsonNode& node) { return {node.string(), node.path()}; }

std::optional<NameRef> optionalNameRef(const JsonNode& node)
{
    if (node.isNull()) return std::nullopt;
    if (!node.isString()) node.fail("expected a name (a string) or null");
    return nameRef(node);
}

bool flag(const JsonNode& object, std::string_view key, bool fallback)
{
    const std::optional<JsonNode> found = object.member(key);
    return found ? found->boolean() : fallback;
}

template <std::size_t N>
void readConditions(const JsonNode& object, bool (&conditions)[N])
{
    const std::optional<JsonNode> found = object.member("conditions");
    if (!found) return;
    const std::vector<JsonNode> elements = found->elements();
    if (elements.size() != N) {
        found->fail("expected " + std::to_string(N) + " conditions (true or false), found " +
                    std::to_string(elements.size()));
    }
    for (std::size_t i = 0; i < N; ++i) conditions[i] = elements[i].boolean();
}

void readParent(const JsonNode& object, bool& given, std::optional<NameRef>& parent, std::string& path)
{
    if (const std::optional<JsonNode> found = object.member("parent")) {
        given = true;
        parent = optionalNameRef(*found);
        path = found->path();
    }
}

InstanceDescription readInstance(const JsonNode& node)
{
    node.expectObject({"comment", "name", "class", "representations", "subInstances", "parent", "isEntity",
                       "isRootAssembly", "objectIsEntity", "objectIsPart"});
    InstanceDescription described;
    const JsonNode name = node.required("name");
    described.name = name.string();
    described.namePath = name.path();
    const JsonNode className = node.required("class");
    if (!className.isNull()) {
        if (!className.isString()) className.fail("expected a class name (a string) or null (no object)");
        described.className = className.string();
    }
    if (const std::optional<JsonNode> reps = node.member("representations")) {
        for (const JsonNode& rep : reps->elements()) described.representations.push_back(rep.string());
    }
    if (const std::optional<JsonNode> subs = node.member("subInstances")) {
        for (const JsonNode& sub : subs->elements()) described.subInstances.push_back(nameRef(sub));
    }
    readParent(node, described.parentGiven, described.parent, described.parentPath);
    described.isEntity = flag(node, "isEntity", true);
    described.isRootAssembly = flag(node, "isRootAssembly", false);
    described.objectIsEntity = flag(node, "objectIsEntity", true);
    if (const std::optional<JsonNode> part = node.member("objectIsPart")) described.objectIsPart = part->boolean();
    if (!described.className) {
        for (const char* key : {"representations", "objectIsEntity", "objectIsPart"}) {
            if (const std::optional<JsonNode> found = node.member(key)) {
                found->fail(std::string("\"") + key + "\" describes the object, but \"class\" is null (no object)");
            }
        }
    }
    return described;
}

OtherEntityDescription readOtherEntity(const JsonNode& node)
{
    node.expectObject({"comment", "name", "parent"});
    OtherEntityDescription described;
    const JsonNode name = node.required("name");
    described.name = name.string();
    described.namePath = name.path();
    readParent(node, described.parentGiven, described.parent, described.parentPath);
    return described;
}

EntryDescription readEntry(const JsonNode& node)
{
    node.expectObject({"comment", "key", "conditions", "mapped"});
    EntryDescription described;
    described.key = optionalNameRef(node.required("key"));
    readConditions(node, described.conditions);
    if (const std::optional<JsonNode> mapped = node.member("mapped")) {
        for (const JsonNode& element : mapped->elements()) described.mapped.push_back(optionalNameRef(element));
    }
    return described;
}

MappingDescription readMapping(const JsonNode& node)
{
    node.expectObject({"comment", "owner", "conditions", "entries"});
    MappingDescription described;
    described.owner = nameRef(node.required("owner"));
    readConditions(node, described.conditions);
    if (const std::optional<JsonNode> entries = node.member("entries")) {
        for (const JsonNode& entry : entries->elements()) {
            if (entry.isNull()) described.entries.emplace_back();
            else described.entries.emplace_back(readEntry(entry));
        }
    }
    return described;
}

void readOrder(const JsonNode& node, Description& description)
{
    if (node.isNull()) {
        description.order = OrderKind::Absent;
    } else if (node.isArray()) {
        description.order = OrderKind::Ranked;
        std::set<std::string> seen;
        for (const JsonNode& element : node.elements()) {
            NameRef ref = nameRef(element);
            if (!seen.insert(ref.name).second) element.fail("\"" + ref.name + "\" is ranked twice");
            description.ranked.push_back(std::move(ref));
        }
    } else {
        const std::string order = node.isString() ? node.string() : std::string();
        if (order == "ascending") description.order = OrderKind::Ascending;
        else if (order == "descending") description.order = OrderKind::Descending;
        else node.fail("expected \"ascending\", \"descending\", a list of names, or null (no adapter manager)");
    }
}

app::DomainAnswer readDomainAnswer(const JsonNode& node)
{
    node.expectObject({"comment", "id", "failure"});
    const std::optional<JsonNode> id = node.member("id");
    const std::optional<JsonNode> failure = node.member("failure");
    if (id.has_value() == failure.has_value()) {
        node.fail("expected either \"id\" (a successful lookup) or \"failure\" (a failed one)");
    }
    if (id) return app::DomainAnswer::success(id->integer());
    failure->expectObject({"comment", "writes"});
    const std::optional<JsonNode> writes = failure->member("writes");
    return app::DomainAnswer::failure(writes ? std::optional<long long>(writes->integer()) : std::nullopt);
}

Description readDescription(const JsonNode& root)
{
    root.expectObject({"comment", "description", "instances", "otherEntities", "entityList", "assembly", "mappings",
                       "referenceOrder", "domains"});
    Description description;
    if (const std::optional<JsonNode> text = root.member("description")) text->string();
    if (const std::optional<JsonNode> instances = root.member("instances")) {
        for (const JsonNode& node : instances->elements()) description.instances.push_back(readInstance(node));
    }
    if (const std::optional<JsonNode> others = root.member("otherEntities")) {
        for (const JsonNode& node : others->elements()) description.others.push_back(readOtherEntity(node));
    }
    if (const std::optional<JsonNode> list = root.member("entityList")) {
        description.entityListGiven = true;
        description.hasEntityList = !list->isNull();
        if (description.hasEntityList) {
            for (const JsonNode& element : list->elements()) description.entityList.push_back(optionalNameRef(element));
        }
    }
    if (const std::optional<JsonNode> assembly = root.member("assembly")) {
        assembly->expectObject({"comment", "isBasePluginAssembly", "isRootAssembly"});
        description.assemblyIsBasePlugin = flag(*assembly, "isBasePluginAssembly", true);
        description.assemblyIsRoot = flag(*assembly, "isRootAssembly", true);
    }
    if (const std::optional<JsonNode> mappings = root.member("mappings")) {
        for (const JsonNode& node : mappings->elements()) description.mappings.push_back(readMapping(node));
    }
    if (const std::optional<JsonNode> order = root.member("referenceOrder")) readOrder(*order, description);
    if (const std::optional<JsonNode> domains = root.member("domains")) {
        for (const auto& [name, answer] : domains->members()) {
            description.domains.emplace_back(name, readDomainAnswer(answer));
        }
    }
    return description;
}

// --- consistency ------------------------------------------------------------

constexpr std::size_t npos = static_cast<std::size_t>(-1);

// The chains of a graph in which each node links to at most one other (`next`;
// npos for none), every node walked once. links[i] counts the links from i to
// the end of its chain; it is npos for the nodes on a cycle and for those that
// lead into one. onCycle marks the nodes of the cycles.
struct Chains {
    std::vector<std::size_t> links;
    std::vector<bool> onCycle;
};

Chains walkChains(const std::vector<std::size_t>& next)
{
    enum : char { unseen, onWalk, done };
    Chains chains{std::vector<std::size_t>(next.size(), npos), std::vector<bool>(next.size(), false)};
    std::vector<char> state(next.size(), unseen);
    std::vector<std::size_t> walk;
    for (std::size_t start = 0; start < next.size(); ++start) {
        walk.clear();
        std::size_t at = start;
        for (; at != npos && state[at] == unseen; at = next[at]) {
            state[at] = onWalk;
            walk.push_back(at);
        }
        // The links of walk.back(): the walk ended at the end of a chain, at a
        // node known already, or at a node of this walk (a cycle).
        std::size_t links = 0;
        if (at != npos && state[at] == onWalk) {
            for (auto node = std::find(walk.begin(), walk.end(), at); node != walk.end(); ++node) {
                chains.onCycle[*node] = true;
            }
            links = npos;
        } else if (at != npos) {
            links = chains.links[at] == npos ? npos : chains.links[at] + 1;
        }
        for (auto node = walk.rbegin(); node != walk.rend(); ++node) {
            chains.links[*node] = links;
            state[*node] = done;
            if (links != npos) ++links;
        }
    }
    return chains;
}

// The nodes from `start` along `next` back to `start`, which lies on a cycle.
std::vector<std::size_t> cycleFrom(std::size_t start, const std::vector<std::size_t>& next)
{
    std::vector<std::size_t> chain{start};
    for (std::size_t at = next[start]; at != start; at = next[at]) chain.push_back(at);
    chain.push_back(start);
    return chain;
}

// The node `count` links above `node` along `next`.
std::size_t above(std::size_t node, std::size_t count, const std::vector<std::size_t>& next)
{
    for (; count > 0; --count) node = next[node];
    return node;
}

// Names are defined once; every reference names something of the right kind;
// the instance tree is a tree and the parent chains end, neither nested deeper
// than largestNesting.
class Checker {
public:
    Checker(const Description& description, const app::Model& model) : d_(description), names_(model)
    {
        defineNames();
    }

    void check()
    {
        checkTree();
        checkParents();
        for (const std::optional<NameRef>& element : d_.entityList) {
            if (element) names_.resolve(*element, true);
        }
        for (const MappingDescription& mapping : d_.mappings) {
            names_.resolve(mapping.owner, false);
            for (const std::optional<EntryDescription>& entry : mapping.entries) {
                if (!entry) continue;
                if (entry->key) names_.resolve(*entry->key, false);
                for (const std::optional<NameRef>& mapped : entry->mapped) {
                    if (mapped) names_.resolve(*mapped, false);
                }
            }
        }
        for (const NameRef& ranked : d_.ranked) names_.resolve(ranked, true);
    }

    // The instance that lists instance i as a sub-instance; npos for none.
    std::size_t listingParent(std::size_t i) const { return listedBy_[i]; }

private:
    // The fewest links of a chain with more than largestNesting nodes between
    // its ends.
    static constexpr std::size_t tooManyLinks = largestNesting + 2;

    void defineNames()
    {
        for (std::size_t i = 0; i < d_.instances.size(); ++i) {
            names_.define(d_.instances[i].name, Kind::Instance, i, d_.instances[i].namePath);
        }
        // Objects after all instances, so that a clash is reported at the
        // instance whose object would take a name in use.
        for (std::size_t i = 0; i < d_.instances.size(); ++i) {
            if (d_.instances[i].className) {
                names_.define(d_.instances[i].name + ".object", Kind::Object, i, d_.instances[i].namePath);
            }
        }
        for (std::size_t i = 0; i < d_.others.size(); ++i) {
            names_.define(d_.others[i].name, Kind::OtherEntity, i, d_.others[i].namePath);
        }
    }

    void checkTree()
    {
        listedBy_.assign(d_.instances.size(), npos);
        listing_.assign(d_.instances.size(), nullptr);
        for (std::size_t p = 0; p < d_.instances.size(); ++p) {
            for (const NameRef& sub : d_.instances[p].subInstances) {
                const std::size_t child = names_.resolve(sub, false).index;
                if (listedBy_[child] != npos) {
                    throw ModelFileError(sub.path, "\"" + sub.name + "\" is a sub-instance of \"" +
                                                       d_.instances[listedBy_[child]].name + "\" already (" +
                                                       listing_[child]->path + "); an instance has one place in the tree");
                }
                listedBy_[child] = p;
                listing_[child] = &sub;
            }
        }
        // A cycle is reported from its first instance in file order.
        const Chains chains = walkChains(listedBy_);
        for (std::size_t i = 0; i < d_.instances.size(); ++i) {
            if (chains.onCycle[i]) {
                throw ModelFileError(listing_[i]->path,
                                     "cycle in the instance tree: " + describe(cycleFrom(i, listedBy_), true));
            }
        }
        // Reported at the first instance just past the limit, where its
        // listing makes the tree too deep.
        for (std::size_t i = 0; i < d_.instances.size(); ++i) {
            if (chains.links[i] == tooManyLinks) {
                throw ModelFileError(listing_[i]->path,
                                     "the instance tree is nested too deeply: " + std::to_string(tooManyLinks - 1) +
                                         " instances lie between the top-level instance \"" +
                                         nameOf(above(i, tooManyLinks, listedBy_)) + "\" and \"" + nameOf(i) +
                                         "\" (at most " + std::to_string(largestNesting) + " may)");
            }
        }
    }

    // Parents as the model will have them: a given parent, else the listing
    // instance, else the model's assembly (which ends every chain).
    void checkParents()
    {
        const std::size_t others = d_.instances.size();
        const std::size_t end = others + d_.others.size();
        std::vector<std::size_t> parentOf(end, npos);
        const auto nodeOf = [&](const NameRef& ref) {
            const Defined& defined = names_.resolve(ref, true);
            return defined.kind == Kind::Instance ? defined.index : others + defined.index;
        };
        for (std::size_t i = 0; i < d_.instances.size(); ++i) {
            const InstanceDescription& instance = d_.instances[i];
            if (instance.parentGiven) parentOf[i] = instance.parent ? nodeOf(*instance.parent) : npos;
            else parentOf[i] = listedBy_[i];
        }
        for (std::size_t i = 0; i < d_.others.size(); ++i) {
            const OtherEntityDescription& other = d_.others[i];
            if (other.parentGiven && other.parent) parentOf[others + i] = nodeOf(*other.parent);
        }
        const auto given = [&](std::size_t node) {
            return node < others ? d_.instances[node].parentGiven : d_.others[node - others].parentGiven;
        };
        const auto parentPath = [&](std::size_t node) -> const std::string& {
            if (!given(node)) return listing_[node]->path; // only instances have a parent without one given
            return node < others ? d_.instances[node].parentPath : d_.others[node - others].parentPath;
        };

        const Chains chains = walkChains(parentOf);
        // Every cycle goes through a given parent, since the tree has none; it
        // is reported from the first such node in file order.
        for (std::size_t node = 0; node < end; ++node) {
            if (given(node) && chains.onCycle[node]) {
                throw ModelFileError(parentPath(node),
                                     "cycle in the parent chain: " + describe(cycleFrom(node, parentOf), false));
            }
        }
        for (std::size_t node = 0; node < end; ++node) {
            if (chains.links[node] == tooManyLinks) {
                throw ModelFileError(parentPath(node),
                                     "the parent chain is too long: " + std::to_string(tooManyLinks - 1) +
                                         " entities lie between \"" + nameOf(node) + "\" and \"" +
                                         nameOf(above(node, tooManyLinks, parentOf)) +
                                         "\", the last entity of its chain (at most " +
                                         std::to_string(largestNesting) + " may)");
            }
        }
    }

    const std::string& nameOf(std::size_t node) const
    {
        return node < d_.instances.size() ? d_.instances[node].name : d_.others[node - d_.instances.size()].name;
    }

    // Names joined by " -> ", top down for the tree, bottom up for parents.
    std::string describe(std::vector<std::size_t> chain, bool topDown) const
    {
        if (topDown) std::reverse(chain.begin(), chain.end());
        std::string text;
        for (const std::size_t node : chain) text += (text.empty() ? "" : " -> ") + nameOf(node);
        return text;
    }

    const Description& d_;
    NameTable names_;
    std::vector<std::size_t> listedBy_;
    std::vector<const NameRef*> listing_; // the sub-instance entry behind listedBy_
};

// --- building ----------------------------------------------------------------

class Assembler {
public:
    Assembler(const Description& description, const Checker& checker, app::ModelBuilder& builder)
        : d_(description), checker_(checker), b_(builder), model_(builder.model())
    {
    }

    app::ServiceSet build()
    {
        for (const InstanceDescription& instance : d_.instances) makeInstance(instance);
        for (const OtherEntityDescription& other : d_.others) entities_[other.name] = &b_.entity(other.name);
        placeInTree();
        giveParents();
        fillEntityList();
        model_.assembly().setRootAssembly(d_.assemblyIsRoot);
        if (!d_.assemblyIsBasePlugin) model_.assembly().withhold<zel::quill::plugin::baseplugin::IAssemblyInterface>();
        for (const MappingDescription& mapping : d_.mappings) makeMapping(mapping);
        for (const auto& [name, answer] : d_.domains) model_.eventManager().answer(name, answer);
        return orderReferences();
    }

private:
    void makeInstance(const InstanceDescription& described)
    {
        app::InstanceNode& node = b_.instance(described.name, described.className);
        instances_[described.name] = &node;
        entities_[described.name] = &node;
        if (!described.isEntity) node.withhold<zel::quill::appfw::IEntityInterface>();
        node.setRootAssembly(described.isRootAssembly);
        if (!described.className) return;
        app::EomObjectNode& object = model_.objectOf(described.name);
        for (const std::string& rep : described.representations) object.addRepresentation(app::unicode(rep));
        if (!described.objectIsEntity) object.withhold<zel::quill::appfw::IEntityInterface>();
        if (described.objectIsPart) {
            if (*described.objectIsPart) object.answerNormally<VEK::EOM::IEOMPartInterface>();
            else object.withhold<VEK::EOM::IEOMPartInterface>();
        }
    }

    void placeInTree()
    {
        for (const InstanceDescription& described : d_.instances) {
            app::InstanceNode& parent = *instances_.at(described.name);
            for (const NameRef& sub : described.subInstances) {
                app::InstanceNode& child = *instances_.at(sub.name);
                parent.addSubInstance(&child);
                child.identity().parent = &parent;
            }
        }
    }

    void giveParents()
    {
        for (const InstanceDescription& described : d_.instances) {
            if (described.parentGiven) instances_.at(described.name)->identity().parent = entityOrNull(described.parent);
        }
        for (const OtherEntityDescription& described : d_.others) {
            if (described.parentGiven) model_.entity(described.name).identity().parent = entityOrNull(described.parent);
        }
    }

    // Without a list in the description: the instances that are nobody's
    // sub-instance, then the other entities, each in the order given.
    void fillEntityList()
    {
        std::vector<zel::quill::appfw::IEntityInterface*>& list = model_.entityList().entities();
        list.clear();
        if (!d_.hasEntityList) {
            model_.assembly().setEntityList(nullptr);
        } else if (d_.entityListGiven) {
            for (const std::optional<NameRef>& element : d_.entityList) list.push_back(entityOrNull(element));
        } else {
            for (std::size_t i = 0; i < d_.instances.size(); ++i) {
                if (checker_.listingParent(i) == npos) {
                    list.push_back(entities_.at(d_.instances[i].name));
                }
            }
            for (const OtherEntityDescription& other : d_.others) list.push_back(entities_.at(other.name));
        }
    }

    void makeMapping(const MappingDescription& described)
    {
        app::ModelMapping& mapping = b_.mapping(*instances_.at(described.owner.name));
        mapping.setConditions(described.conditions[0], described.conditions[1], described.conditions[2]);
        for (const std::optional<EntryDescription>& entry : described.entries) {
            if (!entry) {
                mapping.entries().push_back(nullptr);
                continue;
            }
            std::vector<app::InstanceNode*> mapped;
            for (const std::optional<NameRef>& element : entry->mapped) mapped.push_back(instanceOrNull(element));
            b_.entry(mapping, instanceOrNull(entry->key), mapped).setConditions(entry->conditions[0], entry->conditions[1]);
        }
    }

    app::ServiceSet orderReferences()
    {
        app::AdapterManager& adapter = model_.adapterManager();
        switch (d_.order) {
        case OrderKind::Ascending: adapter.setOrder(app::ReferenceOrder::Ascending); break;
        case OrderKind::Descending: adapter.setOrder(app::ReferenceOrder::Descending); break;
        case OrderKind::Absent: return app::ServiceSet::all().without(app::Service::AdapterManager);
        case OrderKind::Ranked: {
            // The ranked entities first, in the order given; the rest after
            // them in ascending order. Ranks go by entity id (partA), which is
            // unique in a model.
            std::map<std::int32_t, std::size_t> rank;
            for (const NameRef& ref : d_.ranked) rank.emplace(entities_.at(ref.name)->getEntityReference().partA, rank.size());
            adapter.setOrder([rank = std::move(rank)](const VEK::PersistenceFW::CAEData::EntityReference& first,
                                                      const VEK::PersistenceFW::CAEData::EntityReference& second) {
                const auto rankOf = [&rank](std::int32_t id) {
                    const auto found = rank.find(id);
                    return found == rank.end() ? rank.size() : found->second;
                };
                const std::size_t a = rankOf(first.partA);
                const std::size_t b = rankOf(second.partA);
                if (a != b) return a < b;
                return app::referenceAscending(first, second);
            });
            break;
        }
        }
        return app::ServiceSet::all();
    }

    zel::quill::appfw::IEntityInterface* entityOrNull(const std::optional<NameRef>& ref) const
    {
        return ref ? entities_.at(ref->name) : nullptr;
    }
    app::InstanceNode* instanceOrNull(const std::optional<NameRef>& ref) const
    {
        return ref ? instances_.at(ref->name) : nullptr;
    }

    const Description& d_;
    const Checker& checker_;
    app::ModelBuilder& b_;
    app::Model& model_;
    std::map<std::string, app::InstanceNode*> instances_;
    std::map<std::string, zel::quill::appfw::IEntityInterface*> entities_;
};

} // namespace

LoadedModel readModel(std::string_view text)
{
    const detail::Json document = detail::parseDocument(text);
    const JsonNode root(document, "");
    const Description description = readDescription(root);

    app::ModelBuilder builder;
    Checker checker(description, builder.model());
    checker.check();

    LoadedModel loaded;
    loaded.services = Assembler(description, checker, builder).build();
    loaded.model = builder.build();
    return loaded;
}

LoadedModel readModelFile(const std::string& path)
{
    // A directory opens like a file on some systems and reads as nothing.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) throw ModelFileError("", "is a directory, not a file");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ModelFileError("", "cannot open the file");
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) throw ModelFileError("", "cannot read the file");
    return readModel(text.str());
}

} // namespace bpu::demo
