#pragma once
// The model description as read from a file and before it is checked: plain
// values plus the JSON pointer of every name used as a reference, so that the
// checker can say where a wrong one stands.
#include "application/EventManager.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bpu::demo::detail {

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

} // namespace bpu::demo::detail
