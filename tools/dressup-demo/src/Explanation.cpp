/*
 * Turns a recorded journal of calls and casts into sentences that say why an entity was accepted
 * or turned down. explainEach cuts the journal at its nextEntity calls and has a Segment read one
 * stretch at a time; explain gathers the results. Casts are judged by their recorded status, but
 * the answers to conditions are inferred from which call comes next, so the reading depends on the
 * order in which the library asks. Names, keys and entries are read from the objects the journal
 * points to, which must still exist with the same contents.
 */
#include "dressup/Explanation.h"

#include "bpu/application/EomObjectNode.h"
#include "bpu/application/FrameworkObject.h"
#include "bpu/application/InstanceNode.h"
#include "bpu/application/ModelMapping.h"
#include "bpu/application/ReferenceRecord.h"
#include "appfw/IEntityInterface.h"
#include "eom/IEOMAssemblyInterface.h"
#include "eom/IEOMInstanceInterface.h"
#include "eom/IEOMPartInterface.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

namespace bpu::demo {
namespace {

using app::JournalEntry;
using app::ObjectBase;
using app::Operation;

// toUTF8String appends to `out` and returns a reference to it; returning by value copies the text
// before the local is gone.
std::string utf8(const icu::UnicodeString& text)
{
    std::string out;
    return text.toUTF8String(out);
}

std::string nameOf(const ObjectBase* object) { return object ? object->name() : std::string("(nothing)"); }

const ObjectBase* behind(const VEK::VEKFrameworkObject* object) { return app::objectBehind(object); }

// `n` counts from 0, so a caller passes the number of conditions asked less one: after two
// questions, ordinal(1) gives "second".
const char* ordinal(std::size_t n)
{
    static const char* const names[] = {"first", "second", "third"};
    return n < 3 ? names[n] : "next";
}

// The calls of one delivered entity: [begin, end) of the journal.
class Segment {
public:
    Segment(const std::vector<JournalEntry>& calls, std::size_t begin, std::size_t end, bool cutShort)
        : calls_(calls), begin_(begin), end_(end), cutShort_(cutShort)
    {
    }

    // Goes through the decisions in the order they were taken and stops at the first that settles
    // the matter: instance cast, sub-instances, leaf rules, part search, mappings. calls_[begin_]
    // must exist and be the instance cast; the constructor does not check this, explainEach does.
    EntityExplanation explainEntity() const
    {
        EntityExplanation explained;
        const JournalEntry& cast = calls_[begin_];
        explained.entity = nameOf(cast.object);
        if (cast.status != 0) {
            explained.why = "skipped: not an object-model instance (the cast to VEK.EOM.IEOMInstance answered " +
                            std::to_string(cast.status) + ")";
            return explained;
        }
        const auto* instance = dynamic_cast<const app::InstanceNode*>(cast.object);
        std::size_t at = begin_ + 1;
        if (!find(at, [&](const JournalEntry& e) { return e.is(Operation::getSubInstances, cast.object); })) {
            explained.why = raisedOr("not examined");
            return explained;
        }
        // The mappings are taken to be fetched once the entity has passed, so a getModelMappings
        // call in the stretch stands for "qualifies". Its index also ends the part search below,
        // and end_ means there was none.
        const std::size_t mappingsAt = findFrom(
            begin_, [](const JournalEntry& e) { return !e.isQuery && e.operation == Operation::getModelMappings; });
        explained.qualifies = mappingsAt != end_;
        // The instance under which the part is looked for: the entity itself, or for a leaf the
        // one explainLeaf finds further up.
        const ObjectBase* searchRoot = cast.object;
        std::string through;
        // getObject on the same instance directly after getSubInstances is read as the sign of a
        // leaf. With sub-instances present, the walk would turn to those instead.
        const bool leaf = at + 1 < end_ && calls_[at + 1].is(Operation::getObject, cast.object);
        if (leaf) {
            std::string ended;
            searchRoot = explainLeaf(*instance, at + 1, ended);
            if (!searchRoot) {
                explained.why = ended;
                return explained;
            }
            through = " through " + searchRoot->name() + ", the entity below the root assembly above it";
        }
        if (explained.qualifies) {
            explained.why = "qualifies" + through + ": " + partFound(searchRoot, mappingsAt);
            explainMappings(mappingsAt, explained.mappings);
        } else {
            explained.why = "does not qualify: " + subtreeEnd(searchRoot);
        }
        return explained;
    }

private:
    // Moves `at` to the first matching call, or to end_ if there is none, so the caller can go on
    // from the match.
    template <class Match>
    bool find(std::size_t& at, Match match) const
    {
        for (; at < end_; ++at) {
            if (match(calls_[at])) return true;
        }
        return false;
    }
    // As find, but on a copy of the index; a result of end_ means no match.
    template <class Match>
    std::size_t findFrom(std::size_t at, Match match) const
    {
        find(at, match);
        return at;
    }
    // In a stretch that was cut short, a missing call may be due to the exception and proves
    // nothing about a condition, so the usual reason gives way to this one.
    std::string raisedOr(const std::string& otherwise) const
    {
        return cutShort_ ? "the call raised before it was decided" : otherwise;
    }

    // A leaf: its object must be an assembly, it an entity, and some entity
    // at or above it must have a root assembly as parent. Returns the entity
    // found, or null with `ended` saying why there is none.
    const ObjectBase* explainLeaf(const app::InstanceNode& instance, std::size_t at, std::string& ended) const
    {
        // A null result covers both a missing object and one of another type, as dynamic_cast
        // passes null through.
        const auto* object = dynamic_cast<const app::EomObjectNode*>(behind(instance.object()));
        if (!object) {
            ended = "does not qualify: a leaf without an object";
            return nullptr;
        }
        const std::string className = utf8(object->className());
        if (className != "Assembly::Assembly") {
            ended = "does not qualify: a leaf whose object is not an assembly (class \"" + className + "\")";
            return nullptr;
        }
        // Starting at getObject keeps the IEOMInstance cast at begin_, which is a query on this
        // same instance, from being taken for the IEntity cast.
        std::size_t cast = at;
        if (!find(cast, [&](const JournalEntry& e) { return e.isQuery && e.object == &instance; })) {
            ended = raisedOr("does not qualify: a leaf assembly that is no entity");
            return nullptr;
        }
        if (calls_[cast].status != 0) {
            ended =
                "does not qualify: a leaf assembly that is no entity (the cast to zel.quill.appfw.IEntity answered " +
                std::to_string(calls_[cast].status) + ")";
            return nullptr;
        }
        // getParent(E), cast of the parent to IEOMAssembly, isRootAssembly on
        // it; a false answer goes on with getParent of that parent.
        const ObjectBase* asked = nullptr;
        // `asked` is the instance whose parent was last requested; it becomes `found` when that
        // parent proves to be a root. For Bolt below Frame below Car: getParent(Bolt),
        // isRootAssembly(Frame), then getParent(Frame) shows that Frame is no root;
        // isRootAssembly(Car) with no getParent(Car) after it makes Frame the result.
        const ObjectBase* found = nullptr;
        std::string chain = instance.name();
        for (std::size_t i = cast + 1; i < end_; ++i) {
            const JournalEntry& e = calls_[i];
            if (!e.isQuery && e.operation == Operation::getParent) {
                asked = e.object;
                continue;
            }
            if (e.isQuery && e.interface == VEK::EOM::IEOMAssemblyInterface::defaultInterfaceId()) {
                chain += " > " + e.object->name();
                continue;
            }
            if (!e.isQuery && e.operation == Operation::isRootAssembly) {
                const bool goesOn = i + 1 < end_ && calls_[i + 1].is(Operation::getParent, e.object);
                if (!goesOn) found = asked;
                continue;
            }
            // The first call of another kind ends the climb, so later parent questions about other
            // instances cannot change the result.
            break;
        }
        if (!found) {
            ended = raisedOr("does not qualify: no root assembly above it (parents: " + chain + ")");
            return nullptr;
        }
        // The entity found must itself be an object-model instance. A recorded failure of that
        // cast rejects it; if no such cast is in the stretch, the entity stands.
        std::size_t foundCast = cast + 1;
        if (find(foundCast,
                 [&](const JournalEntry& e) {
                     return e.isQuery && e.object == found &&
                            e.interface == VEK::EOM::IEOMInstanceInterface::defaultInterfaceId();
                 }) &&
            calls_[foundCast].status != 0) {
            ended = "does not qualify: " + found->name() + ", the entity below the root assembly above it, is no " +
                    "object-model instance";
            return nullptr;
        }
        return found;
    }

    // The part whose representation decided, with the path down to it.
    std::string partFound(const ObjectBase* root, std::size_t before) const
    {
        // Part tests are counted per run of calls on one part, and the last run before the
        // mappings is the one that decided. If part A is tested twice and then part B once, the
        // result is B with a count of 1, which means the first representation asked for was there;
        // a count of 2 means it took the second.
        const ObjectBase* part = nullptr;
        std::size_t tests = 0;
        for (std::size_t i = begin_; i < before; ++i) {
            const JournalEntry& e = calls_[i];
            if (e.isQuery || e.operation != Operation::hasRepresentation) continue;
            // The comma keeps both assignments under the `if`: a new part must also start a new
            // count.
            if (e.object != part) part = e.object, tests = 0;
            ++tests;
        }
        if (!part) return "(no part test seen)";
        return pathTo(root, part) + ", a part with " +
               (tests == 1 ? "Part::ConcentratedPartRep" : "CompPart::ComputationalPartRep");
    }

    // Looks for a failed IEOMPart cast first, because that names the exact cause; the general
    // answers of raisedOr come after it.
    std::string subtreeEnd(const ObjectBase* root) const
    {
        for (std::size_t i = begin_; i < end_; ++i) {
            const JournalEntry& e = calls_[i];
            if (e.isQuery && e.interface == VEK::EOM::IEOMPartInterface::defaultInterfaceId() && e.status != 0) {
                return "the part object " + e.object->name() + " is an entity but lacks VEK.EOM.IEOMPart (answered " +
                       std::to_string(e.status) + "), so the strict cast raised";
            }
        }
        return raisedOr("no part with a dress-up representation below " + root->name());
    }

    // "Chassis > Frame > Subframe > Bolt": from `root` down the sub-instances
    // the walk was given to the instance whose object is `part`.
    static std::string pathTo(const ObjectBase* root, const ObjectBase* part)
    {
        std::vector<std::string> path;
        // Depth-first search that calls itself, hence the std::function. If several instances
        // share the part, the first in sub-instance order gives the path.
        const std::function<bool(const ObjectBase*)> down = [&](const ObjectBase* at) {
            const auto* node = dynamic_cast<const app::InstanceNode*>(at);
            if (!node) return false;
            path.push_back(node->name());
            // The root's own object does not count as a hit, so a path has at least one step below
            // the root.
            if (behind(node->object()) == part && at != root) return true;
            for (VEK::EOM::IEOMInstanceInterface* sub : node->subInstances()) {
                if (down(behind(sub))) return true;
            }
            // Nothing below this instance matched; removing it leaves `path` as the exact chain
            // from the root when a hit comes.
            path.pop_back();
            return false;
        };
        if (!down(root)) return part->name();
        std::string text;
        for (const std::string& name : path) text += (text.empty() ? "" : " > ") + name;
        return text;
    }

    // The library takes the mappings one after another, and each mapping's
    // entries one after another: the calls of mapping k lie before the first
    // condition of mapping k + 1, those of an entry before the next entry's
    // first condition. Each is searched only there, so the journal is read
    // a bounded number of times whatever the number of mappings and entries
    // (a search from the mapping's start per entry took 9.2 s for 80000
    // entries).
    void explainMappings(std::size_t from, std::vector<std::string>& lines) const
    {
        std::size_t number = 0;
        std::size_t at = nextMappingFrom(from);
        while (at != end_) {
            // The search starts at at + 1, since at `at` it would find the same mapping again and
            // the loop would not end.
            const std::size_t next = nextMappingFrom(at + 1);
            explainMapping(++number, calls_[at].object, at, next, lines);
            at = next;
        }
        if (number == 0) lines.emplace_back(cutShort_ ? "the call raised before its mappings were read" : "no mapping");
    }

    std::size_t nextMappingFrom(std::size_t at) const
    {
        return findFrom(
            at, [](const JournalEntry& e) { return !e.isQuery && e.operation == Operation::firstMappingCondition; });
    }

    // The calls of mapping `object` lie in [at, until).
    void explainMapping(std::size_t number, const ObjectBase* object, std::size_t at, std::size_t until,
                        std::vector<std::string>& lines) const
    {
        const std::string title = "mapping " + std::to_string(number) + " (" + object->name() + "): ";
        static const Operation conditions[] = {Operation::firstMappingCondition, Operation::secondMappingCondition,
                                               Operation::thirdMappingCondition};
        std::size_t asked = 0;
        // `until` stands for "no getMappingEntries call seen", which means that a condition
        // stopped the mapping.
        std::size_t entriesAt = until;
        // The call at `at` is this mapping's own first condition, so `asked` is at least 1 after
        // the first round and asked - 1 below cannot wrap. If the first and second conditions were
        // asked and nothing followed, `asked` is 2 and the second is named.
        for (std::size_t i = at; i < until; ++i) {
            const JournalEntry& e = calls_[i];
            if (e.isQuery || e.object != object) continue;
            if (asked < 3 && e.operation == conditions[asked]) ++asked;
            else if (e.operation == Operation::getMappingEntries) {
                entriesAt = i;
                break;
            } else if (e.operation == Operation::firstMappingCondition) break;
        }
        if (entriesAt == until) {
            lines.push_back(title + (cutShort_ && asked == 0 ? "the call raised"
                                                             : std::string("skipped: the ") + ordinal(asked - 1) +
                                                                   " mapping condition is false"));
            return;
        }
        lines.push_back(title + "accepted");
        // A cast to a reference: an object of another type throws std::bad_cast here instead of
        // giving null.
        const auto& mapping = dynamic_cast<const app::ModelMapping&>(*object);
        std::size_t entryNumber = 0;
        std::size_t cursor = entriesAt;
        // The entries come from the mapping object and the journal tells what became of them.
        // Empty elements use up a number too, so the numbers match positions in the list: with the
        // second of three empty, the last is still entry 3.
        for (VEK::EOM::IEOMModelMappingEntryInterface* element : mapping.entries()) {
            const std::string entryTitle = "  entry " + std::to_string(++entryNumber) + ": ";
            if (!element) {
                lines.push_back(entryTitle + "skipped: an empty element");
                continue;
            }
            lines.push_back(entryTitle + explainEntry(*behind(element), cursor, until));
        }
    }

    // The entry's calls start at its first condition, at or after `cursor`,
    // and end before the next entry's first condition (or `until`); `cursor`
    // moves to that end. An entry never asked leaves the cursor at `until`:
    // the ones after it were not asked either.
    std::string explainEntry(const ObjectBase& entryObject, std::size_t& cursor, std::size_t until) const
    {
        const auto& entry = dynamic_cast<const app::MappingEntry&>(entryObject);
        std::size_t at = cursor;
        while (at < until && !calls_[at].is(Operation::firstEntryCondition, &entryObject)) ++at;
        if (at == until) {
            cursor = until;
            return raisedOr("not reached");
        }
        std::size_t end = at + 1;
        while (end < until && (calls_[end].isQuery || calls_[end].operation != Operation::firstEntryCondition)) ++end;
        cursor = end;
        // As find, but stops at the end of this entry's calls, so that a cast of the same instance
        // for a later entry is not credited to this one.
        const auto within = [&](std::size_t& from, auto match) {
            for (; from < end; ++from) {
                if (match(calls_[from])) return true;
            }
            return false;
        };
        // Fetching the key with no other question to the entry in between is taken as proof that
        // the first condition held.
        std::size_t keyAt = at;
        if (!within(keyAt, [&](const JournalEntry& e) { return e.is(Operation::getKeyInstance, &entryObject); }) ||
            !nothingElseOn(&entryObject, at + 1, keyAt)) {
            return raisedOr("skipped: the first entry condition is false");
        }
        const ObjectBase* key = behind(entry.key());
        if (!key) return "skipped: no key instance";
        std::size_t keyCast = keyAt;
        if (!within(keyCast, [&](const JournalEntry& e) { return e.isQuery && e.object == key; })) {
            return raisedOr("key " + key->name() + ": not decided");
        }
        if (calls_[keyCast].status != 0) return "skipped: the key instance " + key->name() + " is not an entity";
        // Searching from the key's cast onwards, with the second condition as the one question
        // allowed on the way, shows in the same manner that this condition held.
        std::size_t mappedAt = keyCast;
        if (!within(mappedAt,
                    [&](const JournalEntry& e) { return e.is(Operation::getMappedInstances, &entryObject); }) ||
            !nothingElseOn(&entryObject, keyCast + 1, mappedAt, Operation::secondEntryCondition)) {
            return raisedOr("skipped: the second entry condition is false (key " + key->name() + ")");
        }
        std::string text = "accepted, key " + key->name() + ":";
        if (entry.mapped().empty()) text += " nothing mapped";
        // Starts at getMappedInstances, past the key's cast, so a key that is also mapped needs a
        // cast of its own.
        std::size_t next = mappedAt;
        for (std::size_t i = 0; i < entry.mapped().size(); ++i) {
            text += i == 0 ? " " : ", ";
            const ObjectBase* mapped = behind(entry.mapped()[i]);
            if (!mapped) {
                text += "an empty element skipped";
                continue;
            }
            // Searches with a copy: an instance without a cast leaves `next` where it was for
            // those after it.
            std::size_t cast = next;
            if (!within(cast, [&](const JournalEntry& e) { return e.isQuery && e.object == mapped; })) {
                text += mapped->name() + " not reached";
                continue;
            }
            // Moves past the cast just used. If one instance is mapped twice and its first cast is
            // at 20, the second search starts at 21 and finds the second cast.
            next = cast + 1;
            text += mapped->name() + (calls_[cast].status == 0 ? " added" : " skipped (not an entity)");
        }
        return text;
    }

    // Whether, between `from` and `to`, the entry was asked nothing but
    // `allowed` (the library asks each entry's questions in a fixed order).
    bool nothingElseOn(const ObjectBase* entry, std::size_t from, std::size_t to,
                       Operation allowed = Operation::firstEntryCondition) const
    {
        // Casts and calls on other objects are passed over; they are no questions to this entry.
        for (std::size_t i = from; i < to; ++i) {
            const JournalEntry& e = calls_[i];
            if (!e.isQuery && e.object == entry && e.operation != allowed) return false;
        }
        return true;
    }

    // Held by reference, so the journal must outlive the Segment and must not change while it is
    // read.
    const std::vector<JournalEntry>& calls_;
    std::size_t begin_;
    std::size_t end_;
    // Set for the journal's last stretch, which has no nextEntity after it.
    bool cutShort_;
};

} // namespace

// Calls `take` in order of delivery. Its argument is a temporary, so a receiver that wants to keep
// it must copy it.
void explainEach(const std::vector<app::JournalEntry>& calls, const std::function<void(const EntityExplanation&)>& take)
{
    const auto isDelivery = [&calls](std::size_t i) {
        return !calls[i].isQuery && calls[i].operation == Operation::nextEntity;
    };
    // Calls before the first nextEntity belong to no entity and are passed over.
    std::size_t delivered = 0; // a nextEntity call
    while (delivered < calls.size() && !isDelivery(delivered)) ++delivered;
    while (delivered < calls.size()) {
        // With nextEntity at 2, 9 and 10 in a journal of 11 calls, [3, 9) is explained if it
        // starts with the instance cast, the empty [10, 10) is reported as an empty element, and
        // [11, 11) is the end of the iteration and gives nothing.
        const std::size_t begin = delivered + 1;
        std::size_t end = begin;
        while (end < calls.size() && !isDelivery(end)) ++end;
        const bool last = end == calls.size();
        // The instance cast of the delivered entity comes first; without it
        // the iterator delivered an empty element, or (the last call) ended.
        const bool cast = begin < end && calls[begin].isQuery &&
                          calls[begin].interface == VEK::EOM::IEOMInstanceInterface::defaultInterfaceId();
        if (cast) {
            // Only the last entity delivered has no nextEntity after it: the
            // call raised while that entity was examined.
            take(Segment(calls, begin, end, last).explainEntity());
        } else if (!last) {
            take({"", false, "skipped: an empty element", {}});
        }
        // The next nextEntity call, or the journal's size, which ends the loop.
        delivered = end;
    }
}

std::vector<EntityExplanation> explain(const std::vector<app::JournalEntry>& calls)
{
    std::vector<EntityExplanation> explained;
    explainEach(calls, [&explained](const EntityExplanation& entity) { explained.push_back(entity); });
    return explained;
}

} // namespace bpu::demo
