// Reference counting of VEKIService and VEKSmartPointer: what each operation
// does to the count, and what it must not do.
#include "Probe.h"
#include "bpu/testing/ReferenceBalanceTest.h"

#include "appfw/IEntityInterface.h"
#include "bpu/application/CountedPointer.h"
#include "bpu/application/FrameworkObject.h"
#include "handle/VEKSmartPointer.h"
#include "persistence/IModelInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

using VEK::VEKIService;
using VEK::VEKSmartPointer;
using VEK::PersistenceFW::CAEData::EntityReference;
using VEK::PersistenceFW::CAEData::IModelInterface;
using zel::quill::appfw::IEntityInterface;

using bpu::test::CountingProbe;

// Checks how handles change an object's reference count when they are copied, moved, assigned,
// cast and destroyed. Two counting probes stand behind the handles; a test records their add,
// release and query totals, performs an operation and compares the difference. The totals matter
// beside the count itself, because an add followed by a release leaves the count unchanged. Probes
// are fixture members, so handles local to a test are gone before the probes are destroyed.
class HandleSemanticsTest : public bpu::test::ReferenceBalanceTest {
protected:
    // Makes a new record per call because setInterfaceInfo takes ownership of it. It carries the
    // interface's default id.
    std::unique_ptr<VEK::InterfaceInfo> record()
    {
        return std::make_unique<VEK::InterfaceInfo>(
            VEK::InterfaceInfo{"zel.quill.appfw.IEntity", IEntityInterface::defaultInterfaceId()});
    }

    CountingProbe a_{"a"};
    CountingProbe b_{"b"};
};

TEST_F(HandleSemanticsTest, AssigningTheSameObjectCallsNeitherAddNorRelease)
{
    VEKSmartPointer<IEntityInterface> target = bpu::app::counted<IEntityInterface>(&a_);
    const VEKSmartPointer<IEntityInterface> sameType = target;
    const VEKIService untyped = target;
    // Snapshots come after the three handles are set up, so their own adds do not enter the
    // comparison.
    const long adds = a_.adds;
    const long releases = a_.releases;
    const long queries = a_.queries();

    target = sameType;
    target = untyped;
    // Despite the equals sign this is copy construction, which adds one reference; the assignment
    // to plain below finds the same object and adds nothing.
    VEKIService plain = untyped;
    const long addsAfterCopy = a_.adds;
    plain = target;

    EXPECT_EQ(a_.adds, adds + 1) << "only the copy construction adds";
    EXPECT_EQ(addsAfterCopy, a_.adds);
    EXPECT_EQ(a_.releases, releases);
    EXPECT_EQ(a_.queries(), queries) << "no cast for the same object";
}

TEST_F(HandleSemanticsTest, AssignFromTheSameObjectReleasesAndCastsAgain)
{
    VEKSmartPointer<IEntityInterface> target = bpu::app::counted<IEntityInterface>(&a_);
    const VEKIService source = target;
    const long adds = a_.adds;
    const long releases = a_.releases;
    const long queries = a_.queries();

    // Unlike operator=, assign takes no shortcut for an object already held: the count goes from 2
    // to 1 and back to 2. The source's reference keeps the object alive in between.
    target.assign(source, true);

    EXPECT_EQ(a_.releases, releases + 1);
    EXPECT_EQ(a_.queries(), queries + 1);
    EXPECT_EQ(a_.adds, adds + 1);
    EXPECT_EQ(target.get(), static_cast<IEntityInterface*>(&a_));
    EXPECT_EQ(a_.count(), 2);
}

TEST_F(HandleSemanticsTest, AssignFromItselfEndsEmptyWithoutTouchingTheReleasedObject)
{
    VEKSmartPointer<IEntityInterface> only = bpu::app::counted<IEntityInterface>(&a_);
    const long queries = a_.queries();
    // Source and target are one handle, so releasing the target first also empties the source. The
    // count drops from 1 to 0 and nothing is left to cast.
    only.assign(only, true);
    EXPECT_TRUE(only.isEmpty());
    EXPECT_EQ(a_.count(), 0);
    EXPECT_EQ(a_.queries(), queries) << "the released object must not be asked again";
}

TEST_F(HandleSemanticsTest, AssignmentFromAnotherTypeCastsAndReleasesTheFormerObject)
{
    VEKSmartPointer<IEntityInterface> target = bpu::app::counted<IEntityInterface>(&a_);
    const VEKSmartPointer<IModelInterface> model = bpu::app::counted<IModelInterface>(&b_);
    // The source has another interface type, so the entity interface must be queried. Afterwards
    // b_ is held by model and target, and a_ by nobody.
    target = model;
    EXPECT_EQ(a_.count(), 0);
    EXPECT_EQ(b_.count(), 2);
    EXPECT_EQ(b_.queries(), 1);
    EXPECT_EQ(target.get(), static_cast<IEntityInterface*>(&b_));
}

TEST_F(HandleSemanticsTest, MovesTransferWithoutCountingAndEmptyTheSource)
{
    VEKSmartPointer<IEntityInterface> source = bpu::app::counted<IEntityInterface>(&a_);
    // Gives the source a record so that the null record in moved shows that a move leaves it
    // behind.
    source.setInterfaceInfo(record());
    const long adds = a_.adds;

    VEKSmartPointer<IEntityInterface> moved(std::move(source));
    EXPECT_TRUE(source.isEmpty()); // NOLINT(bugprone-use-after-move): the moved-from state is the point
    EXPECT_EQ(moved.get(), static_cast<IEntityInterface*>(&a_));
    EXPECT_EQ(moved.interfaceInfo(), nullptr);
    EXPECT_EQ(a_.adds, adds);
    EXPECT_EQ(a_.count(), 1);

    // Moving from the typed pointer to the untyped handle also passes the reference on without
    // counting.
    VEKIService untyped(std::move(moved));
    EXPECT_TRUE(moved.isEmpty()); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(a_.count(), 1);
}

TEST_F(HandleSemanticsTest, MoveAssignmentExchangesTheTwoObjects)
{
    VEKSmartPointer<IEntityInterface> target = bpu::app::counted<IEntityInterface>(&a_);
    VEKSmartPointer<IEntityInterface> source = bpu::app::counted<IEntityInterface>(&b_);
    // The move swaps the objects, so a_ stays alive in source until that handle goes. Code that
    // needs the former object released at once cannot rely on move assignment.
    target = std::move(source);
    EXPECT_EQ(target.get(), static_cast<IEntityInterface*>(&b_));
    EXPECT_EQ(source.get(), static_cast<IEntityInterface*>(&a_)); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(a_.count(), 1);
    EXPECT_EQ(b_.count(), 1);
    EXPECT_EQ(a_.releases + b_.releases, 0);
}

TEST_F(HandleSemanticsTest, CopiesCarryNoRecordAndCopyAssignmentKeepsTheTargets)
{
    VEKSmartPointer<IEntityInterface> source = bpu::app::counted<IEntityInterface>(&a_);
    source.setInterfaceInfo(record());
    const VEKSmartPointer<IEntityInterface> copy(source);
    EXPECT_EQ(copy.interfaceInfo(), nullptr);

    VEKSmartPointer<IEntityInterface> target;
    target.setInterfaceInfo(record());
    // Keeps the record's address, since an equal record copied from elsewhere would not prove that
    // the target kept its own.
    const VEK::InterfaceInfo* kept = target.interfaceInfo();
    target = copy;
    EXPECT_EQ(target.interfaceInfo(), kept);
    EXPECT_EQ(a_.count(), 3);
}

// Copy-assigning an empty pointer of the same type releases the former object
// and leaves the target empty, with nothing counted on the way.
TEST_F(HandleSemanticsTest, CopyAssigningAnEmptyPointerReleasesTheFormerObject)
{
    VEKSmartPointer<IEntityInterface> target = bpu::app::counted<IEntityInterface>(&a_);
    const VEKSmartPointer<IEntityInterface> empty;
    const long adds = a_.adds;
    const long releases = a_.releases;

    target = empty;

    EXPECT_TRUE(target.isEmpty());
    EXPECT_EQ(a_.releases, releases + 1);
    EXPECT_EQ(a_.adds, adds);
    EXPECT_EQ(a_.count(), 0);
}

TEST_F(HandleSemanticsTest, DisposeOnlyWhenReleaseHandsBackAPendingObject)
{
    // Handles live on the heap so the test chooses when each one dies. The first reset takes the
    // count from 2 to 1 and hands nothing back; the second reaches 0, and the pending object is
    // disposed of once.
    auto first = std::make_unique<VEKIService>(bpu::app::counted<IEntityInterface>(&a_));
    auto second = std::make_unique<VEKIService>(*first);
    first.reset();
    EXPECT_EQ(a_.pendingHandedOut(), 0);
    EXPECT_EQ(a_.disposals(), 0);
    second.reset();
    EXPECT_EQ(a_.pendingHandedOut(), 1);
    EXPECT_EQ(a_.disposals(), 1);
}

TEST_F(HandleSemanticsTest, EntityReferenceCopiesCountAndCarryTheParts)
{
    EntityReference reference;
    reference.handle = bpu::app::counted<IEntityInterface>(&a_);
    reference.partA = 1, reference.partB = 2, reference.partC = 3;

    EntityReference copy(reference);
    EXPECT_EQ(a_.count(), 2);
    EXPECT_EQ(copy.handle.heldObject(), reference.handle.heldObject());
    EXPECT_EQ(copy.partC, 3);

    EntityReference other;
    other.handle = bpu::app::counted<IEntityInterface>(&b_);
    // Sums both probes, so a release on either one would show in the self-same assignment below.
    const long releases = a_.releases + b_.releases;
    copy = reference; // same object: parts copied, nothing counted
    EXPECT_EQ(a_.releases + b_.releases, releases);
    // Here the objects differ: b_ loses its last reference, and a_ goes from 2 to 3.
    other = reference;
    EXPECT_EQ(b_.count(), 0);
    EXPECT_EQ(a_.count(), 3);
    EXPECT_EQ(other.partB, 2);

    // The count stays at 3, now held by reference, copy and moved.
    EntityReference moved(std::move(other));
    EXPECT_TRUE(other.handle.isEmpty()); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(a_.count(), 3);
}

} // namespace
