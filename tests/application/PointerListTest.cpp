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

        // Writing through an index changes that element alone, a null too.
        if (n != 0) {
            list[n - 1] = &values[0];
            expected[n - 1] = &values[0];
            EXPECT_EQ(elementsOf(list), expected);
            EXPECT_EQ(elementsOf(copy).back(), n == 2 ? nullptr : &values[n - 1]);
            list.back() = nullptr;
            expected.back() = nullptr;
            EXPECT_EQ(elementsOf(list), expected);
            list.pop_back();
            expected.pop_back();
            EXPECT_EQ(elementsOf(list), expected);
        }
    }
}

// A list of one inline element is one word; the word holds the element only
// when it cannot be mistaken for the empty list or the marked array.
static_assert(sizeof(PointerList<int>) == sizeof(int*), "one word");

TEST(PointerListTest, OneWordListKeepsElementsTheWordCannotHold)
{
    alignas(8) char text[4] = {};
    const struct {
        const char* what;
        char* first;
        char* second;
    } cases[] = {
        {"one even pointer", &text[0], nullptr}, {"one null", nullptr, nullptr},
        {"one odd pointer", &text[1], nullptr},  {"odd then even", &text[1], &text[2]},
        {"null then odd", nullptr, &text[3]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool two = c.second != nullptr;
        PointerList<char> list;
        list.push_back(c.first);
        if (two) list.push_back(c.second);
        const std::vector<char*> expected = two ? std::vector<char*>{c.first, c.second} : std::vector<char*>{c.first};
        EXPECT_EQ(std::vector<char*>(list.begin(), list.end()), expected);
        EXPECT_FALSE(list.empty());
        list.clear();
        EXPECT_TRUE(list.empty());
        list.push_back(&text[2]);
        EXPECT_EQ(std::vector<char*>(list.begin(), list.end()), std::vector<char*>{&text[2]});
        // A write through an index may hand a lone element's word what it cannot hold.
        PointerList<char> written{&text[2]};
        written[0] = c.first;
        EXPECT_EQ(std::vector<char*>(written.begin(), written.end()), std::vector<char*>{c.first});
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
