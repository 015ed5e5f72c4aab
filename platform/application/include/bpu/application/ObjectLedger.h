#pragma once
// The process-wide ledger of in-memory framework objects.
//
// Every ObjectBase is known to it for its whole life: through the arena that
// made it, or enrolled one by one. The ledger keeps the
// faults that cannot be seen later (an over-release, a second dispose, an
// object destroyed while still referenced or with a release whose pending
// object was never disposed) and, on request, adds what is wrong now (a live
// object with a non-zero count or an undisposed pending object).
//
//   EXPECT_TRUE(ledger().balanced()) << ledger().report();
//
// "Balanced" means: no recorded fault, every live object at count 0, every
// pending object handed out disposed exactly once.
#include "bpu/application/ProcessWide.h"
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace bpu::app {

class Arena;
class ObjectBase;

enum class ProblemKind {
    Leak,           // count above 0 now, or when the object was destroyed
    OverRelease,    // released more often than referenced
    MissingDispose, // a pending object handed out and not disposed
    DoubleDispose,  // a pending object disposed more often than handed out
};

struct Problem {
    ProblemKind kind;
    std::string object; // the object's name
    std::string type;   // the object's kind, e.g. "InstanceNode"
    long count = 0;     // the count when the problem was seen
    std::string text() const;
};

class ObjectLedger {
public:
    // Recorded faults, then the present state's problems.
    std::vector<Problem> problems() const;
    bool balanced() const { return problems().empty(); }
    bool has(ProblemKind kind) const;
    // One line per problem; empty when balanced.
    std::string report() const;

    std::size_t liveCount() const;

    // Forgets the recorded faults and frees the orphans nothing references
    // any more. Live objects stay; a referenced orphan stays too, left out of
    // later reports (its leak was reported when it was orphaned).
    void reset();

    // --- for ObjectBase and Arena -------------------------------------------
    // An object not made by an arena enrols for its whole life.
    void enrol(ObjectBase* object);
    void withdraw(ObjectBase* object);
    // An arena shows its objects for as long as it lives.
    void showArena(const Arena* arena);
    void hideArena(const Arena* arena);
    void record(Problem problem);
    // Keeps an object whose owner went away while it was still referenced, so
    // that late releases through stale handles stay defined.
    void adoptOrphan(std::unique_ptr<ObjectBase> object);
    // The same for objects an arena made in its blocks: `storage` keeps the
    // blocks until the last of these orphans is freed (by destruction alone).
    void adoptOrphans(const std::shared_ptr<void>& storage, const std::vector<ObjectBase*>& objects);

    ObjectLedger();
    ~ObjectLedger();
    ObjectLedger(const ObjectLedger&) = delete;
    ObjectLedger& operator=(const ObjectLedger&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace bpu::app
