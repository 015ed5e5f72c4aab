/*
 * Hands out a node's value only when its kind is the one asked for. Each accessor checks the kind
 * first and otherwise leaves through wrongType and fail, neither of which returns, so code after a
 * check can rely on it. Members are found by walking the document's indices: the first child sits
 * right after its object, and sibling links lead on until none.
 */
#include "JsonNode.h"

#include "QuotedText.h"

#include <algorithm>
#include <limits>

namespace bpu::demo::detail {

using Kind = JsonDocument::Kind;

void JsonNode::fail(const std::string& problem) const
{
    const std::string where = path();
    throw ModelFileError(where.empty() ? "(document)" : where, problem);
}

void JsonNode::wrongType(const char* expected) const
{
    // Indexed by the numeric value of Kind, so the order here must follow that enum; Integer and
    // Unsigned both read "number".
    static constexpr const char* found[] = {
        "null", "boolean", "number", "number", "a number with a fraction or an exponent", "string", "array", "object",
    };
    fail(std::string("expected ") + expected + ", found " + found[static_cast<std::size_t>(kind())]);
}

void JsonNode::expectObject(std::initializer_list<std::string_view> allowed) const
{
    if (kind() != Kind::Object) wrongType("an object");
    for (const auto& [key, value] : members()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            std::string known;
            for (const std::string_view each : allowed) known += (known.empty() ? "" : ", ") + std::string(each);
            fail("unknown key " + quoted(key) + " (known keys: " + known + ")");
        }
    }
}

std::optional<JsonNode> JsonNode::member(std::string_view key) const
{
    if (kind() != Kind::Object) wrongType("an object");
    // An empty object has no first child, and index_ + 1 is then some other node. In
    // {"a":{},"b":1} the nodes are root 0, a 1 and b 2, so without this test b would pass for a
    // member of a.
    if (document_->children(index_) == 0) return std::nullopt;
    for (JsonDocument::Index child = index_ + 1; child != JsonDocument::none; child = document_->nextSibling(child)) {
        if (document_->key(child) == key) return JsonNode(*document_, child);
    }
    return std::nullopt;
}

JsonNode JsonNode::required(std::string_view key) const
{
    std::optional<JsonNode> found = member(key);
    // Raised on this object, as an absent member has no node: the message's pointer is the
    // object's, and the text names the key.
    if (!found) fail("the key \"" + std::string(key) + "\" is missing");
    return *found;
}

std::vector<std::pair<std::string_view, JsonNode>> JsonNode::members() const
{
    if (kind() != Kind::Object) wrongType("an object");
    std::vector<std::pair<std::string_view, JsonNode>> result;
    result.reserve(document_->children(index_));
    if (document_->children(index_) == 0) return result;
    for (JsonDocument::Index child = index_ + 1; child != JsonDocument::none; child = document_->nextSibling(child)) {
        result.emplace_back(document_->key(child), JsonNode(*document_, child));
    }
    return result;
}

JsonElements JsonNode::elements() const
{
    if (kind() != Kind::Array) wrongType("an array");
    return {*document_, index_};
}

std::string_view JsonNode::string() const
{
    if (kind() != Kind::String) wrongType("a string");
    return document_->string(index_);
}

bool JsonNode::boolean() const
{
    if (kind() != Kind::Boolean) wrongType("true or false");
    return document_->boolean(index_);
}

std::int64_t JsonNode::integer() const
{
    if (kind() == Kind::Unsigned) {
        const std::uint64_t value = document_->unsignedInteger(index_);
        // Compared as unsigned, before the cast: 9223372036854775807 passes and
        // 9223372036854775808 is refused instead of turning negative.
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            fail("the integer " + std::to_string(value) + " is out of the signed 64-bit range");
        }
        return static_cast<std::int64_t>(value);
    }
    if (kind() != Kind::Integer) wrongType("an integer");
    return document_->integer(index_);
}

} // namespace bpu::demo::detail
