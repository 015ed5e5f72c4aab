// Invariants that debug builds check: breaking one stops the program with a
// message naming it, instead of reading or freeing the wrong memory.
#include "exceptions/FrameworkExceptions.h"
#include "sequence/FrameworkSequence.h"

#include <gtest/gtest.h>

namespace {

#ifdef NDEBUG
constexpr bool assertionsOn = false;
#else
constexpr bool assertionsOn = true;
#endif

TEST(DebugAssertionTest, AnIndexOutsideTheSequenceStopsTheProgram)
{
    if (!assertionsOn) GTEST_SKIP() << "assertions are compiled out of this build";
    VEK::FrameworkSequence<int> sequence;
    sequence.push_back(7);
    EXPECT_EQ(sequence[0], 7);
    EXPECT_DEATH(static_cast<void>(sequence[1]), "sequence index out of range");

    VEK::FrameworkSequence<int> empty;
    EXPECT_DEATH(static_cast<void>(empty[0]), "sequence index out of range");
}

// Reaches the protected copyData through the virtual table, as the framework does.
struct CopyDataAccess : VEK::VEKUserException_22 {
    static void invoke(VEK::VEKUserException_22& target, const VEK::VEKException_22& source)
    {
        (target.*&CopyDataAccess::copyData)(source);
    }
};

TEST(DebugAssertionTest, CopyDataFromAnotherClassOfTheFamilyStopsTheProgram)
{
    if (!assertionsOn) GTEST_SKIP() << "assertions are compiled out of this build";
    // Same detail type, so only the dynamic type tells them apart.
    VEK::EOM::EOMException target;
    const VEK::EOM::DependencyManagerException sameDetailOtherClass;
    EXPECT_DEATH(CopyDataAccess::invoke(target, sameDetailOtherClass), "copyData needs an object of the same class");

    VEK::EOM::EOMException sameClass;
    sameClass.detail() = 5;
    CopyDataAccess::invoke(target, sameClass);
    EXPECT_EQ(target.detail(), 5);
}

} // namespace
