#pragma once
// JsonDocument: a model description parsed into a compact tree, in one pass
// over the text, with the checks that the tree would otherwise hide: a key
// twice in one object, an integer beyond 64 bits, a number too large for a
// double, a NUL byte, arrays and objects nested deeper than
// largestJsonNesting, and text that is not JSON. Every problem is a
// ModelFileError naming the place.
//
// What it costs: a node of 24 bytes per value, and the text of every string
// and key once (decoded). The values of "comment" members are checked as the
// rest and not kept, so a comment costs nothing once read. Nodes are kept in
// document order (a container's first child follows it, each child links to
// the next), so no node holds its path: a JSON pointer is worked out from the
// root when a message needs one.
//
//   const JsonDocument document(text);        // throws ModelFileError
//   const JsonNode root = document.root();    // see JsonNode.h
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace bpu::demo::detail {

// The deepest nesting of arrays and objects, anywhere in a description
// (comments included). The format itself needs 6 levels
// (/mappings/0/entries/0/mapped/0).
inline constexpr std::size_t largestJsonNesting = 100;

class JsonNode;

class JsonDocument {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };
    using Index = std::uint32_t;
    // No node: the root is no one's next sibling.
    static constexpr Index none = 0;

    // Throws ModelFileError; std::length_error for text beyond 4 GiB.
    explicit JsonDocument(std::string_view text);

    JsonNode root() const;

    Kind kind(Index node) const { return nodes_[node].kind; }
    bool boolean(Index node) const { return nodes_[node].payload != 0; }
    std::int64_t integer(Index node) const { return static_cast<std::int64_t>(nodes_[node].payload); }
    std::uint64_t unsignedInteger(Index node) const { return nodes_[node].payload; }
    std::string_view string(Index node) const;
    // The key of a member of an object.
    std::string_view key(Index member) const;
    // The children of an array or object: the first follows it, the next of
    // each is nextSibling (none after the last).
    std::size_t children(Index container) const { return static_cast<std::size_t>(nodes_[container].payload); }
    Index nextSibling(Index node) const { return nodes_[node].next; }
    // The JSON pointer of `node` ("" for the root), a long key cut short.
    std::string path(Index node) const;

private:
    friend class JsonDocumentBuilder;

    struct Node {
        // Boolean: 0 or 1; Integer, Unsigned: the value; Float: 0 (no
        // reader needs its value, only its kind); String: the text's offset in texts_ (high 32 bits) and length
        // (low 32 bits); Array, Object: the number of children.
        std::uint64_t payload = 0;
        Index next = none;
        // A member of an object: its key's offset in texts_ and length.
        std::uint32_t keyOffset = 0;
        std::uint32_t keyLength = 0;
        Kind kind = Kind::Null;
    };

    // Blocks of nodes: growing never copies the nodes or doubles what is held.
    std::deque<Node> nodes_;
    // Every kept string and key, decoded; reserved to the text's size, which
    // it never exceeds, so that it never moves.
    std::string texts_;
};

// A JSON pointer reference token for `key` ("~" and "/" escaped).
std::string pointerToken(std::string_view key);

} // namespace bpu::demo::detail
