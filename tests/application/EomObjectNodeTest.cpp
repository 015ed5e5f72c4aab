// The object of an instance keeps its class name, representations and the
// questions asked of it as shared, interned sequences: objects with equal
// contents hold one record, and nothing of what the object answers changes
// with the sharing, from one thread or many.
#include "testing/ReferenceBalanceTest.h"
#include "application/Application.h"
#include "application/TextSequence.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace bpu::app {
namespace {

class EomObjectNodeTest : public test::ReferenceBalanceTest {};

std::vector<std::string> texts(const std::vector<icu::UnicodeString>& unicodes)
{
    std::vector<std::string> out;
    for (const icu::UnicodeString& text : unicodes) {
        std::string utf8;
        out.push_back(text.toUTF8String(utf8));
    }
    return out;
}

// One step of configuring or questioning an object: "+R" adds representation
// R, "?R" asks whether it has R.
struct Step {
    const char* text;
    bool adds() const { return text[0] == '+'; }
    std::string representation() const { return text + 1; }
};

// Applies the steps, checking each answer against the representations added
// so far; returns the questions asked, in order.
std::vector<std::string> apply(EomObjectNode& node, const std::vector<Step>& steps)
{
    std::set<std::string> added;
    std::vector<std::string> asked;
    for (const Step& step : steps) {
        if (step.adds()) {
            node.addRepresentation(unicode(step.representation()));
            added.insert(step.representation());
            continue;
        }
        SCOPED_TRACE(step.text);
        EXPECT_EQ(node.hasRepresentation(unicode(step.representation())), added.count(step.representation()) == 1);
        asked.push_back(step.representation());
    }
    return asked;
}

struct SharingCase {
    const char* name;
    const char* classA;
    std::vector<Step> stepsA;
    const char* classB;
    std::vector<Step> stepsB;
    bool sameProfile;
    bool sameQueries;
};

TEST_F(EomObjectNodeTest, EqualContentsShareOneRecordAndDifferentContentsDoNot)
{
    const char* part = partClassName;
    const char* assembly = assemblyClassName;
    const SharingCase cases[] = {
        {"both as made", part, {}, part, {}, true, true},
        {"another class", part, {}, assembly, {}, false, true},
        {"same representations, other class", part, {{"+C"}}, assembly, {{"+C"}}, false, true},
        {"one representation more", part, {{"+C"}}, part, {{"+C"}, {"+K"}}, false, true},
        {"other representation", part, {{"+C"}}, part, {{"+K"}}, false, true},
        {"same life", part, {{"+C"}, {"?C"}, {"?K"}}, part, {{"+C"}, {"?C"}, {"?K"}}, true, true},
        {"questions in another order", part, {{"?C"}, {"?K"}}, part, {{"?K"}, {"?C"}}, true, false},
        {"a repeated question", part, {{"?C"}, {"?C"}}, part, {{"?C"}}, true, false},
        {"a question before the last representation",
         part,
         {{"+C"}, {"?K"}, {"+K"}, {"?K"}},
         part,
         {{"+C"}, {"+K"}, {"?K"}, {"?K"}},
         true,
         true},
        {"same questions of other classes", part, {{"?C"}}, assembly, {{"?C"}}, false, true},
        {"a question asked of one only", part, {{"+C"}}, part, {{"+C"}, {"?C"}}, true, false},
        {"asking a class name is a question like another", part, {{"?Part::Part"}}, part, {}, true, false},
    };
    for (const SharingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Arena arena;
        EomObjectNode& a = arena.make<EomObjectNode>("a", 1, unicode(c.classA));
        EomObjectNode& b = arena.make<EomObjectNode>("b", 2, unicode(c.classB));
        const std::vector<std::string> askedA = apply(a, c.stepsA);
        const std::vector<std::string> askedB = apply(b, c.stepsB);
        EXPECT_EQ(a.sharesProfileWith(b), c.sameProfile);
        EXPECT_EQ(a.sharesQueriesWith(b), c.sameQueries);
        EXPECT_EQ(texts(a.representationQueries()), askedA);
        EXPECT_EQ(texts(b.representationQueries()), askedB);
        EXPECT_EQ(texts({a.className(), b.className()}), (std::vector<std::string>{c.classA, c.classB}));
        EXPECT_EQ(texts({a.getClassName()}), std::vector<std::string>{c.classA});
        EXPECT_EQ(a.calls(Operation::hasRepresentation), static_cast<long>(askedA.size()));
    }
}

TEST_F(EomObjectNodeTest, AnObjectAnswersOnlyItsOwnRepresentationsWhateverOthersShareWithIt)
{
    // Two objects share the first steps of their profiles; each answers by
    // its own, and the class name is not one of its representations.
    Arena arena;
    EomObjectNode& one = arena.make<EomObjectNode>("one", 1, unicode(partClassName));
    EomObjectNode& two = arena.make<EomObjectNode>("two", 2, unicode(partClassName));
    one.addRepresentation(unicode(concentratedRepresentation));
    two.addRepresentation(unicode(concentratedRepresentation));
    two.addRepresentation(unicode(computationalRepresentation));
    EXPECT_TRUE(one.hasRepresentation(unicode(concentratedRepresentation)));
    EXPECT_FALSE(one.hasRepresentation(unicode(computationalRepresentation)));
    EXPECT_FALSE(one.hasRepresentation(unicode(partClassName)));
    EXPECT_TRUE(two.hasRepresentation(unicode(computationalRepresentation)));
    EXPECT_TRUE(two.hasRepresentation(unicode(concentratedRepresentation)));
    EXPECT_FALSE(two.hasRepresentation(unicode(partClassName)));
    EXPECT_EQ(texts(one.representationQueries()),
              (std::vector<std::string>{concentratedRepresentation, computationalRepresentation, partClassName}));
    EXPECT_EQ(texts(two.representationQueries()),
              (std::vector<std::string>{computationalRepresentation, concentratedRepresentation, partClassName}));
}

TEST_F(EomObjectNodeTest, QuestionsFromManyThreadsOnOneObjectAreAllRecorded)
{
    // Each thread asks its own representation, so the history shows whether
    // a question was lost or recorded twice.
    constexpr std::size_t threadCount = 8;
    constexpr std::size_t rounds = 400;
    Arena arena;
    EomObjectNode& node = arena.make<EomObjectNode>("node", 1, unicode(partClassName));
    node.addRepresentation(unicode("R0"));
    node.addRepresentation(unicode("R3"));
    std::vector<std::size_t> wrongAnswers(threadCount, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < threadCount; ++t) {
        threads.emplace_back([&node, &wrongAnswers, t] {
            const icu::UnicodeString mine = unicode("R" + std::to_string(t));
            const bool held = t == 0 || t == 3;
            for (std::size_t r = 0; r < rounds; ++r) {
                if (node.hasRepresentation(mine) != held) ++wrongAnswers[t];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrongAnswers, std::vector<std::size_t>(threadCount, 0));
    const std::vector<std::string> asked = texts(node.representationQueries());
    ASSERT_EQ(asked.size(), threadCount * rounds);
    std::vector<std::size_t> perThread(threadCount, 0);
    for (const std::string& text : asked) {
        const std::size_t t = std::stoul(text.substr(1));
        ASSERT_LT(t, threadCount) << text;
        ++perThread[t];
    }
    EXPECT_EQ(perThread, std::vector<std::size_t>(threadCount, rounds));
    EXPECT_EQ(node.calls(Operation::hasRepresentation), static_cast<long>(threadCount * rounds));
}

TEST_F(EomObjectNodeTest, ObjectsQuestionedAlikeOnManyThreadsShareOneHistory)
{
    // Every thread makes the same histories at once on objects of its own:
    // they must meet in one record per history, not one per thread.
    constexpr std::size_t threadCount = 8;
    constexpr std::size_t objectsPerThread = 200;
    Arena arena;
    std::vector<EomObjectNode*> nodes;
    for (std::size_t i = 0; i < threadCount * objectsPerThread; ++i) {
        nodes.push_back(
            &arena.make<EomObjectNode>("n" + std::to_string(i), static_cast<std::int32_t>(i), unicode(partClassName)));
        nodes.back()->addRepresentation(unicode(computationalRepresentation));
    }
    const icu::UnicodeString asked[] = {unicode("a question first asked on many threads"),
                                        unicode(concentratedRepresentation), unicode(computationalRepresentation)};
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < threadCount; ++t) {
        threads.emplace_back([&nodes, &asked, t] {
            for (std::size_t i = t * objectsPerThread; i < (t + 1) * objectsPerThread; ++i) {
                for (const icu::UnicodeString& question : asked) nodes[i]->hasRepresentation(question);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::size_t apart = 0;
    for (const EomObjectNode* node : nodes) {
        if (!node->sharesQueriesWith(*nodes[0]) || !node->sharesProfileWith(*nodes[0])) ++apart;
    }
    EXPECT_EQ(apart, 0u);
    EXPECT_EQ(texts(nodes.back()->representationQueries()),
              (std::vector<std::string>{"a question first asked on many threads", concentratedRepresentation,
                                        computationalRepresentation}));
}

class TextSequenceTest : public test::ReferenceBalanceTest {};

TEST_F(TextSequenceTest, EqualSequencesAreOneRecordThatKnowsItsElements)
{
    const icu::UnicodeString* a = interned(unicode("a"));
    const icu::UnicodeString* b = interned(unicode("b"));
    const auto of = [](std::vector<const icu::UnicodeString*> elements) {
        const TextSequence* sequence = nullptr;
        for (const icu::UnicodeString* element : elements) sequence = TextSequence::appended(sequence, element);
        return sequence;
    };
    const TextSequence* ab = of({a, b});
    EXPECT_EQ(of({a, b}), ab);
    EXPECT_NE(of({b, a}), ab);
    EXPECT_NE(of({a, b, b}), ab);
    EXPECT_NE(of({a}), ab);
    EXPECT_NE(of({b}), of({a}));
    EXPECT_EQ(ab->withoutBack(), of({a}));
    EXPECT_EQ(of({a})->withoutBack(), nullptr);

    const TextSequence* abba = of({a, b, b, a});
    EXPECT_EQ(abba->size(), 4u);
    EXPECT_EQ(abba->front(), a);
    EXPECT_EQ(abba->back(), a);
    EXPECT_EQ(abba->withoutBack()->back(), b);
    EXPECT_EQ(abba->elements(), (std::vector<const icu::UnicodeString*>{a, b, b, a}));
    EXPECT_EQ(of({b})->elements(), std::vector<const icu::UnicodeString*>{b});
}

} // namespace
} // namespace bpu::app
