// The one-pass walk behind the cycle and depth checks of model descriptions.
#include "dressup/Chains.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace bpu::test {
namespace {

using demo::Chains;
using demo::noLink;
constexpr std::size_t x = noLink;

struct ChainCase {
    const char* label;
    std::vector<std::size_t> next;
    std::vector<std::size_t> links;
    std::vector<bool> onCycle;
};

const ChainCase chainCases[] = {
    {"no node", {}, {}, {}},
    {"a lone node", {x}, {0}, {false}},
    {"a chain, listed from its top", {x, 0, 1, 2}, {0, 1, 2, 3}, {false, false, false, false}},
    {"a chain, listed from its bottom", {1, 2, 3, x}, {3, 2, 1, 0}, {false, false, false, false}},
    // A walk that ends at a node an earlier walk finished counts on from it.
    {"two branches joining", {x, 0, 1, 1, 3}, {0, 1, 2, 2, 3}, {false, false, false, false, false}},
    {"a node linking to itself", {0}, {x}, {true}},
    {"a cycle of three", {1, 2, 0}, {x, x, x}, {true, true, true}},
    // The tail leads into the cycle but is not on it; its links are unknown.
    {"a tail into a cycle", {1, 2, 1, 0}, {x, x, x, x}, {false, true, true, false}},
    {"a cycle beside a chain", {x, 0, 3, 2}, {0, 1, x, x}, {false, false, true, true}},
    // The cycle is entered in the middle of a walk started from a tail.
    {"a tail walked first", {1, 2, 3, 1}, {x, x, x, x}, {false, true, true, true}},
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.label; }

class ChainsTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainsTest, LinksAndCycles)
{
    const ChainCase& c = GetParam();
    const Chains chains = demo::walkChains(c.next);
    EXPECT_EQ(chains.links, c.links);
    EXPECT_EQ(chains.onCycle, c.onCycle);
}

INSTANTIATE_TEST_SUITE_P(Graphs, ChainsTest, ::testing::ValuesIn(chainCases),
                         [](const ::testing::TestParamInfo<ChainCase>& info) {
                             std::string name;
                             for (const char* c = info.param.label; *c; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

TEST(CycleFrom, StartsAndEndsAtTheGivenNode)
{
    const std::vector<std::size_t> next = {1, 2, 3, 1};
    EXPECT_EQ(demo::cycleFrom(2, next), (std::vector<std::size_t>{2, 3, 1, 2}));
    EXPECT_EQ(demo::cycleFrom(0, std::vector<std::size_t>{0}), (std::vector<std::size_t>{0, 0}));
}

TEST(NodeAbove, FollowsTheLinks)
{
    const std::vector<std::size_t> next = {x, 0, 1, 2};
    EXPECT_EQ(demo::nodeAbove(3, 0, next), 3u);
    EXPECT_EQ(demo::nodeAbove(3, 2, next), 1u);
    EXPECT_EQ(demo::nodeAbove(3, 3, next), 0u);
}

// A long chain is counted in one pass, without recursion.
TEST(WalkChains, ALongChainIsCountedToItsEnd)
{
    constexpr std::size_t length = 200000;
    std::vector<std::size_t> next(length);
    for (std::size_t i = 0; i < length; ++i) next[i] = i + 1 == length ? x : i + 1;
    const Chains chains = demo::walkChains(next);
    EXPECT_EQ(chains.links.front(), length - 1);
    EXPECT_EQ(chains.links.back(), 0u);
}

} // namespace
} // namespace bpu::test
