/*
 * Turns parsed JSON into a Description by walking the document once, top down, with a small reader
 * for each kind of section. A reader first lists the keys it accepts, then copies values out; a
 * section that is left out keeps the defaults of the description types. Names are kept as NameRef,
 * which wraps the JSON node itself, so a later check can still report the place a name came from.
 * Wrong shapes are reported by calling fail on the node at fault, and the readers rely on that
 * call not returning. readDescription drives the rest and is the only function here visible
 * outside.
 */
#include "DescriptionReader.h"

#include "InterfaceNames.h"
#include "QuotedText.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string_view>

namespace bpu::demo::detail {
namespace {

// Checks that the node holds a name (a string).
NameRef nameRef(const JsonNode& node)
{
    // Called only for its type check; the text is dropped because the NameRef keeps the node and
    // can supply the name later.
    node.string();
    return {node};
}

// Null is a value of its own here, meaning no name. A missing member is a different case, which
// callers settle before they get this far.
std::optional<NameRef> optionalNameRef(const JsonNode& node)
{
    if (node.isNull()) return std::nullopt;
    if (!node.isString()) node.fail("expected a name (a string) or null");
    return nameRef(node);
}

// The fallback applies only when the key is absent. A member that is present has to pass
// boolean(), so null does not stand for the default.
bool flag(const JsonNode& object, std::string_view key, bool fallback)
{
    const std::optional<JsonNode> found = object.member(key);
    return found ? found->boolean() : fallback;
}

// N is deduced from the caller's array, so the required length follows the field's declaration.
// Without the member the array keeps what it held. With N = 3 and two elements given, the error
// reads "expected 3 conditions (true or false), found 2".
template <std::size_t N>
void readConditions(const JsonNode& object, bool (&conditions)[N])
{
    const std::optional<JsonNode> found = object.member("conditions");
    if (!found) return;
    const JsonElements elements = found->elements();
    // The length is checked before anything is stored; the loop below writes without a bound of
    // its own, so a longer list would run past the array.
    if (elements.size() != N) {
        found->fail("expected " + std::to_string(N) + " conditions (true or false), found " +
                    std::to_string(elements.size()));
    }
    std::size_t i = 0;
    for (const JsonNode& element : elements) conditions[i++] = element.boolean();
}

// Keeps three cases apart: no member leaves given as it was, null sets given with an empty parent,
// and a string sets given with a name. The node is stored in at even for null, since a parent of
// null has no NameRef that could carry its position.
void readParent(const JsonNode& object, bool& given, std::optional<NameRef>& parent, JsonNode& at)
{
    if (const std::optional<JsonNode> found = object.member("parent")) {
        given = true;
        parent = optionalNameRef(*found);
        at = *found;
    }
}

InstanceDescription readInstance(const JsonNode& node)
{
    node.expectObject({"comment", "name", "class", "representations", "subInstances", "parent", "isEntity",
                       "isRootAssembly", "objectIsEntity", "objectIsPart"});
    InstanceDescription described;
    // The name is kept twice: as text for use and as a node so that a problem with it can be
    // placed.
    const JsonNode name = node.required("name");
    described.name = name.string();
    described.nameAt = name;
    // The member must be written, but it may be null. An instance without an object thus has to be
    // stated, and cannot come from a forgotten key.
    const JsonNode className = node.required("class");
    if (!className.isNull()) {
        if (!className.isString()) className.fail("expected a class name (a string) or null (no object)");
        described.className = className.string();
    }
    if (const std::optional<JsonNode> reps = node.member("representations")) {
        described.representations.reserve(reps->elements().size());
        for (const JsonNode& rep : reps->elements()) described.representations.push_back(rep.string());
    }
    if (const std::optional<JsonNode> subs = node.member("subInstances")) {
        described.subInstances.reserve(subs->elements().size());
        for (const JsonNode& sub : subs->elements()) described.subInstances.push_back(nameRef(sub));
    }
    readParent(node, described.parentGiven, described.parent, described.parentAt);
    // Defaults for members left out: the instance and its object are entities, and the instance is
    // not a root assembly. objectIsPart has no default here and is assigned only when given.
    described.isEntity = flag(node, "isEntity", true);
    described.isRootAssembly = flag(node, "isRootAssembly", false);
    described.objectIsEntity = flag(node, "objectIsEntity", true);
    if (const std::optional<JsonNode> part = node.member("objectIsPart")) described.objectIsPart = part->boolean();
    // With no class there is no object, so members that describe one are refused. The test is for
    // presence, so even "objectIsEntity": true, which equals the default, is an error. It runs
    // after the values were read, so a value of the wrong type is reported first.
    if (!described.className) {
        for (const char* key : {"representations", "objectIsEntity", "objectIsPart"}) {
            if (const std::optional<JsonNode> found = node.member(key)) {
                found->fail(std::string("\"") + key + R"(" describes the object, but "class" is null (no object))");
            }
        }
    }
    return described;
}

// The short counterpart of readInstance for entities that are not instances; the parent has the
// same three cases.
OtherEntityDescription readOtherEntity(const JsonNode& node)
{
    node.expectObject({"comment", "name", "parent"});
    OtherEntityDescription described;
    const JsonNode name = node.required("name");
    described.name = name.string();
    described.nameAt = name;
    readParent(node, described.parentGiven, described.parent, described.parentAt);
    return described;
}

EntryDescription readEntry(const JsonNode& node)
{
    node.expectObject({"comment", "key", "conditions", "mapped"});
    EntryDescription described;
    // The key member is required but may be null, which gives an entry with an empty key.
    described.key = optionalNameRef(node.required("key"));
    readConditions(node, described.conditions);
    if (const std::optional<JsonNode> mapped = node.member("mapped")) {
        described.mapped.reserve(mapped->elements().size());
        // Null elements are stored as empty optionals and not skipped, so the elements after them
        // keep their positions.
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
        described.entries.reserve(entries->elements().size());
        for (const JsonNode& entry : entries->elements()) {
            // A null entry becomes a default-constructed element. It keeps its place, so the list
            // has as many elements as the JSON array.
            if (entry.isNull()) described.entries.emplace_back();
            else described.entries.emplace_back(readEntry(entry));
        }
    }
    return described;
}

// The JSON type picks the kind: null gives Absent, an array gives Ranked, and a string must be one
// of the two directions. An empty array is still Ranked, with no names in it. When the document
// has no referenceOrder this is not called and the default order stays.
void readOrder(const JsonNode& node, Description& description)
{
    if (node.isNull()) {
        description.order = OrderKind::Absent;
    } else if (node.isArray()) {
        description.order = OrderKind::Ranked;
        // The set holds views, so it relies on name() pointing to text that outlives the local ref
        // of one pass through the loop.
        std::set<std::string_view> seen;
        for (const JsonNode& element : node.elements()) {
            const NameRef ref = nameRef(element);
            // insert reports false for a name already present. The error is placed at the second
            // occurrence, not at the list.
            if (!seen.insert(ref.name()).second) element.fail(quoted(ref.name()) + " is ranked twice");
            description.ranked.push_back(ref);
        }
    } else {
        // A value that is not a string becomes an empty view, which matches neither word, so
        // numbers and objects end in the same error as a misspelt word.
        const std::string_view order = node.isString() ? node.string() : std::string_view();
        if (order == "ascending") description.order = OrderKind::Ascending;
        else if (order == "descending") description.order = OrderKind::Descending;
        else node.fail(R"(expected "ascending", "descending", a list of names, or null (no adapter manager))");
    }
}

app::DomainAnswer readDomainAnswer(const JsonNode& node)
{
    node.expectObject({"comment", "id", "failure"});
    const std::optional<JsonNode> id = node.member("id");
    const std::optional<JsonNode> failure = node.member("failure");
    // The two are equal when both members are present and when both are missing, so this one test
    // refuses both cases and leaves exactly one of them below.
    if (id.has_value() == failure.has_value()) {
        node.fail(R"(expected either "id" (a successful lookup) or "failure" (a failed one))");
    }
    if (id) return app::DomainAnswer::success(id->integer());
    failure->expectObject({"comment", "writes"});
    const std::optional<JsonNode> writes = failure->member("writes");
    // Without "writes" the failed lookup carries no number, which stays distinct from a failure
    // that writes 0.
    return app::DomainAnswer::failure(writes ? std::optional<long long>(writes->integer()) : std::nullopt);
}

// The range is checked on the 64-bit value before narrowing, so the cast cannot change it.
// 2147483647 passes, while 2147483648 is refused and does not wrap to a negative number.
std::int32_t int32(const JsonNode& node)
{
    const std::int64_t value = node.integer();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        node.fail("the integer " + std::to_string(value) + " is out of the signed 32-bit range");
    }
    return static_cast<std::int32_t>(value);
}

// One answer, or an array of answers given in turn (the last one repeats).
std::vector<app::DomainAnswer> readDomainAnswers(const JsonNode& node)
{
    if (!node.isArray()) return {readDomainAnswer(node)};
    std::vector<app::DomainAnswer> answers;
    for (const JsonNode& element : node.elements()) answers.push_back(readDomainAnswer(element));
    // The last answer is the one that repeats, so a list without any would leave nothing to give.
    if (answers.empty()) node.fail("expected at least one answer");
    return answers;
}

// Ties a JSON key to the service it switches off. A key added to the table must also be added to
// the expectObject list in readServices, or documents that use it are refused before the table is
// consulted.
struct ServiceKey {
    const char* key;
    app::Service service;
};
constexpr ServiceKey serviceKeys[] = {
    {"frameworkAccess", app::Service::FrameworkAccess},   {"objectFactory", app::Service::ObjectFactory},
    {"selectionManager", app::Service::SelectionManager}, {"eventManager", app::Service::EventManager},
    {"adapterManager", app::Service::AdapterManager},
};

void readServices(const JsonNode& node, Description& description)
{
    node.expectObject(
        {"comment", "frameworkAccess", "objectFactory", "selectionManager", "eventManager", "adapterManager"});
    for (const ServiceKey& entry : serviceKeys) {
        // Services can only be taken away here: true or a missing key changes nothing. without
        // returns the reduced set, so its result has to be assigned back.
        if (!flag(node, entry.key, true)) description.services = description.services.without(entry.service);
    }
}

QueryAnswerDescription readQueryAnswer(const JsonNode& node)
{
    node.expectObject({"comment", "given", "result", "fills"});
    QueryAnswerDescription answer;
    answer.given = flag(node, "given", true);
    // A result left out keeps the default of QueryAnswerDescription; one that is given must fit 32
    // signed bits.
    if (const std::optional<JsonNode> result = node.member("result")) answer.result = int32(*result);
    answer.fills = flag(node, "fills", true);
    return answer;
}

// The two answers are independent of each other and of the framework flag, so a document may
// describe a session even where framework is false.
void readPersistence(const JsonNode& node, Description& description)
{
    node.expectObject({"comment", "framework", "session", "model"});
    description.persistenceFrameworkGiven = flag(node, "framework", true);
    if (const std::optional<JsonNode> session = node.member("session")) description.session = readQueryAnswer(*session);
    if (const std::optional<JsonNode> model = node.member("model")) description.sessionModel = readQueryAnswer(*model);
}

// Maps a word to an enum value through a table and returns at the first match. The known words are
// collected on the way, so the list is complete exactly when nothing matched. For eomObjectAnswers
// the error ends in "model", "notAModel", "nothing", each in quotes. Nothing follows the fail
// call, so it must not return.
template <class Enum, std::size_t N>
Enum choice(const JsonNode& node, const std::pair<const char*, Enum> (&choices)[N])
{
    const std::string_view text = node.isString() ? node.string() : std::string_view();
    std::string known;
    for (const auto& [name, value] : choices) {
        if (text == name) return value;
        known += (known.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    node.fail("expected one of " + known);
}

constexpr std::pair<const char*, EomObjectAnswer> eomObjectAnswers[] = {{"model", EomObjectAnswer::Model},
                                                                        {"notAModel", EomObjectAnswer::NotAModel},
                                                                        {"nothing", EomObjectAnswer::Nothing}};
constexpr std::pair<const char*, ListAnswer> listAnswers[] = {{"constList", ListAnswer::ConstList},
                                                              {"withoutConstList", ListAnswer::WithoutConstList},
                                                              {"nothing", ListAnswer::Nothing}};

// The order of steps matters: the operation is needed for the default message, and the class
// decides whether errorNumber and message are allowed at all.
InjectedFault readFault(const JsonNode& node)
{
    node.expectObject({"comment", "operation", "call", "class", "errorNumber", "message"});
    InjectedFault fault;
    const JsonNode operation = node.required("operation");
    const std::optional<app::Operation> known = app::findOperation(operation.string());
    if (!known) {
        std::string names;
        for (const app::Operation each : app::allOperations()) {
            names += (names.empty() ? "" : ", ") + std::string(app::operationName(each));
        }
        operation.fail("no in-memory operation is named " + quoted(operation.string()) + " (known: " + names + ")");
    }
    fault.operation = *known;
    if (const std::optional<JsonNode> call = node.member("call")) {
        const std::int64_t n = call->integer();
        // Zero and negative counts are refused, as no call could ever have such a number.
        if (n < 1) call->fail("calls are counted from 1");
        // long has 32 bits on some platforms. There a call of 3000000000 is held at 2147483647,
        // where a plain cast could turn it into a negative number.
        fault.call = static_cast<long>(std::min<std::int64_t>(n, std::numeric_limits<long>::max()));
    }
    if (const std::optional<JsonNode> className = node.member("class")) {
        fault.className = className->string();
        if (!canRaise(fault.className)) {
            className->fail(quoted(fault.className) + " is not an exception class the framework knows (\"" +
                            systemExceptionName + "\", or a class registered with it by its dotted name)");
        }
    }
    // Set before the loop, so that a given message replaces it and a fault without one still names
    // its operation.
    fault.message = "Injected failure in " + std::string(app::operationName(fault.operation));
    for (const char* key : {"errorNumber", "message"}) {
        const std::optional<JsonNode> given = node.member(key);
        if (!given) continue;
        // Only the system exception takes its number and message from the document. If "class" is
        // left out, the default class name of InjectedFault is the one compared.
        if (fault.className != systemExceptionName) {
            given->fail(std::string("\"") + key + "\" goes with \"" + systemExceptionName + "\"; a " +
                        quoted(fault.className) + " is raised as the framework creates it");
        }
        if (std::string_view(key) == "errorNumber") fault.errorNumber = int32(*given);
        else fault.message = given->string();
    }
    return fault;
}

CastDescription readCast(const JsonNode& node)
{
    node.expectObject({"comment", "object", "interface", "status"});
    CastDescription cast;
    cast.object = nameRef(node.required("object"));
    const JsonNode interface = node.required("interface");
    cast.interfaceName = interface.string();
    // The name is resolved while reading, so a Description holds the id beside the text and an
    // unknown interface is reported at its own node.
    const std::optional<VEK::VEKInterfaceId> id = interfaceIdOf(cast.interfaceName);
    if (!id) {
        interface.fail(quoted(cast.interfaceName) +
                       " is no interface of the platform (known: " + knownInterfaceNames() + ")");
    }
    cast.id = *id;
    cast.status = int32(node.required("status"));
    return cast;
}

} // namespace

Description readDescription(const JsonNode& root)
{
    root.expectObject({"comment", "description", "instances", "otherEntities", "entityList", "assembly", "mappings",
                       "referenceOrder", "domains", "services", "persistence", "objectFactory", "entityListIterator",
                       "selectionManager", "eventManager", "fault", "casts", "equivalentReferences"});
    Description description;
    // Read only to check that it is a string; the text does not enter the Description.
    if (const std::optional<JsonNode> text = root.member("description")) text->string();
    if (const std::optional<JsonNode> instances = root.member("instances")) {
        description.instances.reserve(instances->elements().size());
        for (const JsonNode& node : instances->elements()) description.instances.push_back(readInstance(node));
    }
    if (const std::optional<JsonNode> others = root.member("otherEntities")) {
        for (const JsonNode& node : others->elements()) description.others.push_back(readOtherEntity(node));
    }
    if (const std::optional<JsonNode> list = root.member("entityList")) {
        description.entityListGiven = true;
        // Three cases are kept: no member leaves entityListGiven unset, null means given but
        // without a list, and an array means a list, possibly empty. Null elements within it keep
        // their positions.
        description.hasEntityList = !list->isNull();
        if (description.hasEntityList) {
            description.entityList.reserve(list->elements().size());
            for (const JsonNode& element : list->elements()) description.entityList.push_back(optionalNameRef(element));
        }
    }
    if (const std::optional<JsonNode> assembly = root.member("assembly")) {
        // Once the section is present, a flag left out of it counts as true, so an empty object
        // sets all three fields to true.
        assembly->expectObject({"comment", "given", "isBasePluginAssembly", "isRootAssembly"});
        description.modelAssemblyGiven = flag(*assembly, "given", true);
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
            description.domains.emplace_back(std::string(name), readDomainAnswers(answer));
        }
    }
    if (const std::optional<JsonNode> services = root.member("services")) readServices(*services, description);
    if (const std::optional<JsonNode> persistence = root.member("persistence"))
        readPersistence(*persistence, description);
    if (const std::optional<JsonNode> factory = root.member("objectFactory")) {
        factory->expectObject({"comment", "answers"});
        if (const std::optional<JsonNode> answers = factory->member("answers")) {
            description.eomObject = choice(*answers, eomObjectAnswers);
        }
    }
    if (const std::optional<JsonNode> iterator = root.member("entityListIterator")) {
        description.iteratorGiven = iterator->boolean();
    }
    if (const std::optional<JsonNode> manager = root.member("selectionManager")) {
        manager->expectObject({"comment", "lists"});
        if (const std::optional<JsonNode> lists = manager->member("lists"))
            description.lists = choice(*lists, listAnswers);
    }
    if (const std::optional<JsonNode> manager = root.member("eventManager")) {
        manager->expectObject({"comment", "failingRaises"});
        if (const std::optional<JsonNode> failing = manager->member("failingRaises")) {
            for (const JsonNode& element : failing->elements()) {
                const std::int64_t n = element.integer();
                // Checked before the conversion to std::size_t, which would turn -1 into a huge
                // number.
                if (n < 1) element.fail("raises are counted from 1");
                description.failingRaises.push_back(static_cast<std::size_t>(n));
            }
        }
    }
    if (const std::optional<JsonNode> fault = root.member("fault")) description.fault = readFault(*fault);
    if (const std::optional<JsonNode> casts = root.member("casts")) {
        for (const JsonNode& node : casts->elements()) description.casts.push_back(readCast(node));
    }
    if (const std::optional<JsonNode> groups = root.member("equivalentReferences")) {
        for (const JsonNode& group : groups->elements()) {
            // The reference points into the outer vector. It stays valid because the next group is
            // added only after this one is complete.
            std::vector<NameRef>& names = description.equivalentReferences.emplace_back();
            for (const JsonNode& element : group.elements()) names.push_back(nameRef(element));
            // Equivalence needs a pair, so empty and single-name groups are refused. The count
            // includes repeated names, since duplicates are not looked for here.
            if (names.size() < 2) group.fail("a group of equivalent references names at least two entities");
        }
    }
    return description;
}

} // namespace bpu::demo::detail
