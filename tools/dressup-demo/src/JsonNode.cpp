#include "JsonNode.h"

#include <algorithm>
#include <limits>
#include <set>

namespace bpu::demo::detail {

std::string pointerToken(std::string_view key)
{
    std::string token;
    token.reserve(key.size());
    for (const char c : key) {
        if (c == '~') token += "~0";
        else if (c == '/') token += "~1";
        else token += c;
    }
    return token;
}

void JsonNode::wrongType(const char* expected) const
{
    fail(std::string("expected ") + expected + ", found " + (value_->is_number_float() ? "a fractional number" : std::string(value_->type_name())));
}

void JsonNode::expectObject(std::initializer_list<std::string_view> allowed) const
{
    if (!value_->is_object()) wrongType("an object");
    for (const auto& item : value_->items()) {
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
            std::string known;
            for (const std::string_view key : allowed) known += (known.empty() ? "" : ", ") + std::string(key);
            fail("unknown key \"" + item.key() + "\" (known keys: " + known + ")");
        }
    }
}

std::optional<JsonNode> JsonNode::member(std::string_view key) const
{
    if (!value_->is_object()) wrongType("an object");
    const auto found = value_->find(key);
    if (found == value_->end()) return std::nullopt;
    return JsonNode(*found, path_ + "/" + pointerToken(key));
}

JsonNode JsonNode::required(std::string_view key) const
{
    std::optional<JsonNode> found = member(key);
    if (!found) fail("the key \"" + std::string(key) + "\" is missing");
    return *found;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::members() const
{
    if (!value_->is_object()) wrongType("an object");
    std::vector<std::pair<std::string, JsonNode>> result;
    for (const auto& item : value_->items()) {
        result.emplace_back(item.key(), JsonNode(item.value(), path_ + "/" + pointerToken(item.key())));
    }
    return result;
}

std::vector<JsonNode> JsonNode::elements() const
{
    if (!value_->is_array()) wrongType("an array");
    std::vector<JsonNode> result;
    result.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i) result.emplace_back((*value_)[i], path_ + "/" + std::to_string(i));
    return result;
}

std::string JsonNode::string() const
{
    if (!value_->is_string()) wrongType("a string");
    return value_->get<std::string>();
}

bool JsonNode::boolean() const
{
    if (!value_->is_boolean()) wrongType("true or false");
    return value_->get<bool>();
}

std::int64_t JsonNode::integer() const
{
    if (value_->is_number_unsigned()) {
        const auto value = value_->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            fail("the integer " + std::to_string(value) + " is out of the signed 64-bit range");
        }
        return static_cast<std::int64_t>(value);
    }
    if (!value_->is_number_integer()) wrongType("an integer");
    return value_->get<std::int64_t>();
}

namespace {

// Follows a parse of the document and notes the first key that occurs twice
// in one object, with the JSON pointer of that object; the parse stops there.
// Each open container keeps only its own reference token, so the cost stays
// linear in the depth.
class DuplicateKeyWatch final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& key) override
    {
        Frame& object = frames_.back();
        object.key = key;
        if (object.keys.insert(object.key).second) return true;
        const std::string path = pathOfTop();
        duplicate_ = ModelFileError(path.empty() ? "(document)" : path,
                                    "the key \"" + object.key + "\" occurs twice in this object");
        return false;
    }

    // Only valid documents are watched; the parse proper reports the errors.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    const std::optional<ModelFileError>& duplicate() const noexcept { return duplicate_; }

private:
    bool value()
    {
        tokenOfNextValue();
        return true;
    }
    bool open(bool array)
    {
        std::string token = tokenOfNextValue();
        frames_.push_back({array, 0, {}, {}, std::move(token)});
        return true;
    }
    bool close()
    {
        frames_.pop_back();
        return true;
    }

    struct Frame {
        bool array;
        std::size_t nextIndex;
        std::string key;
        std::set<std::string> keys;
        std::string token; // "/<token>" within the parent; "" for the document
    };

    // The reference of the value that starts now within its container;
    // consumes an array index.
    std::string tokenOfNextValue()
    {
        if (frames_.empty()) return {};
        Frame& parent = frames_.back();
        return "/" + (parent.array ? std::to_string(parent.nextIndex++) : pointerToken(parent.key));
    }

    std::string pathOfTop() const
    {
        std::string path;
        for (const Frame& frame : frames_) path += frame.token;
        return path;
    }

    std::vector<Frame> frames_;
    std::optional<ModelFileError> duplicate_;
};

// "[json.exception.parse_error.101] parse error at line 3, column 5: syntax
// error ..." becomes where "line 3, column 5" and the text after it.
[[noreturn]] void rethrowParseError(const Json::parse_error& error)
{
    const std::string text = error.what();
    const std::size_t at = text.find(" at line ");
    const std::size_t colon = at == std::string::npos ? std::string::npos : text.find(": ", at);
    if (colon == std::string::npos) {
        throw ModelFileError("byte " + std::to_string(error.byte), "not valid JSON: " + text);
    }
    throw ModelFileError(text.substr(at + 4, colon - at - 4), "not valid JSON: " + text.substr(colon + 2));
}

} // namespace

Json parseDocument(std::string_view text)
{
    Json document;
    try {
        document = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        rethrowParseError(error);
    }
    // A pass of its own: watched through a parser callback instead, nlohmann's
    // parser scans an array at the end of each object in it, which made large
    // descriptions quadratic.
    DuplicateKeyWatch watch;
    Json::sax_parse(text.begin(), text.end(), &watch);
    if (watch.duplicate()) throw *watch.duplicate();
    return document;
}

} // namespace bpu::demo::detail
