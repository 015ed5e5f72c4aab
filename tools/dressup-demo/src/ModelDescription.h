#pragma once
// The model description as read from a file and before it is checked: plain
// values, and the document's node of every name, so that the checker can say
// where a wrong one stands. Names and texts are views into the document
// (JsonDocument.h), which must outlive the description.
#include "JsonNode.h"
#include "bpu/application/EventManager.h"
#include "bpu/application/ServiceInstaller.h"
#include "dressup/InjectedFault.h"
#include "kernel/VEKFrameworkObject.h"

#include <cstddef>
#include <cstdint>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bpu::demo::detail {

// A name used as a reference: the string value that holds it.
struct NameRef {
    JsonNode at;

    std::string_view name() const { return at.string(); }
    // The JSON pointer of the value, worked out on each call (for messages).
    std::string path() const { return at.path(); }
};

struct InstanceDescription {
    std::string_view name;
    JsonNode nameAt;
    std::optional<std::string_view> className; // nullopt: no object
    std::vector<std::string_view> representations;
    std::vector<NameRef> subInstances;
    bool parentGiven = false;
    std::optional<NameRef> parent; // with parentGiven: nullopt means no parent
    JsonNode parentAt;
    bool isEntity = true;
    bool isRootAssembly = false;
    bool objectIsEntity = true;
    std::optional<bool> objectIsPart; // nullopt: as the class says
};

struct OtherEntityDescription {
    std::string_view name;
    JsonNode nameAt;
    bool parentGiven = false;
    std::optional<NameRef> parent;
    JsonNode parentAt;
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

// The answer of a query with an out-parameter: whether there is an object to
// give, the result code (0 is success), and whether the out-parameter is
// filled whatever the code.
struct QueryAnswerDescription {
    bool given = true;
    std::int32_t result = 0;
    bool fills = true;
};

enum class EomObjectAnswer { Model, NotAModel, Nothing };
enum class ListAnswer { ConstList, WithoutConstList, Nothing };

struct CastDescription {
    NameRef object;
    std::string interfaceName;
    VEK::VEKInterfaceId id;
    std::int32_t status = 0;
};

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
    // Answers in turn; one answer for a name whose answer does not change.
    std::vector<std::pair<std::string, std::vector<app::DomainAnswer>>> domains;

    app::ServiceSet services = app::ServiceSet::all();
    bool persistenceFrameworkGiven = true;
    QueryAnswerDescription session;
    QueryAnswerDescription sessionModel;
    EomObjectAnswer eomObject = EomObjectAnswer::Model;
    bool modelAssemblyGiven = true;
    bool iteratorGiven = true;
    ListAnswer lists = ListAnswer::ConstList;
    std::vector<std::size_t> failingRaises; // counted from 1
    std::optional<InjectedFault> fault;
    std::vector<CastDescription> casts;
    // Entities whose references the adapter manager holds equivalent, a
    // group each.
    std::vector<std::vector<NameRef>> equivalentReferences;
};

} // namespace bpu::demo::detail
