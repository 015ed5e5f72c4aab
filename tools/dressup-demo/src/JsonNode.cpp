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
    fail(std::string("expected ") + expected + ", found " +
         (value_->is_number_float() ? "a number with a fraction or an exponent" : std::string(value_->type_name())));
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

// "line L, column C" of the byte at `at` (both counted from 1; the column in
// bytes). A line feed belongs to the line it ends.
std::string textPosition(std::string_view text, std::size_t at)
{
    at = std::min(at, text.size());
    const std::size_t lineStart = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    const std::size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Follows a parse of the document and stops at the first problem that the
// tree would hide: a key twice in one object (nlohmann keeps one silently), an
// integer literal beyond 64 bits (nlohmann turns it into a double), or a
// number too large for a double; syntax errors are reported as well. Each open
// container keeps only its own reference token, so the cost stays linear in
// the depth.
class DocumentWatch final : public nlohmann::json_sax<Json> {
public:
    explicit DocumentWatch(std::string_view text) : text_(text) {}

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t& text) override
    {
        const std::string path = pathOfTop() + tokenOfNextValue();
        if (text.find_first_of(".eE") != std::string::npos) return true;
        problem_ = ModelFileError(shownPath(path), "the integer " + text + " is beyond the 64-bit range");
        return false;
    }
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
        problem_ = ModelFileError(shownPath(pathOfTop()), "the key \"" + object.key + "\" occurs twice in this object");
        return false;
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override
    {
        // 406: a number literal whose value no double holds (1e400).
        if (error.id == 406) {
            problem_ = ModelFileError(shownPath(pathOfTop() + peekTokenOfNextValue()),
                                      "the number " + token + " is too large for a double");
            return false;
        }
        // `position` counts the bytes read, the offending one included.
        problem_ = parseProblem(error.what(), textPosition(text_, position == 0 ? 0 : position - 1));
        return false;
    }

    const std::optional<ModelFileError>& problem() const noexcept { return problem_; }

private:
    static std::string shownPath(const std::string& path) { return path.empty() ? "(document)" : path; }

    // "[json.exception.parse_error.101] parse error at line 3, column 5:
    // syntax error ..." becomes the text after the position, at `where`
    // worked out from the byte (nlohmann puts a line feed at column 0 of the
    // next line).
    static ModelFileError parseProblem(const std::string& text, const std::string& where)
    {
        const std::size_t at = text.find(" at line ");
        const std::size_t colon = at == std::string::npos ? std::string::npos : text.find(": ", at);
        if (colon == std::string::npos) return ModelFileError(where, "not valid JSON: " + text);
        return ModelFileError(where, "not valid JSON: " + text.substr(colon + 2));
    }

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
        std::string token = peekTokenOfNextValue();
        if (!frames_.empty() && frames_.back().array) ++frames_.back().nextIndex;
        return token;
    }
    std::string peekTokenOfNextValue() const
    {
        if (frames_.empty()) return {};
        const Frame& parent = frames_.back();
        return "/" + (parent.array ? std::to_string(parent.nextIndex) : pointerToken(parent.key));
    }

    std::string pathOfTop() const
    {
        std::string path;
        for (const Frame& frame : frames_) path += frame.token;
        return path;
    }

    std::string_view text_;
    std::vector<Frame> frames_;
    std::optional<ModelFileError> problem_;
};

// A NUL byte ends nlohmann's input as if the text ended there; what follows
// would be ignored unseen. No valid description holds one.
void refuseNul(std::string_view text)
{
    const std::size_t at = text.find('\0');
    if (at == std::string_view::npos) return;
    throw ModelFileError(textPosition(text, at),
                         "a NUL byte (byte " + std::to_string(at + 1) + "); a model description is text");
}

} // namespace

Json parseDocument(std::string_view text)
{
    refuseNul(text);
    // The watch first: it sees what the tree would hide. A pass of its own,
    // since a parser callback makes nlohmann scan an array at the end of each
    // object in it, which made large descriptions quadratic.
    DocumentWatch watch(text);
    Json::sax_parse(text.begin(), text.end(), &watch);
    if (watch.problem()) throw *watch.problem();
    return Json::parse(text.begin(), text.end());
}

} // namespace bpu::demo::detail
