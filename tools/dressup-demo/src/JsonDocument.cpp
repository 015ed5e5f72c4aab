#include "JsonDocument.h"

#include "JsonNode.h"
#include "QuotedText.h"
#include "dressup/ModelFileError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bpu::demo::detail {

using Kind = JsonDocument::Kind;
using Index = JsonDocument::Index;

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

// A NUL byte ends nlohmann's input as if the text ended there; what follows
// would be ignored unseen. No valid description holds one.
void refuseNul(std::string_view text)
{
    const std::size_t at = text.find('\0');
    if (at == std::string_view::npos) return;
    throw ModelFileError(textPosition(text, at),
                         "a NUL byte (byte " + std::to_string(at + 1) + "); a model description is text");
}

// nlohmann's message quotes the whole token it stopped in ("last read:
// '<token>'"), which may be the size of the file.
std::string shortenedParseMessage(std::string message)
{
    static constexpr std::string_view marker = "; last read: '";
    const std::size_t found = message.find(marker);
    if (found == std::string::npos) return message;
    const std::size_t start = found + marker.size();
    std::size_t end = message.find("'; expected", start);
    if (end == std::string::npos) end = message.size() - (message.back() == '\'' ? 1 : 0);
    if (end < start) return message;
    const std::string_view token = std::string_view(message).substr(start, end - start);
    if (token.size() > longestQuoted) message.replace(start, end - start, excerpt(token));
    return message;
}

// A key in a pointer, a long one cut short (a message must not grow with the
// file).
std::string shownToken(std::string_view key)
{
    static constexpr std::size_t longestToken = 32;
    if (key.size() <= longestToken) return pointerToken(key);
    return pointerToken(headOf(key, longestToken)) + "...";
}

// A path longer than this loses its middle, for the same reason.
constexpr std::size_t longestPath = 1024;

std::string shortenedPath(std::string path)
{
    if (path.size() <= longestPath) return path;
    const std::string_view whole = path;
    const std::string_view head = headOf(whole, longestPath / 2);
    std::size_t tailStart = whole.size() - longestPath / 2;
    while (tailStart < whole.size() && (static_cast<unsigned char>(whole[tailStart]) & 0xc0) == 0x80) ++tailStart;
    return std::string(head) + "/..." + std::string(whole.substr(tailStart));
}

} // namespace

// Builds the document from nlohmann's events; stops at the first problem.
class JsonDocumentBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    JsonDocumentBuilder(JsonDocument& document, std::string_view text) : d_(document), text_(text) {}

    bool null() override { return scalar(Kind::Null, 0); }
    bool boolean(bool value) override { return scalar(Kind::Boolean, value ? 1 : 0); }
    bool number_integer(number_integer_t value) override
    {
        return scalar(Kind::Integer, static_cast<std::uint64_t>(value));
    }
    bool number_unsigned(number_unsigned_t value) override { return scalar(Kind::Unsigned, value); }
    bool number_float(number_float_t, const string_t& text) override
    {
        // nlohmann turns an integer literal beyond 64 bits into a double.
        if (text.find_first_of(".eE") == std::string::npos) {
            return fail(pathOfTop() + peekToken(), "the integer " + excerpt(text) + " is beyond the 64-bit range");
        }
        return scalar(Kind::Float, 0);
    }
    bool string(string_t& value) override
    {
        if (!nextKept()) return advance();
        const std::uint64_t offset = keep(value);
        add(Kind::String, (offset << 32) | value.size());
        return advance();
    }
    bool binary(binary_t&) override { return scalar(Kind::Null, 0); } // text JSON has none
    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override
    {
        frames_.pop_back();
        return true;
    }
    bool end_object() override { return closeObject(); }

    bool key(string_t& key) override
    {
        Frame& object = frames_.back();
        object.commentNext = false;
        if (object.kept && key == "comment") {
            // Its value is checked and dropped; the key is remembered only
            // to find it twice.
            if (object.sawComment) return fail(pathOfTop(), "the key \"comment\" occurs twice in this object");
            object.sawComment = true;
            object.commentNext = true;
        } else {
            object.keyOffset = static_cast<std::uint32_t>(keep(key));
            object.keyLength = static_cast<std::uint32_t>(key.size());
            if (!object.kept) object.droppedKeys.emplace_back(object.keyOffset, object.keyLength);
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override
    {
        // 406: a number literal whose value no double holds (1e400).
        if (error.id == 406)
            return fail(pathOfTop() + peekToken(), "the number " + excerpt(token) + " is too large for a double");
        // `position` counts the bytes read, the offending one included
        // (nlohmann's own line and column put a line feed at column 0 of the
        // next line).
        const std::string where = textPosition(text_, position == 0 ? 0 : position - 1);
        const std::string text = error.what();
        const std::size_t at = text.find(" at line ");
        const std::size_t colon = at == std::string::npos ? std::string::npos : text.find(": ", at);
        return fail(where, "not valid JSON: " +
                               shortenedParseMessage(colon == std::string::npos ? text : text.substr(colon + 2)));
    }

    std::optional<ModelFileError>& problem() noexcept { return problem_; }

private:
    struct Frame {
        bool array = false;
        bool kept = false;                    // a node of the document; else inside a comment
        Index node = JsonDocument::none;      // kept: its node
        Index lastChild = JsonDocument::none; // kept: its last child so far
        std::size_t nextIndex = 0;            // array: the index of the element that follows
        std::string token;                    // "/<token>" within its parent, for messages
        // Object: the key of the member that follows, in texts_.
        std::uint32_t keyOffset = 0;
        std::uint32_t keyLength = 0;
        bool commentNext = false; // the member that follows is a comment of a kept object
        bool sawComment = false;
        // Not kept: texts_'s size when it opened (its keys go when it closes)
        // and its keys, to find one twice.
        std::size_t textsMark = 0;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> droppedKeys;
    };

    bool fail(const std::string& where, const std::string& problem)
    {
        problem_.emplace(where.empty() ? "(document)" : shortenedPath(where), problem);
        return false;
    }

    // Whether the value that starts now is kept.
    bool nextKept() const noexcept { return frames_.empty() || (frames_.back().kept && !frames_.back().commentNext); }

    // The value that starts now is done with in its array.
    bool advance() noexcept
    {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().nextIndex;
        return true;
    }

    bool scalar(Kind kind, std::uint64_t payload)
    {
        if (nextKept()) add(kind, payload);
        return advance();
    }

    std::uint64_t keep(std::string_view text)
    {
        // The texts never outgrow the text they come from; the reservation
        // keeps them in place, so views of them stay valid.
        if (d_.texts_.size() + text.size() > d_.texts_.capacity())
            throw std::logic_error("JSON texts outgrew the text");
        const std::uint64_t offset = d_.texts_.size();
        d_.texts_.append(text);
        return offset;
    }

    void add(Kind kind, std::uint64_t payload)
    {
        const auto at = static_cast<Index>(d_.nodes_.size());
        JsonDocument::Node node;
        node.payload = payload;
        node.kind = kind;
        if (!frames_.empty()) {
            Frame& parent = frames_.back();
            if (parent.lastChild != JsonDocument::none) d_.nodes_[parent.lastChild].next = at;
            parent.lastChild = at;
            ++d_.nodes_[parent.node].payload;
            if (!parent.array) node.keyOffset = parent.keyOffset, node.keyLength = parent.keyLength;
        }
        d_.nodes_.push_back(node);
    }

    bool open(bool array)
    {
        if (frames_.size() >= largestJsonNesting) {
            return fail(pathOfTop() + peekToken(), "arrays and objects nest too deeply: more than " +
                                                       std::to_string(largestJsonNesting) +
                                                       " levels (a model description needs 6)");
        }
        Frame frame;
        frame.array = array;
        frame.kept = nextKept();
        frame.token = peekToken();
        frame.textsMark = d_.texts_.size();
        if (frame.kept) {
            frame.node = static_cast<Index>(d_.nodes_.size());
            add(array ? Kind::Array : Kind::Object, 0);
        }
        advance();
        frames_.push_back(std::move(frame));
        return true;
    }

    bool closeObject()
    {
        const Frame& object = frames_.back();
        // (key, position) of every member; the key seen twice earliest in the
        // document is the one reported.
        std::vector<std::pair<std::string_view, std::size_t>> keys;
        const std::string_view texts = d_.texts_;
        if (object.kept) {
            keys.reserve(d_.children(object.node));
            for (Index child = d_.children(object.node) == 0 ? JsonDocument::none : object.node + 1;
                 child != JsonDocument::none; child = d_.nextSibling(child)) {
                keys.emplace_back(d_.key(child), keys.size());
            }
        } else {
            keys.reserve(object.droppedKeys.size());
            for (const auto& [offset, length] : object.droppedKeys)
                keys.emplace_back(texts.substr(offset, length), keys.size());
        }
        std::sort(keys.begin(), keys.end());
        std::optional<std::pair<std::string_view, std::size_t>> twice;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (keys[i].first == keys[i - 1].first && (!twice || keys[i].second < twice->second)) twice = keys[i];
        }
        if (twice) return fail(pathOfTop(), "the key " + quoted(twice->first) + " occurs twice in this object");
        if (!object.kept) d_.texts_.resize(object.textsMark);
        frames_.pop_back();
        return true;
    }

    // The token of the value that starts now within its container.
    std::string peekToken() const
    {
        if (frames_.empty()) return {};
        const Frame& parent = frames_.back();
        if (parent.array) return "/" + std::to_string(parent.nextIndex);
        if (parent.commentNext) return "/comment";
        return "/" + shownToken(std::string_view(d_.texts_).substr(parent.keyOffset, parent.keyLength));
    }

    std::string pathOfTop() const
    {
        std::string path;
        for (const Frame& frame : frames_) path += frame.token;
        return path;
    }

    JsonDocument& d_;
    std::string_view text_;
    std::vector<Frame> frames_;
    std::optional<ModelFileError> problem_;
};

JsonDocument::JsonDocument(std::string_view text)
{
    // Offsets and lengths of texts, and node indexes, fit 32 bits: no token
    // of a text of at most 4 GiB is that long, nor are there that many values.
    if (text.size() > (std::uint64_t{1} << 32)) throw std::length_error("a model description beyond 4 GiB");
    refuseNul(text);
    texts_.reserve(text.size());
    JsonDocumentBuilder builder(*this, text);
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (builder.problem()) throw std::move(*builder.problem());
}

JsonNode JsonDocument::root() const { return {*this, 0}; }

std::string_view JsonDocument::string(Index node) const
{
    const std::uint64_t payload = nodes_[node].payload;
    return std::string_view(texts_).substr(payload >> 32, payload & 0xffffffffu);
}

std::string_view JsonDocument::key(Index member) const
{
    return std::string_view(texts_).substr(nodes_[member].keyOffset, nodes_[member].keyLength);
}

std::string JsonDocument::path(Index target) const
{
    // Down from the root: the child whose subtree holds the target is the
    // last one that does not start after it (nodes are in document order).
    std::string path;
    Index at = 0;
    while (at != target) {
        Index child = at + 1;
        std::size_t position = 0;
        for (Index next = nodes_[child].next; next != none && next <= target; next = nodes_[child].next) {
            child = next;
            ++position;
        }
        path += "/" + (nodes_[at].kind == Kind::Object ? shownToken(key(child)) : std::to_string(position));
        at = child;
    }
    return shortenedPath(path);
}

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

} // namespace bpu::demo::detail
