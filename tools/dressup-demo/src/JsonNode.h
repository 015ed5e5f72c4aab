#pragma once
// JsonNode: one value of a parsed model description (JsonDocument.h), and the
// checks that turn an unexpected value into a ModelFileError naming its JSON
// pointer. The reader asks a node for what it must be; it never looks at the
// document's kinds itself. A node is a reference into its document, which
// must outlive it; so do the string views it gives.
//
//   const JsonDocument document(text);
//   const JsonNode root = document.root();                 // "" is the root
//   root.expectObject({"instances", "mappings"});          // unknown keys fail
//   for (const JsonNode& instance : root.member("instances")->elements())
//       instance.required("name").string();                // "/instances/0/name: ..."
#include "JsonDocument.h"
#include "dressup/ModelFileError.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bpu::demo::detail {

class JsonElements;

class JsonNode {
public:
    // A node of no document, only to be assigned.
    JsonNode() = default;
    JsonNode(const JsonDocument& document, JsonDocument::Index index) noexcept : document_(&document), index_(index) {}

    // The JSON pointer, worked out on each call (for messages).
    std::string path() const { return document_->path(index_); }
    bool isNull() const noexcept { return kind() == JsonDocument::Kind::Null; }
    bool isString() const noexcept { return kind() == JsonDocument::Kind::String; }
    bool isArray() const noexcept { return kind() == JsonDocument::Kind::Array; }

    [[noreturn]] void fail(const std::string& problem) const;

    // An object whose keys are all among `allowed` ("comment" is always
    // allowed: its value is not kept).
    void expectObject(std::initializer_list<std::string_view> allowed) const;
    // The member `key` of an object; nullopt when absent.
    std::optional<JsonNode> member(std::string_view key) const;
    // The member `key`, which must be present.
    JsonNode required(std::string_view key) const;
    // The members of an object, in document order.
    std::vector<std::pair<std::string_view, JsonNode>> members() const;
    // The elements of an array, in order.
    JsonElements elements() const;

    std::string_view string() const;
    bool boolean() const;
    std::int64_t integer() const;

private:
    JsonDocument::Kind kind() const noexcept { return document_->kind(index_); }
    // "expected <what>, found <kind of this value>"
    [[noreturn]] void wrongType(const char* expected) const;

    const JsonDocument* document_ = nullptr;
    JsonDocument::Index index_ = 0;
};

// The elements of an array, visited in order without a copy of them.
class JsonElements {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = JsonNode;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = JsonNode;

        Iterator(const JsonDocument& document, JsonDocument::Index at) noexcept : document_(&document), at_(at) {}
        JsonNode operator*() const noexcept { return {*document_, at_}; }
        Iterator& operator++() noexcept
        {
            at_ = document_->nextSibling(at_);
            return *this;
        }
        bool operator==(const Iterator& other) const noexcept { return at_ == other.at_; }
        bool operator!=(const Iterator& other) const noexcept { return at_ != other.at_; }

    private:
        const JsonDocument* document_;
        JsonDocument::Index at_;
    };

    JsonElements(const JsonDocument& document, JsonDocument::Index array) noexcept : document_(&document), array_(array)
    {
    }
    std::size_t size() const noexcept { return document_->children(array_); }
    Iterator begin() const noexcept
    {
        return {*document_, size() == 0 ? JsonDocument::none : static_cast<JsonDocument::Index>(array_ + 1)};
    }
    Iterator end() const noexcept { return {*document_, JsonDocument::none}; }

private:
    const JsonDocument* document_;
    JsonDocument::Index array_;
};

} // namespace bpu::demo::detail
