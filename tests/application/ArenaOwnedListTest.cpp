// The arena's list of the objects it owns: every object at its position,
// whatever its size and alignment and however many blocks the objects span,
// visited newest first, each one's counted state dropped once, and at
// teardown an object still referenced handed on as an orphan.
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bpu::app {
namespace {

using VEK::VEKSmartPointer;
using zel::quill::appfw::IEntityInterface;

class ArenaOwnedListTest : public test::ReferenceBalanceTest {};

// An object of `Size` payload bytes and `Align` alignment that counts the
// times its counted state is dropped.
template <std::size_t Size, std::size_t Align>
class alignas(Align) Sized : public FrameworkObject<IEntityInterface> {
public:
    explicit Sized(std::string_view name) : FrameworkObject(name, "Sized") {}
    VEKSmartPointer<IEntityInterface> getParent() override { return {}; }
    VEK::PersistenceFW::CAEData::EntityReference getEntityReference() override { return {}; }
    void dropCountedState() override { ++drops; }

    int drops = 0;
    unsigned char payload[Size] = {};
};

// Counts its drops through the override of the class it derives from.
class InheritsDrop : public Sized<8, 8> {
public:
    using Sized::Sized;
};

// Holds no counted state: the base's empty drop, which the arena skips.
class Plain : public FrameworkObject<IEntityInterface> {
public:
    explicit Plain(std::string_view name) : FrameworkObject(name, "Plain") {}
    VEKSmartPointer<IEntityInterface> getParent() override { return {}; }
    VEK::PersistenceFW::CAEData::EntityReference getEntityReference() override { return {}; }
};

static_assert(Arena::holdsCountedState<Sized<8, 8>> && Arena::holdsCountedState<InheritsDrop>);
static_assert(!Arena::holdsCountedState<Plain> && !Arena::holdsCountedState<InstanceNode>);

// One kind of object to make, by name; `drops` is empty for a kind whose
// drops cannot be seen.
struct Kind {
    const char* what;
    std::function<ObjectBase&(Arena&, const std::string&)> make;
    std::function<int(const ObjectBase&)> drops;
};

template <std::size_t Size, std::size_t Align>
Kind kind(const char* what)
{
    using T = Sized<Size, Align>;
    return {what, [](Arena& arena, const std::string& name) -> ObjectBase& { return arena.make<T>(name); },
            [](const ObjectBase& object) { return dynamic_cast<const T&>(object).drops; }};
}

// A pattern of kinds repeated until `count` objects are made.
struct ListCase {
    const char* what;
    std::vector<Kind> pattern;
    std::size_t count;
};

TEST_F(ArenaOwnedListTest, EveryObjectIsFoundAtItsPositionVisitedNewestFirstAndDroppedOnce)
{
    const Kind small = kind<8, 8>("small");
    const Kind odd = kind<44, 8>("odd-sized");
    const Kind wide = kind<16, 64>("64-aligned");
    const Kind large = kind<100 * 1024, 16>("100 KiB");
    const Kind oversized = kind<600 * 1024, 8>("larger than a block");
    const Kind inherited{
        "inherited drop",
        [](Arena& arena, const std::string& name) -> ObjectBase& { return arena.make<InheritsDrop>(name); },
        [](const ObjectBase& object) { return dynamic_cast<const InheritsDrop&>(object).drops; }};
    const Kind plain{
        "plain", [](Arena& arena, const std::string& name) -> ObjectBase& { return arena.make<Plain>(name); }, {}};
    const ListCase cases[] = {
        {"one object", {small}, 1},
        {"small objects over several blocks", {small}, 40000},
        {"sizes and alignments mixed", {small, odd, wide, odd}, 30000},
        {"large objects, a few to a block", {large, small}, 40},
        {"oversized objects between small ones", {small, oversized, small, small}, 24},
        {"oversized objects only", {oversized}, 5},
        {"one object after a block full of them", {odd}, 4097},
        {"objects without counted state between the others", {plain, small, plain, inherited}, 3000},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto arena = std::make_unique<Arena>();
        std::vector<const ObjectBase*> made;
        std::vector<const Kind*> kinds;
        for (std::size_t i = 0; i < c.count; ++i) {
            const Kind& k = c.pattern[i % c.pattern.size()];
            made.push_back(&k.make(*arena, "o" + std::to_string(i)));
            kinds.push_back(&k);
        }
        ASSERT_EQ(arena->ownedCount(), made.size());
        EXPECT_EQ(arena->size(), made.size());
        std::size_t misplaced = 0;
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (arena->owned(i) != made[i]) ++misplaced;
        }
        EXPECT_EQ(misplaced, 0u);
        EXPECT_EQ(arena->owned(made.size() - 1)->nameView(), "o" + std::to_string(made.size() - 1));

        std::vector<const ObjectBase*> visited;
        arena->visit([&](const ObjectBase& object) { visited.push_back(&object); });
        EXPECT_EQ(visited, std::vector<const ObjectBase*>(made.rbegin(), made.rend()));

        arena->dropCountedState();
        std::size_t notOnce = 0;
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (kinds[i]->drops && kinds[i]->drops(*made[i]) != 1) ++notOnce;
        }
        EXPECT_EQ(notOnce, 0u);
    }
}

TEST_F(ArenaOwnedListTest, TeardownHandsOnTheObjectsStillReferencedWhereverTheyAre)
{
    // Referenced: the first object, one in a later block, an oversized one
    // and the newest. Each is reported as a leak and stays usable until its
    // last handle goes.
    auto arena = std::make_unique<Arena>();
    std::vector<ObjectBase*> made;
    for (int i = 0; i < 9000; ++i) {
        const std::string name = "o" + std::to_string(i);
        if (i == 5000) made.push_back(&arena->make<Sized<600 * 1024, 8>>(name));
        else made.push_back(&arena->make<Sized<40, 8>>(name));
    }
    std::vector<VEKSmartPointer<IEntityInterface>> held;
    const std::size_t kept[] = {0, 4321, 5000, 8999};
    for (const std::size_t i : kept) {
        held.push_back(counted<IEntityInterface>(dynamic_cast<IEntityInterface*>(made[i])));
    }
    arena.reset();
    std::set<std::string> leaked;
    for (const Problem& problem : ledger().problems()) {
        if (problem.kind == ProblemKind::Leak) leaked.insert(problem.object);
    }
    EXPECT_EQ(leaked, (std::set<std::string>{"o0", "o4321", "o5000", "o8999"}));
    // Still alive: each keeps its name and takes its last release normally.
    for (std::size_t k = 0; k < held.size(); ++k) {
        EXPECT_EQ(objectBehind(held[k].get())->name(), "o" + std::to_string(kept[k]));
    }
    held.clear();
    ledger().reset();
    EXPECT_TRUE(ledger().balanced()) << ledger().report();
}

// Raises in its constructor, after its base was made.
class Refusing : public Plain {
public:
    explicit Refusing(std::string_view name) : Plain(name) { throw std::runtime_error("refused"); }
};

// Hands its base a copy of the name instead of the arena's.
class CopiesItsName : public Plain {
public:
    explicit CopiesItsName(std::string_view name) : Plain(std::string(name) + "") {}
};

// An object whose making fails leaves its place vacant: the objects around it
// keep their positions, visits and teardown pass over the place, and a model
// that indexes its objects late finds the others.
TEST_F(ArenaOwnedListTest, AnObjectThatFailsToBeMadeLeavesItsPlaceVacant)
{
    Model& model = adopt(std::make_unique<Model>(ModelNames::distinctByMaker));
    Arena& arena = model.arena();
    const std::size_t before = arena.ownedCount();
    ObjectBase& first = model.make<Plain>("first");
    EXPECT_THROW(model.make<Refusing>("refusing"), std::runtime_error);
    EXPECT_THROW(model.make<CopiesItsName>("copying"), std::logic_error);
    ObjectBase& last = model.make<Plain>("last");

    ASSERT_EQ(arena.ownedCount(), before + 4);
    EXPECT_EQ(arena.owned(before), &first);
    EXPECT_EQ(arena.owned(before + 1), nullptr);
    EXPECT_EQ(arena.owned(before + 2), nullptr);
    EXPECT_EQ(arena.owned(before + 3), &last);
    std::vector<const ObjectBase*> visited;
    arena.visit([&](const ObjectBase& object) { visited.push_back(&object); });
    ASSERT_GE(visited.size(), 2u);
    EXPECT_EQ(visited[0], &last);
    EXPECT_EQ(visited[1], &first);
    EXPECT_EQ(visited.size(), before + 2);

    EXPECT_EQ(model.find("first"), &first);
    EXPECT_EQ(model.find("last"), &last);
    EXPECT_EQ(model.find("refusing"), nullptr);
    EXPECT_EQ(model.find("copying"), nullptr);
}

} // namespace
} // namespace bpu::app
