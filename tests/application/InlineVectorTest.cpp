// InlineVector over several inline sizes, with an element that tracks its
// copies, moves and destructions: order across growth, self-append, copies
// and moves, and no element left alive or destroyed twice.
#include "bpu/application/InlineVector.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace bpu::app {
namespace {

// Counts live instances; a destroyed instance's value is poisoned, so a use
// after destruction shows as a wrong value.
class Tracked {
public:
    static inline long live = 0;
    explicit Tracked(int value) : value_(value) { ++live; }
    Tracked(const Tracked& other) : value_(other.value()) { ++live; }
    Tracked(Tracked&& other) noexcept : value_(other.value()) { ++live; }
    Tracked& operator=(const Tracked&) = default;
    ~Tracked()
    {
        value_ = -1;
        --live;
    }
    int value() const
    {
        EXPECT_NE(value_, -1) << "read after destruction";
        return value_;
    }

private:
    int value_;
};

template <class Vector>
std::vector<int> values(const Vector& vector)
{
    std::vector<int> out;
    for (const Tracked& element : vector) out.push_back(element.value());
    return out;
}

template <class V>
class InlineVectorTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Tracked::live, 0) << "elements left alive or destroyed twice"; }
};

using Sizes = ::testing::Types<InlineVector<Tracked, 1>, InlineVector<Tracked, 2>, InlineVector<Tracked, 5>>;
// Names the instantiations by their inline room.
struct InlineRoom {
    template <class V>
    static std::string GetName(int)
    {
        V vector;
        return "Inline" + std::to_string(vector.capacity());
    }
};
TYPED_TEST_SUITE(InlineVectorTest, Sizes, InlineRoom);

TYPED_TEST(InlineVectorTest, KeepsItsElementsInOrderAcrossEveryGrowth)
{
    TypeParam vector;
    std::vector<int> expected;
    for (int i = 0; i < 40; ++i) {
        vector.push_back(Tracked(i));
        expected.push_back(i);
        ASSERT_EQ(values(vector), expected);
        ASSERT_GE(vector.capacity(), vector.size());
    }
    vector.pop_back();
    expected.pop_back();
    EXPECT_EQ(values(vector), expected);
    EXPECT_EQ(vector.back().value(), 38);
    vector.clear();
    EXPECT_TRUE(vector.empty());
    vector.push_back(Tracked(7));
    EXPECT_EQ(values(vector), std::vector<int>{7});
}

TYPED_TEST(InlineVectorTest, AppendingItsOwnElementsCopiesThemBeforeItGrows)
{
    TypeParam vector;
    vector.push_back(Tracked(1));
    std::vector<int> expected{1};
    // Every append at a full capacity moves the elements; the one appended
    // is read before that.
    for (int round = 0; round < 12; ++round) {
        vector.push_back(vector[0]);
        vector.push_back(vector.back());
        expected.push_back(expected[0]);
        expected.push_back(expected.back());
        ASSERT_EQ(values(vector), expected) << "round " << round;
    }
}

TYPED_TEST(InlineVectorTest, CopiesAndMovesKeepTheElementsAndLeaveTheSourceUsable)
{
    for (const int n : {0, 1, 2, 5, 6, 17}) {
        SCOPED_TRACE(n);
        TypeParam source;
        std::vector<int> expected;
        for (int i = 0; i < n; ++i) {
            source.push_back(Tracked(i));
            expected.push_back(i);
        }
        TypeParam copy(source);
        EXPECT_EQ(values(copy), expected);
        EXPECT_EQ(values(source), expected);

        TypeParam moved(std::move(copy));
        EXPECT_EQ(values(moved), expected);
        EXPECT_TRUE(copy.empty());
        copy.push_back(Tracked(99));
        EXPECT_EQ(values(copy), std::vector<int>{99});

        TypeParam assigned;
        assigned.push_back(Tracked(-5 + 10));
        assigned = source;
        EXPECT_EQ(values(assigned), expected);
        assigned = std::move(moved);
        EXPECT_EQ(values(assigned), expected);
        TypeParam& same = assigned;
        assigned = same; // assignment to itself
        EXPECT_EQ(values(assigned), expected);
    }
}

// No conversion to or from std::vector: the copy is spelled out.
static_assert(!std::is_convertible_v<std::vector<int*>, InlineVector<int*, 1>>);
static_assert(!std::is_convertible_v<InlineVector<int*, 1>, std::vector<int*>>);

#ifdef NDEBUG
constexpr bool assertionsOn = false;
#else
constexpr bool assertionsOn = true;
#endif

// Reaching past the end stops a debug build with a message naming the fault,
// whether the elements are inline or on the heap.
TEST(InlineVectorTest, ReachingPastTheEndStopsTheProgram)
{
    if (!assertionsOn) GTEST_SKIP() << "assertions are compiled out of this build";
    struct Misuse {
        const char* name;
        std::function<void()> run;
        const char* message;
    };
    const auto holding = [](int count) {
        InlineVector<int, 2> v;
        for (int i = 0; i < count; ++i) v.push_back(i);
        return v;
    };
    const Misuse misuses[] = {
        {"index at the size, inline", [&] { static_cast<void>(holding(1)[1]); }, "index out of range"},
        {"index at the size, on the heap", [&] { static_cast<void>(holding(3)[3]); }, "index out of range"},
        {"index of a const vector",
         [&] {
             const InlineVector<int, 2> two = holding(2);
             static_cast<void>(two[2]);
         },
         "index out of range"},
        {"back when empty", [&] { static_cast<void>(holding(0).back()); }, "back\\(\\) of an empty"},
        {"front when empty", [&] { static_cast<void>(holding(0).front()); }, "front\\(\\) of an empty"},
        {"pop_back when empty", [&] { holding(0).pop_back(); }, "pop_back\\(\\) of an empty"},
    };
    for (const Misuse& misuse : misuses) {
        SCOPED_TRACE(misuse.name);
        EXPECT_DEATH(misuse.run(), misuse.message);
    }
    const InlineVector<int, 2> three = holding(3);
    EXPECT_EQ(three.front(), 0);
    EXPECT_EQ(three.back(), 2);
    EXPECT_EQ(three[1], 1);
}

} // namespace
} // namespace bpu::app
