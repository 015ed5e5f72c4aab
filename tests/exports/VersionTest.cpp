// The version macros are the project's version, as CMake told it to this test
// (BPU_PROJECT_VERSION_*), and are usable where a module needs them first: in
// preprocessor conditions.
#include "BasePluginUtilitiesVersion.h"

#include <gtest/gtest.h>

#include <string>

#if !(BASEPLUGINUTILITIES_VERSION_MAJOR >= 0 && BASEPLUGINUTILITIES_VERSION_MINOR >= 0 && \
      BASEPLUGINUTILITIES_VERSION_PATCH >= 0)
#  error "the version macros must be integers a preprocessor condition can compare"
#endif

TEST(VersionMacros, AreTheProjectVersion)
{
    EXPECT_EQ(BASEPLUGINUTILITIES_VERSION_MAJOR, BPU_PROJECT_VERSION_MAJOR);
    EXPECT_EQ(BASEPLUGINUTILITIES_VERSION_MINOR, BPU_PROJECT_VERSION_MINOR);
    EXPECT_EQ(BASEPLUGINUTILITIES_VERSION_PATCH, BPU_PROJECT_VERSION_PATCH);
    EXPECT_EQ(std::string(BASEPLUGINUTILITIES_VERSION_STRING), BPU_PROJECT_VERSION);
    EXPECT_EQ(std::string(BASEPLUGINUTILITIES_VERSION_STRING), std::to_string(BASEPLUGINUTILITIES_VERSION_MAJOR) + "." +
                                                                   std::to_string(BASEPLUGINUTILITIES_VERSION_MINOR) +
                                                                   "." +
                                                                   std::to_string(BASEPLUGINUTILITIES_VERSION_PATCH));
}
