// The small list the in-memory objects keep their children in: the move from
// the inline elements to an array of its own must keep every element in order.
#include "application/PointerList.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace bpu::app {
namespace {

template <std::size_t N>
std::vector<int*> elementsOf(const PointerList<int, N>& list)
{
    return std::vector<int*>(list.begin(), list.end());
}

// Every length from empty to well past the inline elements, for lists with
// one, two and three inline.
template <std::size_t N>
void keepsItsElementsInOrderAcrossEveryGrowth()
{
    SCOPED_TRACE(N);
    int values[9] = {};
    for (std::size_t n = 0; n <= 9; ++n) {
        SCOPED_TRACE(n);
        std::vector<int*> expected;
        PointerList<int, N> list;
        for (std::size_t i = 0; i < n; ++i) {
            // Nulls are elements too (an empty element of a list).
            int* element = i == 1 ? nullptr : &values[i];
            list.push_back(element);
            expected.push_back(element);
            ASSERT_EQ(elementsOf(list), expected);
        }
        EXPECT_EQ(list.size(), n);
        EXPECT_EQ(list.empty(), n == 0);
        if (n != 0) {
            EXPECT_EQ(list.back(), expected.back());
        }

        const PointerList<int, N> copy(list);
        EXPECT_EQ(elementsOf(copy), expected);
        PointerList<int, N> assigned{&values[0]};
        assigned = list;
        EXPECT_EQ(elementsOf(assigned), expected);
        PointerList<int, N> swapped{&values[8]};
        swapped.swap(assigned);
        EXPECT_EQ(elementsOf(swapped), expected);
        EXPECT_EQ(elementsOf(assigned), std::vector<int*>{&values[8]});
        EXPECT_EQ(static_cast<std::vector<int*>>(list), expected);

        // Writing through an index changes that element alone.
        if (n != 0) {
            list[n - 1] = &values[0];
            expected[n - 1] = &values[0];
            EXPECT_EQ(elementsOf(list), expected);
            EXPECT_EQ(elementsOf(copy).back(), n == 2 ? nullptr : &values[n - 1]);
        }
    }
}

TEST(PointerListTest, KeepsItsElementsInOrderAcrossEveryGrowth)
{
    keepsItsElementsInOrderAcrossEveryGrowth<1>();
    keepsItsElementsInOrderAcrossEveryGrowth<2>();
    keepsItsElementsInOrderAcrossEveryGrowth<3>();
}

} // namespace
} // namespace bpu::app
