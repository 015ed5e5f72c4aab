// The object of an instance answers from its class name and representations;
// the call journal keeps the questions asked of it, from one thread or many.
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace bpu::app {
namespace {

// A node is given pointers to its class name and representations, so the texts behind them must
// outlive it. The fixture owns those texts and is destroyed after the test body, and with it after
// the arenas and nodes the body declares.
class EomObjectNodeTest : public test::ReferenceBalanceTest {
protected:
    // A text that outlives the nodes of the test, as a model's do.
    const icu::UnicodeString* text(const std::string& utf8) { return &texts_.emplace_back(unicode(utf8)); }

private:
    // A deque leaves its existing elements in place when it grows at the end. In a vector, a later
    // text() could move the strings and leave earlier pointers dangling.
    std::deque<icu::UnicodeString> texts_;
};

// Converts the journal's texts to plain strings, keeping order and repeats, so that they compare
// directly with the lists of expected questions.
std::vector<std::string> utf8(const std::vector<icu::UnicodeString>& unicodes)
{
    std::vector<std::string> out;
    for (const icu::UnicodeString& text : unicodes) {
        // toUTF8String appends to the string it is given, so each round needs an empty one. With a
        // shared string, "C" followed by "K" would come out as "C" and "CK".
        std::string utf8;
        out.push_back(text.toUTF8String(utf8));
    }
    return out;
}

// One step of configuring or questioning an object: "+R" adds representation
// R, "?R" asks whether it has R.
struct Step {
    // Needs at least the leading sign, because representation() skips the first character without
    // looking: "+C" gives "C". Whatever does not begin with '+' is treated as a question.
    const char* text;
    bool adds() const { return text[0] == '+'; }
    std::string representation() const { return text + 1; }
};

// Applies the steps, checking each answer against the representations added
// so far; returns the questions asked, in order.
std::vector<std::string> apply(EomObjectNode& node, const std::vector<Step>& steps,
                               std::deque<icu::UnicodeString>& texts)
{
    // The expected state, kept apart from the node, so that an answer is checked against the steps
    // and not against the node itself.
    std::set<std::string> added;
    std::vector<std::string> asked;
    for (const Step& step : steps) {
        if (step.adds()) {
            // The node gets a pointer into the caller's deque, which is why the caller must keep
            // texts alive longer than the node.
            node.addRepresentation(&texts.emplace_back(unicode(step.representation())));
            added.insert(step.representation());
            continue;
        }
        SCOPED_TRACE(step.text);
        // The expected answer depends on where the question stands among the steps. For "+C",
        // "?K", "+K", "?K" the first question expects false and the second true.
        EXPECT_EQ(node.hasRepresentation(unicode(step.representation())), added.count(step.representation()) == 1);
        // A vector keeps order and repeats, as the node's own history is expected to do: "?C",
        // "?C" yields two entries.
        asked.push_back(step.representation());
    }
    return asked;
}

// Two objects' lives side by side. The steps of A are all applied before those of B begin, and the
// histories are read after both.
struct LifeCase {
    const char* name;
    const char* classA;
    std::vector<Step> stepsA;
    const char* classB;
    std::vector<Step> stepsB;
};

TEST_F(EomObjectNodeTest, EachObjectAnswersFromItsOwnRepresentationsAndKeepsItsOwnQuestions)
{
    const char* part = partClassName;
    const char* assembly = assemblyClassName;
    // The pairs are alike or differ in one respect, so that state mixed up between similar objects
    // would show. In "a question before the last representation" both histories are K, K, yet A's
    // first answer is false and both of B's are true.
    const LifeCase cases[] = {
        {"both as made", part, {}, part, {}},
        {"another class", part, {}, assembly, {}},
        {"same representations, other class", part, {{"+C"}}, assembly, {{"+C"}}},
        {"one representation more", part, {{"+C"}}, part, {{"+C"}, {"+K"}}},
        {"other representation", part, {{"+C"}}, part, {{"+K"}}},
        {"same life", part, {{"+C"}, {"?C"}, {"?K"}}, part, {{"+C"}, {"?C"}, {"?K"}}},
        {"questions in another order", part, {{"?C"}, {"?K"}}, part, {{"?K"}, {"?C"}}},
        {"a repeated question", part, {{"?C"}, {"?C"}}, part, {{"?C"}}},
        {"a question before the last representation",
         part,
         {{"+C"}, {"?K"}, {"+K"}, {"?K"}},
         part,
         {{"+C"}, {"+K"}, {"?K"}, {"?K"}}},
        {"same questions of other classes", part, {{"?C"}}, assembly, {{"?C"}}},
        {"a question asked of one only", part, {{"+C"}}, part, {{"+C"}, {"?C"}}},
        {"asking a class name is a question like another", part, {{"?Part::Part"}}, part, {}},
    };
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the arena and therefore destroyed after it, so the representation texts
        // outlive the nodes that point to them.
        std::deque<icu::UnicodeString> texts;
        Arena arena;
        // Both objects exist before either is configured, so each could pick up the other's state
        // if they shared any.
        EomObjectNode& a = arena.make<EomObjectNode>("a", 1, text(c.classA));
        EomObjectNode& b = arena.make<EomObjectNode>("b", 2, text(c.classB));
        const std::vector<std::string> askedA = apply(a, c.stepsA, texts);
        const std::vector<std::string> askedB = apply(b, c.stepsB, texts);
        // Read only after B's steps have run, so a question to B that landed in A's history would
        // appear here.
        EXPECT_EQ(utf8(a.representationQueries()), askedA);
        EXPECT_EQ(utf8(b.representationQueries()), askedB);
        EXPECT_EQ(utf8({a.className(), b.className()}), (std::vector<std::string>{c.classA, c.classB}));
        EXPECT_EQ(utf8({a.getClassName()}), std::vector<std::string>{c.classA});
        // Adding a representation or reading the class name must not count as a question. In "same
        // life" A has three steps but only two calls.
        EXPECT_EQ(a.calls(Operation::hasRepresentation), static_cast<long>(askedA.size()));
    }
}

TEST_F(EomObjectNodeTest, AnObjectAnswersOnlyItsOwnRepresentationsWhateverOthersShareWithIt)
{
    // Two objects begin alike; each answers by its own representations, and
    // the class name is not one of them.
    Arena arena;
    EomObjectNode& one = arena.make<EomObjectNode>("one", 1, text(partClassName));
    EomObjectNode& two = arena.make<EomObjectNode>("two", 2, text(partClassName));
    one.addRepresentation(text(concentratedRepresentation));
    two.addRepresentation(text(concentratedRepresentation));
    // From here on the objects differ: two has both representations, while one has only the first.
    two.addRepresentation(text(computationalRepresentation));
    EXPECT_TRUE(one.hasRepresentation(unicode(concentratedRepresentation)));
    EXPECT_FALSE(one.hasRepresentation(unicode(computationalRepresentation)));
    EXPECT_FALSE(one.hasRepresentation(unicode(partClassName)));
    EXPECT_TRUE(two.hasRepresentation(unicode(computationalRepresentation)));
    EXPECT_TRUE(two.hasRepresentation(unicode(concentratedRepresentation)));
    EXPECT_FALSE(two.hasRepresentation(unicode(partClassName)));
    // Refused questions are recorded like granted ones, in the order asked. The two objects were
    // asked in different orders, so swapped histories would not match.
    EXPECT_EQ(utf8(one.representationQueries()),
              (std::vector<std::string>{concentratedRepresentation, computationalRepresentation, partClassName}));
    EXPECT_EQ(utf8(two.representationQueries()),
              (std::vector<std::string>{computationalRepresentation, concentratedRepresentation, partClassName}));
}

TEST_F(EomObjectNodeTest, QuestionsFromManyThreadsOnOneObjectAreAllRecorded)
{
    // Each thread asks its own representation, so the history shows whether
    // a question was lost or recorded twice.
    constexpr std::size_t threadCount = 8;
    constexpr std::size_t rounds = 400;
    Arena arena;
    EomObjectNode& node = arena.make<EomObjectNode>("node", 1, text(partClassName));
    // Both representations are added before any thread starts, so the threads only ask questions.
    node.addRepresentation(text("R0"));
    node.addRepresentation(text("R3"));
    // Sized in full before the threads start. Each thread writes only its own element, so the
    // counts need no lock.
    std::vector<std::size_t> wrongAnswers(threadCount, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < threadCount; ++t) {
        // The index is captured by value because the loop changes it while the threads run. The
        // node and the counts are captured by reference and live past the joins.
        threads.emplace_back([&node, &wrongAnswers, t] {
            const icu::UnicodeString mine = unicode("R" + std::to_string(t));
            // Must match the representations added above, R0 and R3; the other six threads expect
            // false every time.
            const bool held = t == 0 || t == 3;
            for (std::size_t r = 0; r < rounds; ++r) {
                if (node.hasRepresentation(mine) != held) ++wrongAnswers[t];
            }
        });
    }
    // The wrong answers and the history are read only after all threads have ended.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrongAnswers, std::vector<std::size_t>(threadCount, 0));
    const std::vector<std::string> asked = utf8(node.representationQueries());
    // Eight threads with 400 questions each make 3200 entries. The total alone would miss one
    // question lost and another doubled, which the counts per thread below reveal.
    ASSERT_EQ(asked.size(), threadCount * rounds);
    std::vector<std::size_t> perThread(threadCount, 0);
    for (const std::string& text : asked) {
        const std::size_t t = std::stoul(text.substr(1));
        // Guards the index on the next line: an entry with an unexpected number ends the test here
        // and does not write past the vector.
        ASSERT_LT(t, threadCount) << text;
        ++perThread[t];
    }
    EXPECT_EQ(perThread, std::vector<std::size_t>(threadCount, rounds));
    // The call counter is checked separately from the recorded texts; both must arrive at 3200.
    EXPECT_EQ(node.calls(Operation::hasRepresentation), static_cast<long>(threadCount * rounds));
}

} // namespace
} // namespace bpu::app
