// Invariants that debug builds check: breaking one stops the program with a
// message naming it, instead of reading or freeing the wrong memory.
#include "exceptions/FrameworkExceptions.h"
#include "handle/VEKSmartPointer.h"
#include "persistence/IModelInterface.h"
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

// Answers every query with itself and counts its references.
struct CountedObject final : VEK::VEKFrameworkObject {
    long count = 0;
    void addReference() override { ++count; }
    VEK::VEKPendingObjectHandle releaseReference() override
    {
        --count;
        return {};
    }
    std::int32_t queryInterface(const VEK::VEKInterfaceId*, VEK::VEKFrameworkObject** found) override
    {
        *found = this;
        return 0;
    }
};

// attach overwrites without releasing: on a handle that holds an object it
// would lose that object's reference, so debug builds stop instead, for the
// untyped handle and for the typed pointer's checked cast alike.
TEST(DebugAssertionTest, AttachOnAHandleThatHoldsAnObjectStopsTheProgram)
{
    if (!assertionsOn) GTEST_SKIP() << "assertions are compiled out of this build";
    CountedObject held;
    CountedObject other;
    {
        VEK::VEKIService handle;
        handle.attach(&held, false);
        VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IModelInterface> typed;
        VEK::VEKIService& typedAsBase = typed;
        typedAsBase.attach(&held, true);
        EXPECT_EQ(held.count, 2);

        EXPECT_DEATH(handle.attach(&other, false), "attach on a handle that is not empty");
        EXPECT_DEATH(typedAsBase.attach(&other, true), "attach on a handle that is not empty");
        EXPECT_DEATH(handle.attach(nullptr, false), "attach on a handle that is not empty");
    }
    EXPECT_EQ(held.count, 0);
    EXPECT_EQ(other.count, 0);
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
