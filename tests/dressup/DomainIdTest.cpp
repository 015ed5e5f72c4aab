// getDomainId: the event manager is asked once per name and object, and only
// a successful answer is kept.
#include "DressUpTesting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace bpu::test {
namespace {

using app::DomainAnswer;
using app::ModelBuilder;
using app::Service;

class DomainIdTest : public DressUpTest {
protected:
    app::Model& model_ = adopt(ModelBuilder().build());
    app::EventManager& events_ = model_.eventManager();
};

struct AnswerCase {
    const char* name;
    DomainAnswer answer;
    long long returned;
    bool cached;
};

// Parameters print by their names.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

const AnswerCase answerCases[] = {
    {"Success", DomainAnswer::success(7), 7, true},
    {"SuccessWithZero", DomainAnswer::success(0), 0, true},
    {"SuccessWithNegative", DomainAnswer::success(-12), -12, true},
    {"FailureWritingAValue", DomainAnswer::failure(42), 42, false},
    {"FailureWritingNothing", DomainAnswer::failure(), 0, false},
};

class DomainAnswerTest : public DomainIdTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(DomainAnswerTest, ReturnsTheAnswerAndKeepsOnlySuccess)
{
    const AnswerCase& c = GetParam();
    events_.answer("domain", c.answer);
    app::ServiceInstaller services(model_);

    EXPECT_EQ(utilities_->getDomainId("domain"), c.returned);
    EXPECT_EQ(events_.lookups("domain"), 1);
    EXPECT_EQ(utilities_->getDomainId("domain"), c.returned);
    EXPECT_EQ(events_.lookups("domain"), c.cached ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Answers, DomainAnswerTest, ::testing::ValuesIn(answerCases),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST_F(DomainIdTest, WithoutEventManagerGivesZeroAndLeavesTheCacheAlone)
{
    events_.answer("known", DomainAnswer::success(7));
    events_.answer("unknown", DomainAnswer::success(8));
    app::ServiceInstaller services(model_);
    ASSERT_EQ(utilities_->getDomainId("known"), 7);

    services.remove(Service::EventManager);
    EXPECT_EQ(utilities_->getDomainId("known"), 0);
    EXPECT_EQ(utilities_->getDomainId("unknown"), 0);

    services.install(Service::EventManager);
    EXPECT_EQ(utilities_->getDomainId("known"), 7);
    EXPECT_EQ(utilities_->getDomainId("unknown"), 8);
    EXPECT_EQ(events_.lookups("known"), 1);
    EXPECT_EQ(events_.lookups("unknown"), 1);
}

// Names are keys as given: no case folding, no trimming; the empty name too.
TEST_F(DomainIdTest, NamesAreDistinctByCaseAndBlanks)
{
    const std::string names[] = {"zel.quill.appfw.Entity", "Zel.quill.appfw.Entity", "zel.quill.appfw.Entity ", ""};
    for (long long id = 0; id < 4; ++id) events_.answer(names[id], DomainAnswer::success(100 + id));
    app::ServiceInstaller services(model_);

    for (int round = 0; round < 2; ++round) {
        for (long long id = 0; id < 4; ++id) EXPECT_EQ(utilities_->getDomainId(names[id]), 100 + id) << names[id];
    }
    for (const std::string& name : names) EXPECT_EQ(events_.lookups(name), 1) << '"' << name << '"';
}

// The cache is the object's: another Utilities object asks again, and a cached
// id outlives a change of event manager.
TEST_F(DomainIdTest, CacheBelongsToTheObjectNotTheService)
{
    events_.answer("domain", DomainAnswer::success(5));
    app::Model& other = adopt(ModelBuilder().build());
    other.eventManager().answer("domain", DomainAnswer::success(6));
    app::ServiceInstaller services(model_);
    ASSERT_EQ(utilities_->getDomainId("domain"), 5);

    services.replace(&other.eventManager());
    EXPECT_EQ(utilities_->getDomainId("domain"), 5);
    EXPECT_EQ(other.eventManager().lookups("domain"), 0);
    EXPECT_EQ(Component::makeUtilities()->getDomainId("domain"), 6);
}

// A lookup that asks the same object again for the same name: both answers are
// stored, the outer one last, and the name is not asked for again.
TEST_F(DomainIdTest, ReentrantLookupEndsWithTheOuterAnswer)
{
    events_.answer("domain", DomainAnswer::success(111));
    bool inner = false;
    long long innerId = 0;
    events_.setLookupHook([&](const std::string& name) {
        if (inner) return;
        inner = true;
        innerId = utilities_->getDomainId(name);
        events_.answer(name, DomainAnswer::success(222));
    });
    app::ServiceInstaller services(model_);

    EXPECT_EQ(utilities_->getDomainId("domain"), 222);
    EXPECT_EQ(innerId, 111);
    EXPECT_EQ(utilities_->getDomainId("domain"), 222);
    EXPECT_EQ(events_.lookups("domain"), 2);
}

} // namespace
} // namespace bpu::test
