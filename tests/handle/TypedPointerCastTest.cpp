// The checked cast of VEKSmartPointer: error numbers and messages by status
// class, and the lenient form that raises nothing.
#include "Probe.h"
#include "bpu/testing/FrameworkThrow.h"
#include "bpu/testing/ReferenceBalanceTest.h"

#include "appfw/IEntityInterface.h"
#include "bpu/application/CountedPointer.h"
#include "bpu/application/FrameworkObject.h"
#include "handle/VEKSmartPointer.h"
#include "bpu/kernel/KernelInspection.h"
#include "kernel/VEKSystemException_22.h"
#include "persistence/IModelInterface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using VEK::VEKIService;
using VEK::VEKSmartPointer;
using VEK::VEKSystemException_22;
using VEK::PersistenceFW::CAEData::IModelInterface;
using zel::quill::appfw::IEntityInterface;

using bpu::test::Probe;

// Checks the cast from an untyped handle to a typed pointer, in its strict form, which raises on
// failure, and its lenient form, which leaves the pointer empty. The probe's answer to the
// interface query decides the outcome: a test sets a status or withholds the interface, then casts
// and looks at the exception, the pointer and the probe's count. A table pairs statuses with
// expected error numbers and messages, and this prefix is shared by its rows. The applied-policy
// list is global to the tests, so those that read it clear it first.
const std::string castPrefix = "Cast from interface VEK.VEKIService to zel.quill.appfw.IEntity";

// The error number is 2010000000 plus the status: 5 gives 2010000005, and -3 gives 2009999997.
struct CastFailureCase {
    std::int32_t status;
    std::int32_t errorNumber;
    std::string messageTail; // after the prefix and the interface name
};

// Statuses 1 to 4 have messages of their own, and the bridge messages cover tested values from
// 10000 to 59999. The neighbours 9999 and 60000 fall back to the plain form, which pins both ends
// of that range. In the last row the sum 2210000000 wraps by 4294967296 to -2084967296.
const CastFailureCase castFailureCases[] = {
    {1, 2010000001, " failed. Object does not implement the desired interface."},
    {2, 2010000002, " failed. The typecode for the interface could not be loaded"},
    {3, 2010000003, " failed. Cannot allocate a version 1 proxy."},
    {4, 2010000004, " failed. Cannot allocate a version 2 proxy."},
    {5, 2010000005, " failed (error=5)"},
    {7, 2010000007, " failed (error=7)"},
    {9999, 2010009999, " failed (error=9999)"},
    {-3, 2009999997, " failed (error=-3)"},
    {10000, 2010010000, " failed. Internal CORBA bridge error=10000"},
    {20005, 2010020005, " failed. Internal C++ bridge error=20005"},
    {39999, 2010039999, " failed. Internal Java bridge error=39999"},
    {40000, 2010040000, " failed. Internal .NET bridge error=40000"},
    {59999, 2010059999, " failed. Internal Python bridge error=59999"},
    {60000, 2010060000, " failed (error=60000)"},
    // 2010000000 + 137483648 passes INT32_MAX: the number wraps in 32 bits.
    {137483648, INT32_MIN, " failed (error=137483648)"},
    {200000000, -2084967296, " failed (error=200000000)"},
};

class TypedPointerCastTest : public bpu::test::ReferenceBalanceTest {
protected:
    Probe probe_{"probe"};
};

TEST_F(TypedPointerCastTest, FailedStrictCastRaisesNumberAndMessageOfItsStatusClass)
{
    // Held as a model, so reaching the entity interface takes a query, which the probe can be told
    // to refuse.
    const VEKIService source = bpu::app::counted<IModelInterface>(&probe_);
    for (const CastFailureCase& c : castFailureCases) {
        SCOPED_TRACE(c.status);
        probe_.answerQuery<IEntityInterface>(c.status);
        // A new pointer per row shows that a failed cast leaves it empty, with nothing carried
        // over from the row before.
        VEKSmartPointer<IEntityInterface> entity;
        EXPECT_FRAMEWORK_THROW(entity.assign(source, true), VEKSystemException_22, c.errorNumber,
                               castPrefix + c.messageTail);
        EXPECT_TRUE(entity.isEmpty());
    }
    EXPECT_EQ(probe_.count(), 1) << "only the source holds the probe";
}

TEST_F(TypedPointerCastTest, StrictCastGoesThroughTheErrorPolicy)
{
    VEK::standin::clearAppliedPolicies();
    probe_.withhold<IEntityInterface>();
    const VEKIService source = bpu::app::counted<IModelInterface>(&probe_);
    // The converting constructor casts strictly, just like assign with true, and applies the
    // policy once before the exception arrives.
    EXPECT_THROW(VEKSmartPointer<IEntityInterface>{source}, VEKSystemException_22);
    EXPECT_EQ(VEK::standin::appliedPolicies(), std::vector<std::string>{"VEKException"});
}

TEST_F(TypedPointerCastTest, LenientCastLeavesThePointerEmptyAndBuildsNoException)
{
    probe_.withhold<IEntityInterface>();
    const VEKIService source = bpu::app::counted<IModelInterface>(&probe_);
    // The live count alone would miss an exception that was raised and freed again, so the policy
    // list is checked as well.
    const long exceptionsBefore = VEK::standin::liveExceptionCount();
    VEK::standin::clearAppliedPolicies();

    // Starts out holding the probe, to show that a failed lenient cast does not keep the former
    // object: the count goes from 2 back to 1.
    VEKSmartPointer<IEntityInterface> entity = bpu::app::counted<IEntityInterface>(&probe_);
    entity.assign(source, false);

    EXPECT_TRUE(entity.isEmpty());
    EXPECT_EQ(probe_.count(), 1);
    EXPECT_EQ(VEK::standin::liveExceptionCount(), exceptionsBefore);
    EXPECT_TRUE(VEK::standin::appliedPolicies().empty());
}

TEST_F(TypedPointerCastTest, EmptySourceGivesEmptyPointerWithoutQuery)
{
    const VEKIService empty;
    // An empty source is no cast failure, so even the strict form returns an empty pointer without
    // raising.
    VEKSmartPointer<IEntityInterface> strict(empty);
    EXPECT_TRUE(strict.isEmpty());

    VEKSmartPointer<IEntityInterface> lenient = bpu::app::counted<IEntityInterface>(&probe_);
    // The former object is released although there is nothing to take in its place, bringing the
    // count from 1 to 0.
    lenient.assign(empty, true);
    EXPECT_TRUE(lenient.isEmpty());
    EXPECT_EQ(probe_.count(), 0) << "assign released the former object";
    EXPECT_EQ(probe_.queries(), 0);
}

TEST_F(TypedPointerCastTest, SuccessfulCastTakesOneReferenceOnTheInterfaceFound)
{
    const VEKSmartPointer<IModelInterface> model = bpu::app::counted<IModelInterface>(&probe_);
    const VEKSmartPointer<IEntityInterface> entity(model);
    // The probe has two interface bases, so the pointer must be the entity part found by the
    // query, not the model address reinterpreted.
    EXPECT_EQ(entity.get(), static_cast<IEntityInterface*>(&probe_));
    EXPECT_EQ(probe_.count(), 2);
    EXPECT_EQ(probe_.queries(), 1);
}

TEST_F(TypedPointerCastTest, InterfaceInfoRecordReplacesNameAndId)
{
    const VEKIService source = bpu::app::counted<IModelInterface>(&probe_);
    VEKSmartPointer<IEntityInterface> renamed;
    // The record is set before the cast because it supplies both the id that is queried and the
    // name used in the message.
    renamed.setInterfaceInfo(std::make_unique<VEK::InterfaceInfo>(
        VEK::InterfaceInfo{"zel.quill.appfw.IRenamedEntity", VEK::VEKInterfaceId::fromHalves(1, 2)}));
    EXPECT_EQ(renamed.getInterfaceName(), "zel.quill.appfw.IRenamedEntity");

    // The probe implements the default id, not the record's: the cast must fail.
    EXPECT_FRAMEWORK_THROW(renamed.assign(source, true), VEKSystemException_22, 2010000001,
                           "Cast from interface VEK.VEKIService to zel.quill.appfw.IRenamedEntity"
                           " failed. Object does not implement the desired interface.");
}

} // namespace
