// A program linked against the library is compiled in the standard that the
// build asked for (CMAKE_CXX_STANDARD), not in the library's minimum.
#include "Utilities/Utilities.h"

#include <gtest/gtest.h>

static_assert(__cplusplus >= 201703L, "the library's targets carry the C++17 requirement");

TEST(LanguageStandard, IsTheOneTheBuildAskedFor)
{
#ifdef BPU_REQUESTED_CPLUSPLUS
    EXPECT_EQ(__cplusplus, BPU_REQUESTED_CPLUSPLUS);
#else
    GTEST_SKIP() << "no expected __cplusplus for this CMAKE_CXX_STANDARD";
#endif
}
