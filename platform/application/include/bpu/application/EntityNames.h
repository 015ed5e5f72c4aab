#pragma once
// EntityNames: the names of the entities of a list's first references, read
// from the list when asked rather than copied (a recorded event may carry
// millions). Reads like a const std::vector<std::string>:
//
//   EntityNames names = ...;             // e.g. RecordedEvent::entityNames
//   names.size(); names[0];              // "Bolt"
//   for (const std::string& name : names) ...
//   names == std::vector<std::string>{"Bolt", "Nut"};
//   std::vector<std::string> copy = names;
//
// Valid while the list lives; the recorded event that holds one keeps its
// list referenced. A list only grows, so the names stay those of the moment
// the EntityNames was made.
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace bpu::app {

class EntityReferenceList;

class EntityNames {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string;

        const_iterator() = default;
        std::string operator*() const { return (*names_)[at_]; }
        const_iterator& operator++() noexcept
        {
            ++at_;
            return *this;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) noexcept { return a.at_ == b.at_; }
        friend bool operator!=(const const_iterator& a, const const_iterator& b) noexcept { return a.at_ != b.at_; }

    private:
        friend class EntityNames;
        const_iterator(const EntityNames* names, std::size_t at) noexcept : names_(names), at_(at) {}
        const EntityNames* names_ = nullptr;
        std::size_t at_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string;
    using size_type = std::size_t;

    EntityNames() = default;
    // The first `count` references of `list` (fewer if it holds fewer).
    EntityNames(const EntityReferenceList* list, std::size_t count) noexcept : list_(list), count_(count) {}

    std::size_t size() const noexcept;
    bool empty() const noexcept { return size() == 0; }
    // The name of the i-th entity ("" for an empty handle, "<foreign>" for an
    // object that is not an in-memory one), i < size().
    std::string operator[](std::size_t i) const;
    const_iterator begin() const noexcept { return {this, 0}; }
    const_iterator end() const noexcept { return {this, size()}; }

    std::vector<std::string> toVector() const;
    operator std::vector<std::string>() const { return toVector(); }

    friend bool operator==(const EntityNames& a, const std::vector<std::string>& b) { return a.toVector() == b; }
    friend bool operator==(const std::vector<std::string>& a, const EntityNames& b) { return b == a; }

private:
    const EntityReferenceList* list_ = nullptr;
    std::size_t count_ = 0;
};

} // namespace bpu::app
