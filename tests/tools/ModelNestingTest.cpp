// The deepest nesting a description may have: at the limit the model is read
// and the library walks it; one level past it the reader refuses it, naming
// where the chain became too long.
#include "HostTesting.h"
#include "LabelTestName.h"
#include "dressup/ModelReader.h"
#include "dressup/NestingLimit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bpu::test {
namespace {

using demo::largestNesting;

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

std::string numbered(const char* stem, std::size_t i) { return stem + std::to_string(i); }

// A top-level assembly T above `between` nested assemblies A1..An, the last
// of which holds the concentrated part P: the tree of `--depth n`. With
// `othersAbove`, T's given parent is the last of other entities O1..Om, each
// the parent of the next, so that the parent chains of T's tree are m longer.
// Indexes: T 0, Ak k, P n + 1.
std::string nestedTree(std::size_t between, std::size_t othersAbove = 0)
{
    const auto level = [](std::size_t k) { return k == 0 ? std::string("T") : numbered("A", k); };
    std::string text = R"({"instances": [)";
    for (std::size_t k = 0; k <= between; ++k) {
        text += R"({"name": )" + quoted(level(k)) + R"(, "class": "Assembly::Assembly", "subInstances": [)" +
                quoted(k == between ? std::string("P") : level(k + 1)) + "]";
        if (k == 0 && othersAbove > 0) text += R"(, "parent": )" + quoted(numbered("O", othersAbove));
        text += "}, ";
    }
    text += R"({"name": "P", "class": "Part::Part", "representations": ["Part::ConcentratedPartRep"]}])";
    if (othersAbove > 0) {
        text += R"(, "otherEntities": [)";
        for (std::size_t j = 1; j <= othersAbove; ++j) {
            text += std::string(j == 1 ? "" : ", ") + R"({"name": )" + quoted(numbered("O", j));
            if (j > 1) text += R"(, "parent": )" + quoted(numbered("O", j - 1));
            text += "}";
        }
        text += "]";
    }
    return text + "}";
}

// T holds the part P. L, an assembly without sub-instances and the only
// listed entity, reaches T through `between` instances C1..Cn, each the given
// parent of the one before: the library climbs the whole chain to T and finds
// the dress-up content below it. Indexes: T 0, P 1, Ck k + 1, L n + 2.
std::string parentChain(std::size_t between)
{
    std::string text = R"({"instances": [
        {"name": "T", "class": "Assembly::Assembly", "subInstances": ["P"]},
        {"name": "P", "class": "Part::Part", "representations": ["Part::ConcentratedPartRep"]}, )";
    for (std::size_t k = 1; k <= between; ++k) {
        text += R"({"name": )" + quoted(numbered("C", k)) + R"(, "class": null, "parent": )" +
                quoted(k == 1 ? std::string("T") : numbered("C", k - 1)) + "}, ";
    }
    text += R"({"name": "L", "class": "Assembly::Assembly", "parent": )" +
            quoted(between == 0 ? std::string("T") : numbered("C", between)) + "}]";
    return text + R"(, "entityList": ["L"]})";
}

std::string pointerTo(std::size_t instance, const char* member)
{
    return "/instances/" + std::to_string(instance) + "/" + member;
}

std::string treeTooDeep(const std::string& top, const std::string& deep)
{
    return "the instance tree is nested too deeply: " + std::to_string(largestNesting + 1) +
           " instances lie between the top-level instance " + quoted(top) + " and " + quoted(deep) + " (at most " +
           std::to_string(largestNesting) + " may)";
}

std::string chainTooLong(const std::string& entity, const std::string& last)
{
    return "the parent chain is too long: " + std::to_string(largestNesting + 1) + " entities lie between " +
           quoted(entity) + " and " + quoted(last) + ", the last entity of its chain (at most " +
           std::to_string(largestNesting) + " may)";
}

struct Nesting {
    std::string label;
    std::string text;
    // Accepted: the instances the library finds; refused: where and why.
    std::vector<std::string> dressUpInstances;
    std::string where = "";
    std::string problem = "";
};

std::vector<Nesting> nestingCases()
{
    const std::size_t limit = largestNesting;
    return {
        {"tree at the limit", nestedTree(limit), {"T"}},
        {"tree past the limit",
         nestedTree(limit + 1),
         {},
         pointerTo(limit + 1, "subInstances/0"),
         treeTooDeep("T", "P")},
        {"parent chain at the limit", parentChain(limit), {"L"}},
        {"parent chain past the limit",
         parentChain(limit + 1),
         {},
         pointerTo(limit + 3, "parent"),
         chainTooLong("L", "T")},
        // The tree alone is well within the limit; the chains through it and
        // the other entities above T are not. The first entity past the limit
        // has its listing instance as parent, so the listing is named.
        {"tree within the limit below a chain that adds up to it", nestedTree(limit / 2, limit / 2), {"T"}},
        {"tree within the limit below a chain that adds up past it",
         nestedTree(limit / 2 + 100, limit / 2),
         {},
         pointerTo(limit / 2 + 1, "subInstances/0"),
         chainTooLong(numbered("A", limit / 2 + 2), "O1")},
    };
}

void PrintTo(const Nesting& c, std::ostream* out) { *out << c.label; }

class ModelNestingTest : public HostTest, public ::testing::WithParamInterface<Nesting> {};

TEST_P(ModelNestingTest, IsReadUpToTheLimitAndRefusedPastIt)
{
    const Nesting& c = GetParam();
    if (c.problem.empty()) {
        const HostOutcome outcome = runDescription(c.text);
        EXPECT_EQ(outcome.dressUpInstances, c.dressUpInstances);
        EXPECT_EQ(outcome.failureOn, "");
        return;
    }
    try {
        demo::readModel(c.text);
        FAIL() << "read without complaint";
    } catch (const demo::ModelFileError& error) {
        EXPECT_EQ(error.where(), c.where);
        EXPECT_EQ(error.what(), c.where + ": " + c.problem);
    }
}

INSTANTIATE_TEST_SUITE_P(Descriptions, ModelNestingTest, ::testing::ValuesIn(nestingCases()), LabelTestName());

} // namespace
} // namespace bpu::test
