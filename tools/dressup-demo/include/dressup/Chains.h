#pragma once
// Chains of a graph in which each node links to at most one other: the
// instance tree seen from below (each instance to the one that lists it) and
// the parent chains. One walk finds every cycle and the length of every chain,
// visiting each node once, so that a description with a million instances is
// checked in linear time.
//
//   std::vector<std::size_t> next = {1, 2, noLink};     // 0 -> 1 -> 2
//   Chains chains = walkChains(next);                   // links: {2, 1, 0}
//   next[2] = 0;                                        // 0 -> 1 -> 2 -> 0
//   walkChains(next).onCycle;                           // {true, true, true}
#include <cstddef>
#include <vector>

namespace bpu::demo {

// The `next` of a node that links nowhere: the end of its chain.
inline constexpr std::size_t noLink = static_cast<std::size_t>(-1);

struct Chains {
    // links[i]: the links from node i to the end of its chain; noLink for a
    // node on a cycle and for one that leads into a cycle.
    std::vector<std::size_t> links;
    // The nodes that lie on a cycle (not those that merely lead into one).
    std::vector<bool> onCycle;
};

// Every entry of `next` is a node index or noLink.
Chains walkChains(const std::vector<std::size_t>& next);

// The nodes from `start` along `next` back to `start`, both ends included;
// `start` must lie on a cycle.
std::vector<std::size_t> cycleFrom(std::size_t start, const std::vector<std::size_t>& next);

// The node `count` links above `node` along `next`; the chain must be that
// long.
std::size_t nodeAbove(std::size_t node, std::size_t count, const std::vector<std::size_t>& next);

} // namespace bpu::demo
