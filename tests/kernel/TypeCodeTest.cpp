/*
 * Exercises type-code handles obtained by name or by a two-part id, and the reference counts
 * behind them. Lookup by name returns a handle, while lookup by id fills one the caller passes in,
 * replacing what it held. The counts are kept per type and shared by the tests, so the balance
 * tests record a base first and check differences from it. The lookup log is shared too and is
 * cleared before each test.
 */
#include "bpu/kernel/KernelInspection.h"
#include "kernel/VEKSystemException_22.h"
#include "kernel/VEKTypeCode_22_9.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace VEK;
using namespace VEK::standin;

// The two halves of each id are passed to the lookup in this order; the swapped pair is expected
// to raise.
constexpr std::uint64_t entityEventDataId[] = {0x15378eb49a553f95ULL, 0x93b1653700b6739bULL};
constexpr std::uint64_t namedPropertyId[] = {0xee56baa6e40d342fULL, 0x9253c3a24fa6d0d6ULL};

class TypeCodeTest : public ::testing::Test {
protected:
    void SetUp() override { clearTypeCodeLookups(); }
};

TEST_F(TypeCodeTest, EveryBuiltInNameIsKnown)
{
    const char* const names[] = {
        "VEK.VEKInt32",
        "VEK.VEKBool",
        "VEK.VEKInt64",
        "VEK.VEKReal32",
        "VEK.VEKReal64",
        "VEK.VEKString",
        "VEK.VEKUString",
        "VEK.VEKUserException",
        "VEK.VEKSystemException",
        "VEK.Util.SystemUtils.FileNoAccessException",
        "VEK.Util.SystemUtils.IncompatiblePathsException",
        "VEK.Services.TypeRegistry.TypeRegistryException",
        "VEK.Framework.Reflection.TypeCodeException",
        "VEK.EOM.DependencyManagerException",
        "VEK.EOM.EOMException",
        "zel.quill.appfw.UndoRedoFWException",
        entityEventDataTypeName,
        namedPropertyTypeName,
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Passing false means a missing name raises instead of being created, so it could not pass
        // unnoticed.
        const VEKTypeCode_22_9 code = getCachedTypeCode_22_9(name, false);
        EXPECT_FALSE(code.isEmpty());
        EXPECT_EQ(code.name(), name);
    }
}

TEST_F(TypeCodeTest, SameNameOrIdGivesTheSameType)
{
    const VEKTypeCode_22_9 byName = getCachedTypeCode_22_9(entityEventDataTypeName, false);
    EXPECT_EQ(byName, getCachedTypeCode_22_9(entityEventDataTypeName, false));
    EXPECT_NE(byName, getCachedTypeCode_22_9(namedPropertyTypeName, false));

    VEKTypeCode_22_9 byId;
    getCachedTypeCodeInit_22_9(entityEventDataId[0], entityEventDataId[1], byId);
    EXPECT_EQ(byId, byName);

    VEKTypeCode_22_9 propertyById;
    getCachedTypeCodeInit_22_9(namedPropertyId[0], namedPropertyId[1], propertyById);
    EXPECT_EQ(propertyById.name(), namedPropertyTypeName);

    // The halves are not interchangeable.
    VEKTypeCode_22_9 swapped;
    EXPECT_THROW(getCachedTypeCodeInit_22_9(entityEventDataId[1], entityEventDataId[0], swapped),
                 VEKSystemException_22);
    // A failed lookup leaves the caller's handle empty.
    EXPECT_TRUE(swapped.isEmpty());
}

TEST_F(TypeCodeTest, HandlesCountTheirReferences)
{
    const std::string name = "VEK.VEKReal64";
    const long base = typeCodeReferences(name);
    {
        VEKTypeCode_22_9 first = getCachedTypeCode_22_9(name, false);
        EXPECT_EQ(typeCodeReferences(name), base + 1);

        VEKTypeCode_22_9 copy(first);
        VEKTypeCode_22_9 assigned;
        assigned = first;
        // The three references belong to first, copy and assigned.
        EXPECT_EQ(typeCodeReferences(name), base + 3);

        const VEKTypeCode_22_9& self = assigned;
        assigned = self;
        EXPECT_EQ(typeCodeReferences(name), base + 3);

        // A move hands the reference over: copy ends up empty and the total stays at base + 3, now
        // held by first, assigned and moved.
        VEKTypeCode_22_9 moved(std::move(copy));
        EXPECT_TRUE(copy.isEmpty());
        EXPECT_EQ(typeCodeReferences(name), base + 3);

        moved.release();
        EXPECT_TRUE(moved.isEmpty());
        EXPECT_EQ(moved.name(), "");
        EXPECT_EQ(typeCodeReferences(name), base + 2);
        // Releasing an empty handle must not drop a second reference, which would take one from
        // first or assigned.
        moved.release();
        EXPECT_EQ(typeCodeReferences(name), base + 2);

        // Moving onto a handle of another type drops that one.
        VEKTypeCode_22_9 other = getCachedTypeCode_22_9("VEK.VEKReal32", false);
        // Read while other already holds its reference, so losing it shows as otherBase - 1.
        const long otherBase = typeCodeReferences("VEK.VEKReal32");
        other = std::move(assigned);
        EXPECT_EQ(typeCodeReferences("VEK.VEKReal32"), otherBase - 1);
        // The move changed the holder, not the number: first and other now account for the two.
        EXPECT_EQ(typeCodeReferences(name), base + 2);
    }
    EXPECT_EQ(typeCodeReferences(name), base);
}

TEST_F(TypeCodeTest, FillingACacheDropsItsFormerReference)
{
    const long eventBase = typeCodeReferences(entityEventDataTypeName);
    const long propertyBase = typeCodeReferences(namedPropertyTypeName);
    {
        VEKTypeCode_22_9 cache;
        getCachedTypeCodeInit_22_9(entityEventDataId[0], entityEventDataId[1], cache);
        // Filling again with the same id must leave one reference, not two.
        getCachedTypeCodeInit_22_9(entityEventDataId[0], entityEventDataId[1], cache);
        EXPECT_EQ(typeCodeReferences(entityEventDataTypeName), eventBase + 1);

        getCachedTypeCodeInit_22_9(namedPropertyId[0], namedPropertyId[1], cache);
        EXPECT_EQ(typeCodeReferences(entityEventDataTypeName), eventBase);
        EXPECT_EQ(typeCodeReferences(namedPropertyTypeName), propertyBase + 1);
    }
    EXPECT_EQ(typeCodeReferences(namedPropertyTypeName), propertyBase);
}

TEST_F(TypeCodeTest, LookupsAreLoggedInCallOrder)
{
    VEKTypeCode_22_9 cache;
    getCachedTypeCodeInit_22_9(namedPropertyId[0], namedPropertyId[1], cache);
    getCachedTypeCode_22_9("VEK.VEKBool", false);
    // The cache already holds a type here, yet the lookup is still logged. Lookups by id appear in
    // the log under the type's name.
    getCachedTypeCodeInit_22_9(entityEventDataId[0], entityEventDataId[1], cache);
    EXPECT_EQ(typeCodeLookups(),
              (std::vector<std::string>{namedPropertyTypeName, "VEK.VEKBool", entityEventDataTypeName}));
    clearTypeCodeLookups();
    EXPECT_TRUE(typeCodeLookups().empty());
}

TEST_F(TypeCodeTest, UnknownNameRaisesUnlessAskedToCreate)
{
    const std::string unknown = "VEK.Test.NeverRegistered";
    try {
        getCachedTypeCode_22_9(unknown, false);
        FAIL() << "an unknown name must raise";
    } catch (const VEKSystemException_22& e) {
        EXPECT_EQ(e.code(), 2020000001);
        EXPECT_NE(e.message().find(unknown), std::string::npos) << e.message();
    }
    // The refused lookup must not leave a reference behind under that name.
    EXPECT_EQ(typeCodeReferences(unknown), 0);

    const std::string created = "VEK.Test.CreatedOnDemand";
    const VEKTypeCode_22_9 code = getCachedTypeCode_22_9(created, true);
    EXPECT_EQ(code.name(), created);
    EXPECT_EQ(code, getCachedTypeCode_22_9(created, false));
    // The handle from the second lookup died with its statement, so only code still counts.
    EXPECT_EQ(typeCodeReferences(created), 1);
}

TEST_F(TypeCodeTest, ConcurrentCopiesBalance)
{
    const std::string name = "VEK.VEKInt64";
    const long base = typeCodeReferences(name);
    // Held throughout, this handle is the one reference left over in the final base + 1.
    const VEKTypeCode_22_9 shared = getCachedTypeCode_22_9(name, false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) {
                // Each pass takes two references and drops both at the closing brace. Over 4
                // threads of 10000 passes that is 80000 increments and as many decrements, so a
                // lost update would show in the final count.
                VEKTypeCode_22_9 copy(shared);
                VEKTypeCode_22_9 looked = getCachedTypeCode_22_9(name, false);
            }
        });
    }
    // The threads use shared and name by reference, so they must finish before the count is read
    // and those locals go away.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(typeCodeReferences(name), base + 1);
}

} // namespace
