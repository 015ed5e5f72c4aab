/*
 * Follows successor indices, with noLink ending a chain, to count each node's links to the end and
 * find cycles in linear time.
 */
#include "dressup/Chains.h"

#include <algorithm>

namespace bpu::demo {

Chains walkChains(const std::vector<std::size_t>& next)
{
    enum : char { unseen, onWalk, done };
    Chains chains{std::vector<std::size_t>(next.size(), noLink), std::vector<bool>(next.size(), false)};
    std::vector<char> state(next.size(), unseen);
    std::vector<std::size_t> walk;
    for (std::size_t start = 0; start < next.size(); ++start) {
        walk.clear();
        std::size_t at = start;
        for (; at != noLink && state[at] == unseen; at = next[at]) {
            state[at] = onWalk;
            walk.push_back(at);
        }
        // The links of walk.back(): the walk ended at the end of a chain, at a
        // node known already, or at a node of this walk (a cycle).
        std::size_t links = 0;
        // For next = {1, 2, 1} the walk from 0 stops at 1: nodes 1 and 2 are on the cycle, 0 only
        // leads into it, but all three get noLink.
        if (at != noLink && state[at] == onWalk) {
            for (auto node = std::find(walk.begin(), walk.end(), at); node != walk.end(); ++node) {
                chains.onCycle[*node] = true;
            }
            links = noLink;
        } else if (at != noLink) {
            links = chains.links[at] == noLink ? noLink : chains.links[at] + 1;
        }
        // Backwards, as a node has one link more than its successor: {1, 2, noLink} gives 2, 1, 0.
        for (auto node = walk.rbegin(); node != walk.rend(); ++node) {
            chains.links[*node] = links;
            state[*node] = done;
            if (links != noLink) ++links;
        }
    }
    return chains;
}

// start must lie on a cycle, or the loop never meets it again; it both opens and closes the
// result.
std::vector<std::size_t> cycleFrom(std::size_t start, const std::vector<std::size_t>& next)
{
    std::vector<std::size_t> chain{start};
    for (std::size_t at = next[start]; at != start; at = next[at]) chain.push_back(at);
    chain.push_back(start);
    return chain;
}

// count must not exceed the node's links, or noLink would be used as an index.
std::size_t nodeAbove(std::size_t node, std::size_t count, const std::vector<std::size_t>& next)
{
    for (; count > 0; --count) node = next[node];
    return node;
}

} // namespace bpu::demo
