// The comparators' assignments are the library's own exported functions:
// linking this program against the library's hidden-by-default build proves
// they are exported, and each returns its target unchanged.
#include "Utilities/EntityCompare.h"
#include "Utilities/EntityReferenceCompare.h"
#include "Utilities/UStringLessCompare.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

namespace {

namespace bp = zel::quill::plugin::baseplugin;

static_assert(std::is_same_v<bp::UStringLessCompare::first_argument_type, icu::UnicodeString>);
static_assert(std::is_same_v<bp::UStringLessCompare::second_argument_type, icu::UnicodeString>);
static_assert(std::is_same_v<bp::UStringLessCompare::result_type, bool>);

template <class Comparator>
class ComparatorAssignmentTest : public ::testing::Test {
};
using Comparators = ::testing::Types<bp::EntityCompare, bp::EntityReferenceCompare, bp::UStringLessCompare>;

// Names the typed tests after the comparator instead of its index.
struct ComparatorName {
    template <class T>
    static std::string GetName(int)
    {
        if (std::is_same_v<T, bp::EntityCompare>) return "EntityCompare";
        if (std::is_same_v<T, bp::EntityReferenceCompare>) return "EntityReferenceCompare";
        return "UStringLessCompare";
    }
};
TYPED_TEST_SUITE(ComparatorAssignmentTest, Comparators, ComparatorName);

TYPED_TEST(ComparatorAssignmentTest, AssignmentReturnsTheTarget)
{
    static_assert(std::is_empty_v<TypeParam>, "a comparator holds no state");
    // Containers move their comparator on the no-throw paths (swap, move assignment).
    static_assert(std::is_nothrow_move_assignable_v<TypeParam>, "moving a comparator cannot throw");
    TypeParam target;
    TypeParam source;
    EXPECT_EQ(&(target = source), &target);
    EXPECT_EQ(&(target = std::move(source)), &target);
}

} // namespace
