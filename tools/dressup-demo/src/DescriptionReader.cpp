#include "DescriptionReader.h"

#include <set>
#include <string_view>

namespace bpu::demo::detail {
namespace {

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

} // namespace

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
            // As in every object of the format; so no domain named "comment"
            // can be given an answer of its own.
            if (name == "comment") continue;
            description.domains.emplace_back(name, readDomainAnswer(answer));
        }
    }
    return description;
}

} // namespace bpu::demo::detail
