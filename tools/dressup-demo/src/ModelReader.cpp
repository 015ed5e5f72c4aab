#include "dressup/ModelReader.h"

#include "JsonNode.h"
#include "application/AdapterManager.h"
#include "application/ModelBuilder.h"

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

struct InstanceSpec {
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

struct OtherEntitySpec {
    std::string name;
    std::string namePath;
    bool parentGiven = false;
    std::optional<NameRef> parent;
    std::string parentPath;
};

struct EntrySpec {
    std::optional<NameRef> key;
    bool conditions[2] = {true, true};
    std::vector<std::optional<NameRef>> mapped;
};

struct MappingSpec {
    NameRef owner;
    bool conditions[3] = {true, true, true};
    std::vector<std::optional<EntrySpec>> entries; // nullopt: an empty element
};

enum class OrderKind { Ascending, Descending, Ranked, Absent };

struct Description {
    std::vector<InstanceSpec> instances;
    std::vector<OtherEntitySpec> others;
    bool entityListGiven = false;
    bool hasEntityList = true;
    std::vector<std::optional<NameRef>> entityList;
    bool assemblyIsBasePlugin = true;
    bool assemblyIsRoot = true;
    std::vector<MappingSpec> mappings;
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

InstanceSpec readInstance(const JsonNode& node)
{
    node.expectObject({"comment", "name", "class", "representations", "subInstances", "parent", "isEntity",
                       "isRootAssembly", "objectIsEntity", "objectIsPart"});
    InstanceSpec spec;
    const JsonNode name = node.required("name");
    spec.name = name.string();
    spec.namePath = name.path();
    const JsonNode className = node.required("class");
    if (!className.isNull()) {
        if (!className.isString()) className.fail("expected a class name (a string) or null (no object)");
        spec.className = className.string();
    }
    if (const std::optional<JsonNode> reps = node.member("representations")) {
        for (const JsonNode& rep : reps->elements()) spec.representations.push_back(rep.string());
    }
    if (const std::optional<JsonNode> subs = node.member("subInstances")) {
        for (const JsonNode& sub : subs->elements()) spec.subInstances.push_back(nameRef(sub));
    }
    readParent(node, spec.parentGiven, spec.parent, spec.parentPath);
    spec.isEntity = flag(node, "isEntity", true);
    spec.isRootAssembly = flag(node, "isRootAssembly", false);
    spec.objectIsEntity = flag(node, "objectIsEntity", true);
    if (const std::optional<JsonNode> part = node.member("objectIsPart")) spec.objectIsPart = part->boolean();
    if (!spec.className) {
        for (const char* key : {"representations", "objectIsEntity", "objectIsPart"}) {
            if (const std::optional<JsonNode> found = node.member(key)) {
                found->fail(std::string("\"") + key + "\" describes the object, but \"class\" is null (no object)");
            }
        }
    }
    return spec;
}

OtherEntitySpec readOtherEntity(const JsonNode& node)
{
    node.expectObject({"comment", "name", "parent"});
    OtherEntitySpec spec;
    const JsonNode name = node.required("name");
    spec.name = name.string();
    spec.namePath = name.path();
    readParent(node, spec.parentGiven, spec.parent, spec.parentPath);
    return spec;
}

EntrySpec readEntry(const JsonNode& node)
{
    node.expectObject({"comment", "key", "conditions", "mapped"});
    EntrySpec spec;
    spec.key = optionalNameRef(node.required("key"));
    readConditions(node, spec.conditions);
    if (const std::optional<JsonNode> mapped = node.member("mapped")) {
        for (const JsonNode& element : mapped->elements()) spec.mapped.push_back(optionalNameRef(element));
    }
    return spec;
}

MappingSpec readMapping(const JsonNode& node)
{
    node.expectObject({"comment", "owner", "conditions", "entries"});
    MappingSpec spec;
    spec.owner = nameRef(node.required("owner"));
    readConditions(node, spec.conditions);
    if (const std::optional<JsonNode> entries = node.member("entries")) {
        for (const JsonNode& entry : entries->elements()) {
            if (entry.isNull()) spec.entries.emplace_back();
            else spec.entries.emplace_back(readEntry(entry));
        }
    }
    return spec;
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

// Names are defined once; every reference names something of the right kind;
// the instance tree is a tree; the parent chains end.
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
        for (const MappingSpec& mapping : d_.mappings) {
            names_.resolve(mapping.owner, false);
            for (const std::optional<EntrySpec>& entry : mapping.entries) {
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
        std::vector<const NameRef*> listing(d_.instances.size(), nullptr);
        for (std::size_t p = 0; p < d_.instances.size(); ++p) {
            for (const NameRef& sub : d_.instances[p].subInstances) {
                const std::size_t child = names_.resolve(sub, false).index;
                if (listedBy_[child] != npos) {
                    throw ModelFileError(sub.path, "\"" + sub.name + "\" is a sub-instance of \"" +
                                                       d_.instances[listedBy_[child]].name + "\" already (" +
                                                       listing[child]->path + "); an instance has one place in the tree");
                }
                listedBy_[child] = p;
                listing[child] = &sub;
            }
        }
        for (std::size_t start = 0; start < d_.instances.size(); ++start) {
            std::vector<std::size_t> chain{start};
            std::set<std::size_t> seen{start};
            for (std::size_t at = listedBy_[start]; at != npos; at = listedBy_[at]) {
                chain.push_back(at);
                if (at == start) {
                    throw ModelFileError(listing[start]->path, "cycle in the instance tree: " + describe(chain, true));
                }
                if (!seen.insert(at).second) break; // a cycle above start, reported from one of its members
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
            const InstanceSpec& spec = d_.instances[i];
            if (spec.parentGiven) parentOf[i] = spec.parent ? nodeOf(*spec.parent) : npos;
            else parentOf[i] = listedBy_[i];
        }
        for (std::size_t i = 0; i < d_.others.size(); ++i) {
            const OtherEntitySpec& spec = d_.others[i];
            if (spec.parentGiven && spec.parent) parentOf[others + i] = nodeOf(*spec.parent);
        }
        // Every cycle goes through a given parent, since the tree has none.
        for (std::size_t start = 0; start < end; ++start) {
            const bool given = start < others ? d_.instances[start].parentGiven : d_.others[start - others].parentGiven;
            if (!given) continue;
            std::vector<std::size_t> chain{start};
            std::set<std::size_t> seen{start};
            for (std::size_t at = parentOf[start]; at != npos; at = parentOf[at]) {
                chain.push_back(at);
                if (at == start) {
                    const std::string& path =
                        start < others ? d_.instances[start].parentPath : d_.others[start - others].parentPath;
                    throw ModelFileError(path, "cycle in the parent chain: " + describe(chain, false));
                }
                if (!seen.insert(at).second) break;
            }
        }
    }

    // Names joined by " -> ", top down for the tree, bottom up for parents.
    std::string describe(std::vector<std::size_t> chain, bool topDown) const
    {
        if (topDown) std::reverse(chain.begin(), chain.end());
        std::string text;
        for (const std::size_t node : chain) {
            const std::string& name = node < d_.instances.size() ? d_.instances[node].name
                                                                  : d_.others[node - d_.instances.size()].name;
            text += (text.empty() ? "" : " -> ") + name;
        }
        return text;
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    const Description& d_;
    NameTable names_;
    std::vector<std::size_t> listedBy_;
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
        for (const InstanceSpec& spec : d_.instances) makeInstance(spec);
        for (const OtherEntitySpec& spec : d_.others) entities_[spec.name] = &b_.entity(spec.name);
        placeInTree();
        giveParents();
        fillEntityList();
        model_.assembly().setRootAssembly(d_.assemblyIsRoot);
        if (!d_.assemblyIsBasePlugin) model_.assembly().withhold<zel::quill::plugin::baseplugin::IAssemblyInterface>();
        for (const MappingSpec& spec : d_.mappings) makeMapping(spec);
        for (const auto& [name, answer] : d_.domains) model_.eventManager().answer(name, answer);
        return orderReferences();
    }

private:
    void makeInstance(const InstanceSpec& spec)
    {
        app::InstanceNode& node = b_.instance(spec.name, spec.className);
        instances_[spec.name] = &node;
        entities_[spec.name] = &node;
        if (!spec.isEntity) node.withhold<zel::quill::appfw::IEntityInterface>();
        node.setRootAssembly(spec.isRootAssembly);
        if (!spec.className) return;
        app::EomObjectNode& object = model_.objectOf(spec.name);
        for (const std::string& rep : spec.representations) object.addRepresentation(app::unicode(rep));
        if (!spec.objectIsEntity) object.withhold<zel::quill::appfw::IEntityInterface>();
        if (spec.objectIsPart) {
            if (*spec.objectIsPart) object.answerNormally<VEK::EOM::IEOMPartInterface>();
            else object.withhold<VEK::EOM::IEOMPartInterface>();
        }
    }

    void placeInTree()
    {
        for (const InstanceSpec& spec : d_.instances) {
            app::InstanceNode& parent = *instances_.at(spec.name);
            for (const NameRef& sub : spec.subInstances) {
                app::InstanceNode& child = *instances_.at(sub.name);
                parent.addSubInstance(&child);
                child.identity().parent = &parent;
            }
        }
    }

    void giveParents()
    {
        for (const InstanceSpec& spec : d_.instances) {
            if (spec.parentGiven) instances_.at(spec.name)->identity().parent = entityOrNull(spec.parent);
        }
        for (const OtherEntitySpec& spec : d_.others) {
            if (spec.parentGiven) model_.entity(spec.name).identity().parent = entityOrNull(spec.parent);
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
                if (checker_.listingParent(i) == static_cast<std::size_t>(-1)) {
                    list.push_back(entities_.at(d_.instances[i].name));
                }
            }
            for (const OtherEntitySpec& spec : d_.others) list.push_back(entities_.at(spec.name));
        }
    }

    void makeMapping(const MappingSpec& spec)
    {
        app::ModelMapping& mapping = b_.mapping(*instances_.at(spec.owner.name));
        mapping.setConditions(spec.conditions[0], spec.conditions[1], spec.conditions[2]);
        for (const std::optional<EntrySpec>& entry : spec.entries) {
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
