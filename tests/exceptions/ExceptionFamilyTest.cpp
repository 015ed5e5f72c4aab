// The library's framework exception classes: creators, raising, cloning and
// data copies, run over all seven classes.
#include "bpu/testing/FrameworkThrow.h"
#include "bpu/testing/InjectionReport.h"
#include "bpu/testing/ReferenceBalanceTest.h"
#include "exceptions/FrameworkExceptions.h"
#include "bpu/kernel/KernelFaults.h"
#include "bpu/kernel/KernelInspection.h"
#include "kernel/VEKSystemException_22.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace {

using VEK::VEKException_22;
using VEK::VEKResult_22_9;
using VEK::VEKUserException_22;
using VEK::standin::liveExceptionCount;

// A detail value unlike the value-initialised one, per detail type.
template <class Detail>
Detail sampleDetail();
template <>
icu::UnicodeString sampleDetail<icu::UnicodeString>()
{
    return icu::UnicodeString(u"C:/models/locked.qdb");
}
template <>
std::string sampleDetail<std::string>()
{
    return "no type code for VEK.Framework.Unknown";
}
template <>
std::int32_t sampleDetail<std::int32_t>()
{
    return -17;
}
template <>
VEKResult_22_9 sampleDetail<VEKResult_22_9>()
{
    return VEK::standin::makeResultWithData(41);
}

// Reaches the protected copyData of any exception through its virtual table,
// as the framework does.
struct CopyDataAccess : VEKUserException_22 {
    static void invoke(VEKUserException_22& target, const VEKException_22& source)
    {
        (target.*&CopyDataAccess::copyData)(source);
    }
};

template <class Detail>
bool sameDetail(const Detail& a, const Detail& b)
{
    return a == b;
}
// Results are the same when they carry the same code and share the same data.
bool sameDetail(const VEKResult_22_9& a, const VEKResult_22_9& b)
{
    return a.code() == b.code() && a.data() == b.data();
}

// Owns the raw pointers that creators and clone() hand out.
template <class X>
std::unique_ptr<X> owned(VEKException_22* object)
{
    return std::unique_ptr<X>(dynamic_cast<X*>(object));
}

template <class X>
class ExceptionFamilyTest : public bpu::test::ReferenceBalanceTest {
protected:
    using Detail = typename X::DetailType;

    void SetUp() override
    {
        ReferenceBalanceTest::SetUp();
        VEK::standin::clearAppliedPolicies();
        liveBefore_ = liveExceptionCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(liveExceptionCount(), liveBefore_) << "an exception object leaked";
        ReferenceBalanceTest::TearDown();
    }

    long liveBefore_ = 0;
    // Details compare by value; results share this one's data.
    const Detail sample_ = sampleDetail<Detail>();
};

using AllClasses =
    ::testing::Types<VEK::Util::SystemUtils::FileNoAccessException, VEK::Util::SystemUtils::IncompatiblePathsException,
                     VEK::Services::TypeRegistry::TypeRegistryException, VEK::Framework::Reflection::TypeCodeException,
                     VEK::EOM::DependencyManagerException, VEK::EOM::EOMException,
                     zel::quill::appfw::UndoRedoFWException>;

struct ClassName {
    template <class X>
    static std::string GetName(int)
    {
        return X::dottedName();
    }
};
TYPED_TEST_SUITE(ExceptionFamilyTest, AllClasses, ClassName);

TYPED_TEST(ExceptionFamilyTest, CreatorMakesAValueInitialisedHeapObjectThatNamesItsType)
{
    using X = TypeParam;
    using Detail = typename TestFixture::Detail;
    // Leave a dirty block of the object's size where the allocator will hand
    // out the next one, so a detail left unset does not read as zero by luck.
    void* dirty = ::operator new(sizeof(X));
    std::memset(dirty, 0xA5, sizeof(X));
    ::operator delete(dirty);

    const std::unique_ptr<X> made = owned<X>(X::newInstance());
    ASSERT_NE(made, nullptr) << "the creator must make its own class";
    EXPECT_TRUE(typeid(*made) == typeid(X));
    EXPECT_TRUE(made->isHeapObject());
    EXPECT_FALSE(made->isThrown());
    EXPECT_TRUE(sameDetail(made->detail(), Detail{}));
    EXPECT_EQ(made->getTypeCode().name(), X::dottedName());
    EXPECT_EQ(made->getTypeCode(), VEK::getCachedTypeCode_22_9(X::dottedName(), false));

    const X onStack;
    EXPECT_FALSE(onStack.isHeapObject());
    EXPECT_TRUE(sameDetail(onStack.detail(), Detail{}));
}

// The type code comes from a lookup that may not register the name: an
// unknown name must be the kernel's failure, never a new type.
TYPED_TEST(ExceptionFamilyTest, LooksItsTypeCodeUpWithoutRegisteringANewName)
{
    using X = TypeParam;
    const X onStack;
    VEK::standin::clearTypeCodeLookups();

    EXPECT_EQ(onStack.getTypeCode().name(), X::dottedName());

    EXPECT_EQ(VEK::standin::typeCodeLookups(), std::vector<std::string>{X::dottedName()});
    EXPECT_TRUE(VEK::standin::registeringTypeCodeLookups().empty());
}

// The kernel calls of the family fail in turn: the failure reaches the
// caller, and throwit frees a creator's object also when its policy call
// raises; a stack object stays where it is.
TYPED_TEST(ExceptionFamilyTest, KernelFailuresPassThroughAndFreeTheHandedOverObject)
{
    using X = TypeParam;
    using VEK::standin::KernelCall;
    bpu::test::InjectionReport report(std::string(X::dottedName()) + " getTypeCode and throwit");
    const auto expectKernelFailure = [&](KernelCall call, const std::function<void()>& run, const char* what) {
        SCOPED_TRACE(what);
        VEK::standin::failKernelCall(call, 1);
        // The kernel's failure, not the object itself, although the policy call failed.
        EXPECT_FRAMEWORK_THROW(run(), VEK::VEKSystemException_22, VEK::standin::injectedKernelFailureCode,
                               "Injected failure in " + std::string(VEK::standin::kernelCallName(call)));
        VEK::standin::disarmKernelFault();
        EXPECT_TRUE(VEK::standin::kernelFaultFired()) << what;
        report.injected(std::string(VEK::standin::kernelCallName(call)));
    };

    const X onStack;
    expectKernelFailure(
        KernelCall::getCachedTypeCode, [&] { static_cast<void>(onStack.getTypeCode()); }, "getTypeCode");
    X thrownFromStack;
    expectKernelFailure(
        KernelCall::applyErrorPolicy, [&] { thrownFromStack.throwit("VEKException"); }, "throwit of a stack object");
    EXPECT_FALSE(thrownFromStack.isThrown());
    VEKException_22* made = X::newInstance();
    expectKernelFailure(
        KernelCall::applyErrorPolicy, [&] { made->throwit("VEKException"); }, "throwit of a creator's object");
    EXPECT_EQ(liveExceptionCount(), this->liveBefore_ + 2) << "the creator's object was not freed";
}

TYPED_TEST(ExceptionFamilyTest, ThrowitFreesACreatorMadeObjectBeforeTheHandlerRuns)
{
    using X = TypeParam;
    VEKException_22* made = X::newInstance();
    static_cast<X*>(made)->detail() = this->sample_;
    ASSERT_EQ(liveExceptionCount(), this->liveBefore_ + 1);

    bool caught = false;
    try {
        made->throwit("VEKException");
    } catch (const X& raised) {
        caught = true;
        EXPECT_EQ(liveExceptionCount(), this->liveBefore_ + 1) << "only the raised copy may be alive";
        EXPECT_TRUE(raised.isThrown());
        EXPECT_TRUE(sameDetail(raised.detail(), this->sample_));
    }
    EXPECT_TRUE(caught);
    EXPECT_EQ(VEK::standin::appliedPolicies(), std::vector<std::string>{"VEKException"});
}

TYPED_TEST(ExceptionFamilyTest, ThrowitRaisesACopyOfAStackObjectAndLeavesItInPlace)
{
    using X = TypeParam;
    X original;
    original.detail() = this->sample_;

    bool caught = false;
    try {
        original.throwit("CustomPolicy");
    } catch (const X& raised) {
        caught = true;
        EXPECT_NE(&raised, &original);
        EXPECT_EQ(liveExceptionCount(), this->liveBefore_ + 2);
        EXPECT_TRUE(sameDetail(raised.detail(), original.detail()));
    }
    EXPECT_TRUE(caught);
    EXPECT_TRUE(original.isThrown());
    EXPECT_TRUE(sameDetail(original.detail(), this->sample_));
    EXPECT_EQ(VEK::standin::appliedPolicies(), std::vector<std::string>{"CustomPolicy"});
}

// A raised object is caught by a handler for its own class or either base, and
// by no handler for another class of the family.
TYPED_TEST(ExceptionFamilyTest, RaisedObjectIsCaughtAsItselfAndAsEitherBase)
{
    using X = TypeParam;
    using Other = std::conditional_t<std::is_same_v<X, VEK::EOM::EOMException>, VEK::EOM::DependencyManagerException,
                                     VEK::EOM::EOMException>;
    // As the framework raises it: a creator's object, freed by its throwit.
    const auto raise = [] { X::newInstance()->throwit("VEKException"); };

    EXPECT_THROW(raise(), X);
    EXPECT_THROW(raise(), VEKUserException_22);
    EXPECT_THROW(raise(), VEKException_22);
    bool reachedRoot = false;
    try {
        try {
            raise();
        } catch (const Other&) {
            ADD_FAILURE() << "caught as " << Other::dottedName();
        }
    } catch (const VEKException_22& root) {
        reachedRoot = true;
        EXPECT_TRUE(typeid(root) == typeid(X));
        EXPECT_EQ(root.getTypeCode().name(), X::dottedName());
    }
    EXPECT_TRUE(reachedRoot);
}

TYPED_TEST(ExceptionFamilyTest, CloneIsAnIndependentCopyOfTheSameClass)
{
    using X = TypeParam;
    X original;
    original.detail() = this->sample_;

    std::unique_ptr<VEKUserException_22> clone(original.clone());
    ASSERT_NE(clone, nullptr);
    VEKUserException_22& cloned = *clone;
    ASSERT_TRUE(typeid(cloned) == typeid(X));
    auto& copy = static_cast<X&>(cloned);
    EXPECT_TRUE(sameDetail(copy.detail(), original.detail()));

    copy.detail() = typename TestFixture::Detail{};
    EXPECT_TRUE(sameDetail(original.detail(), this->sample_));
}

TYPED_TEST(ExceptionFamilyTest, CopyDataTakesTheOtherDetailAndKeepsItsOwnWhenCopyingFromItself)
{
    using X = TypeParam;
    X source;
    source.detail() = this->sample_;
    X target;
    CopyDataAccess::invoke(target, source);
    EXPECT_TRUE(sameDetail(target.detail(), source.detail()));

    CopyDataAccess::invoke(target, target);
    EXPECT_TRUE(sameDetail(target.detail(), this->sample_));
}

// The classes whose detail shares counted result data.
template <class X>
class ResultDetailTest : public ExceptionFamilyTest<X> {
};
using ResultDetailClasses =
    ::testing::Types<VEK::Services::TypeRegistry::TypeRegistryException, zel::quill::appfw::UndoRedoFWException>;
TYPED_TEST_SUITE(ResultDetailTest, ResultDetailClasses, ClassName);

TYPED_TEST(ResultDetailTest, CloneHoldsItsOwnReferenceOnTheSharedData)
{
    using X = TypeParam;
    X original;
    original.detail() = VEK::standin::makeResultWithData(7);
    ASSERT_EQ(VEK::standin::resultDataReferences(original.detail()), 1);

    std::unique_ptr<VEKUserException_22> clone(original.clone());
    const VEKResult_22_9& cloned = static_cast<const X&>(*clone).detail();
    EXPECT_EQ(cloned.data(), original.detail().data());
    EXPECT_EQ(cloned.code(), 7);
    EXPECT_EQ(VEK::standin::resultDataReferences(original.detail()), 2);

    clone.reset();
    EXPECT_EQ(VEK::standin::resultDataReferences(original.detail()), 1);
}

TYPED_TEST(ResultDetailTest, RaisingAndCopyingKeepTheDataReferencesBalanced)
{
    using X = TypeParam;
    const long dataBefore = VEK::standin::liveResultData();
    {
        VEKException_22* made = X::newInstance();
        static_cast<X*>(made)->detail() = VEK::standin::makeResultWithData(9);
        try {
            made->throwit("VEKException");
        } catch (const X& raised) {
            EXPECT_EQ(VEK::standin::resultDataReferences(raised.detail()), 1)
                << "the freed original and the local copy must have let go of the data";
        }

        X holder;
        holder.detail() = VEK::standin::makeResultWithData(3);
        CopyDataAccess::invoke(holder, holder);
        EXPECT_EQ(VEK::standin::resultDataReferences(holder.detail()), 1);
    }
    EXPECT_EQ(VEK::standin::liveResultData(), dataBefore);
}

} // namespace
