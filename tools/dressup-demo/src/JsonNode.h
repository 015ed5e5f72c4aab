#pragma once
// JsonNode: one value of a model description together with its JSON pointer,
// and the checks that turn an unexpected value into a ModelFileError naming
// that pointer. The reader asks a node for what it must be; it never looks at
// nlohmann's value types itself.
//
//   JsonNode root = parseDocument(text);                   // "" is the root
//   root.expectObject({"instances", "mappings"});          // unknown keys fail
//   for (const JsonNode& instance : root.member("instances")->elements())
//       instance.required("name").string();                // "/instances/0/name: ..."
#include "dressup/ModelFileError.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bpu::demo::detail {

using Json = nlohmann::ordered_json;

class JsonNode {
public:
    JsonNode(const Json& value, std::string path) : value_(&value), path_(std::move(path)) {}

    const std::string& path() const noexcept { return path_; }
    bool isNull() const noexcept { return value_->is_null(); }
    bool isString() const noexcept { return value_->is_string(); }
    bool isArray() const noexcept { return value_->is_array(); }

    [[noreturn]] void fail(const std::string& problem) const
    {
        throw ModelFileError(path_.empty() ? "(document)" : path_, problem);
    }

    // An object whose keys are all among `allowed`.
    void expectObject(std::initializer_list<std::string_view> allowed) const;
    // The member `key` of an object; nullopt when absent.
    std::optional<JsonNode> member(std::string_view key) const;
    // The member `key`, which must be present.
    JsonNode required(std::string_view key) const;
    // The members of an object, in document order.
    std::vector<std::pair<std::string, JsonNode>> members() const;
    // The elements of an array.
    std::vector<JsonNode> elements() const;

    std::string string() const;
    bool boolean() const;
    std::int64_t integer() const;

private:
    // "expected <what>, found <type of this value>"
    [[noreturn]] void wrongType(const char* expected) const;

    const Json* value_;
    std::string path_;
};

// The document as a tree; throws ModelFileError for text that is not JSON or
// an object with a key twice (nlohmann would keep one of them silently).
Json parseDocument(std::string_view text);

// A JSON pointer reference token for `key` ("~" and "/" escaped).
std::string pointerToken(std::string_view key);

} // namespace bpu::demo::detail
