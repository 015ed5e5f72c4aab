// What an in-memory object answers to queryInterface, and how configuring it
// reaches the handles' strict and lenient casts.
#include "ReferenceBalanceTest.h"
#include "application/Application.h"
#include "kernel/VEKSystemException_22.h"

#include <gtest/gtest.h>

#include <functional>

namespace bpu::app {
namespace {

using VEK::EOM::IEOMAssemblyInterface;
using VEK::EOM::IEOMInstanceInterface;
using VEK::EOM::IEOMPartInterface;
using zel::quill::appfw::IEntityInterface;

class FrameworkObjectTest : public test::ReferenceBalanceTest {
protected:
    Arena arena_;
    InstanceNode& node_ = arena_.make<InstanceNode>("node", 1);
};

template <class I>
std::int32_t ask(InstanceNode& node, VEK::VEKFrameworkObject** found)
{
    const VEK::VEKInterfaceId id = I::defaultInterfaceId();
    return static_cast<IEOMInstanceInterface&>(node).queryInterface(&id, found);
}

TEST_F(FrameworkObjectTest, AnswersEachOfItsInterfacesWithItsOwnSubobjectAndTakesNoReference)
{
    VEK::VEKFrameworkObject* found = nullptr;
    EXPECT_EQ(ask<IEOMInstanceInterface>(node_, &found), 0);
    EXPECT_EQ(found, static_cast<VEK::VEKFrameworkObject*>(static_cast<IEOMInstanceInterface*>(&node_)));
    EXPECT_EQ(ask<IEntityInterface>(node_, &found), 0);
    EXPECT_EQ(found, static_cast<VEK::VEKFrameworkObject*>(static_cast<IEntityInterface*>(&node_)));
    EXPECT_EQ(ask<IEOMAssemblyInterface>(node_, &found), 0);
    EXPECT_EQ(found, static_cast<VEK::VEKFrameworkObject*>(static_cast<IEOMAssemblyInterface*>(&node_)));
    EXPECT_EQ(ask<IEOMPartInterface>(node_, &found), 1); // not a C++ interface of the node
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(node_.count(), 0);
    EXPECT_EQ(node_.queries(), 4);
}

struct QueryCase {
    const char* name;
    std::function<void(ObjectBase&)> configure;
    std::int32_t entityStatus;   // what IEntityInterface answers afterwards
    std::int32_t instanceStatus; // what IEOMInstanceInterface answers afterwards
};

TEST_F(FrameworkObjectTest, NarrowingAndInjectedStatusesChangeOnlyTheirInterface)
{
    const QueryCase cases[] = {
        {"as built", [](ObjectBase&) {}, 0, 0},
        {"withheld entity", [](ObjectBase& o) { o.withhold<IEntityInterface>(); }, 1, 0},
        {"injected bridge status", [](ObjectBase& o) { o.answerQuery<IEntityInterface>(20005); }, 20005, 0},
        {"negative status by id", [](ObjectBase& o) { o.answerQuery(IEOMInstanceInterface::defaultInterfaceId(), -3); },
         0, -3},
        {"restored",
         [](ObjectBase& o) {
             o.withhold<IEntityInterface>();
             o.answerNormally<IEntityInterface>();
         },
         0, 0},
        {"status 0 cannot add an interface", [](ObjectBase& o) { o.answerQuery<IEOMPartInterface>(0); }, 0, 0},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        Arena arena;
        InstanceNode& node = arena.make<InstanceNode>("node", 1);
        c.configure(node);
        VEK::VEKFrameworkObject* found = nullptr;
        EXPECT_EQ(ask<IEntityInterface>(node, &found), c.entityStatus);
        EXPECT_EQ(node.queryStatus<IEntityInterface>(), c.entityStatus);
        EXPECT_EQ(ask<IEOMInstanceInterface>(node, &found), c.instanceStatus);
        EXPECT_EQ(ask<IEOMPartInterface>(node, &found), 1);
    }
}

TEST_F(FrameworkObjectTest, StrictAndLenientCastsSeeTheConfiguredAnswer)
{
    const VEK::VEKSmartPointer<IEOMInstanceInterface> instance = counted<IEOMInstanceInterface>(&node_);
    node_.answerQuery<IEntityInterface>(20005);

    VEK::VEKSmartPointer<IEntityInterface> lenient;
    lenient.assign(instance, false);
    EXPECT_FALSE(lenient);

    try {
        VEK::VEKSmartPointer<IEntityInterface> strict(instance);
        ADD_FAILURE() << "the strict cast did not raise";
    } catch (const VEK::VEKSystemException_22& failure) {
        EXPECT_EQ(failure.code(), 2010020005);
        EXPECT_EQ(
            failure.message(),
            "Cast from interface VEK.VEKIService to zel.quill.appfw.IEntity failed. Internal C++ bridge error=20005");
    }

    node_.answerNormally<IEntityInterface>();
    lenient.assign(instance, false);
    ASSERT_TRUE(lenient);
    EXPECT_EQ(node_.count(), 2); // one reference per handle, none for the queries
}

} // namespace
} // namespace bpu::app
