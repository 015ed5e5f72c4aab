#include "DescriptionChecker.h"

#include "ApplicationObjects.h"
#include "QuotedText.h"
#include "dressup/Chains.h"
#include "dressup/ModelFileError.h"
#include "dressup/NestingLimit.h"

#include <algorithm>
#include <map>
#include <string>

namespace bpu::demo::detail {
namespace {

enum class Kind { Instance, OtherEntity, Object };

struct Defined {
    Kind kind;
    std::size_t index; // into instances or others; for an object, its instance
    JsonNode at;       // the name's value
};

// The names of one description: each defined once, and none that the model
// uses for its own objects.
class NameTable {
public:
    explicit NameTable(app::Model& model) : model_(model) {}

    void define(std::string name, Kind kind, std::size_t index, const JsonNode& at)
    {
        if (name.empty()) throw ModelFileError(at.path(), "a name must not be empty");
        // The application keeps names as terminated texts: a zero would cut
        // the name short there and make two names one.
        if (name.find('\0') != std::string::npos) {
            throw ModelFileError(at.path(), "a name must not contain U+0000");
        }
        if (applicationObject(model_, name) != nullptr) {
            throw ModelFileError(at.path(),
                                 "the name " + quoted(name) + " is taken by an object of the application itself");
        }
        const auto [found, inserted] = names_.emplace(std::move(name), Defined{kind, index, at});
        if (inserted) return;
        const std::string& taken = found->first;
        if (kind == Kind::Object) {
            throw ModelFileError(at.path(), "the object of this instance would be named " + quoted(taken) +
                                                ", which is defined already (at " + found->second.at.path() + ")");
        }
        if (found->second.kind == Kind::Object) {
            throw ModelFileError(at.path(), "the name " + quoted(taken) +
                                                " is the name of the object of the instance at " +
                                                found->second.at.path());
        }
        throw ModelFileError(at.path(), "the name " + quoted(taken) + " is defined twice (first at " +
                                            found->second.at.path() + ")");
    }

    // The definition of a reference that must name an instance, or an
    // instance or other entity when `entityWanted`.
    const Defined& resolve(const NameRef& ref, bool entityWanted) const
    {
        const auto found = names_.find(ref.name());
        const char* wanted = entityWanted ? "an instance or other entity" : "an instance";
        if (found == names_.end()) {
            throw ModelFileError(ref.path(), quoted(ref.name()) + " names nothing defined; expected " + wanted);
        }
        const Kind kind = found->second.kind;
        if (kind == Kind::Object || (kind == Kind::OtherEntity && !entityWanted)) {
            throw ModelFileError(ref.path(),
                                 quoted(ref.name()) + " is " +
                                     (kind == Kind::Object ? "the object of an instance" : "not an instance") +
                                     "; expected " + wanted);
        }
        return found->second;
    }

    // A reference that may name any object: a defined name, an instance's
    // object, or an object of the application itself.
    void resolveObject(const NameRef& ref) const
    {
        if (names_.count(ref.name()) != 0 || applicationObject(model_, ref.name()) != nullptr) return;
        throw ModelFileError(ref.path(),
                             quoted(ref.name()) +
                                 " names no object: neither one defined here (an instance, its object "
                                 "\"<instance>.object\", an other entity) nor one of the application's own");
    }

private:
    app::Model& model_;
    std::map<std::string, Defined, std::less<>> names_;
};

// Names are defined once; every reference names something of the right kind;
// the instance tree is a tree and the parent chains end, neither nested deeper
// than largestNesting.
class Checker {
public:
    Checker(const Description& description, app::Model& model) : d_(description), names_(model)
    {
        defineNames();
        refuseMappingNames();
    }

    void check()
    {
        checkTree();
        checkParents();
        for (const std::optional<NameRef>& element : d_.entityList) {
            if (element) names_.resolve(*element, true);
        }
        for (const MappingDescription& mapping : d_.mappings) {
            names_.resolve(mapping.owner, false);
            for (const std::optional<EntryDescription>& entry : mapping.entries) {
                if (!entry) continue;
                if (entry->key) names_.resolve(*entry->key, false);
                for (const std::optional<NameRef>& mapped : entry->mapped) {
                    if (mapped) names_.resolve(*mapped, false);
                }
            }
        }
        for (const NameRef& ranked : d_.ranked) names_.resolve(ranked, true);
        for (const CastDescription& cast : d_.casts) names_.resolveObject(cast.object);
        // An entity is in one group at most: equivalence is one relation.
        std::map<std::string_view, const NameRef*> grouped;
        for (const std::vector<NameRef>& group : d_.equivalentReferences) {
            for (const NameRef& ref : group) {
                names_.resolve(ref, true);
                const auto [found, inserted] = grouped.emplace(ref.name(), &ref);
                if (!inserted) {
                    throw ModelFileError(ref.path(), quoted(ref.name()) +
                                                         " is in a group of equivalent references already (" +
                                                         found->second->path() + ")");
                }
            }
        }
    }

    std::vector<std::size_t> takeListingParents() { return std::move(listedBy_); }

private:
    // The fewest links of a chain with more than largestNesting nodes between
    // its ends.
    static constexpr std::size_t tooManyLinks = largestNesting + 2;

    void defineNames()
    {
        for (std::size_t i = 0; i < d_.instances.size(); ++i) {
            names_.define(std::string(d_.instances[i].name), Kind::Instance, i, d_.instances[i].nameAt);
        }
        // Objects after all instances, so that a clash is reported at the
        // instance whose object would take a name in use.
        for (std::size_t i = 0; i < d_.instances.size(); ++i) {
            if (d_.instances[i].className) {
                names_.define(std::string(d_.instances[i].name) + ".object", Kind::Object, i, d_.instances[i].nameAt);
            }
        }
        for (std::size_t i = 0; i < d_.others.size(); ++i) {
            names_.define(std::string(d_.others[i].name), Kind::OtherEntity, i, d_.others[i].nameAt);
        }
    }

    // The builder names mappings "<owner>.mapping<n>" (n counting the
    // owner's mappings) and entries "<mapping>.entry<n>" (n the entry's
    // position), without looking the names up, so no name of the description
    // may be one of them. A name is split at its last ".mapping", the only
    // place after which such a name holds no other.
    void refuseMappingNames() const
    {
        std::map<std::string_view, std::vector<const MappingDescription*>> byOwner;
        for (const MappingDescription& mapping : d_.mappings) byOwner[mapping.owner.name()].push_back(&mapping);
        const auto number = [](std::string_view digits, std::size_t& value) {
            if (digits.empty() || digits.size() > 18 || digits[0] == '0') return false;
            value = 0;
            for (const char c : digits) {
                if (c < '0' || c > '9') return false;
                value = value * 10 + static_cast<std::size_t>(c - '0');
            }
            return true;
        };
        const auto check = [&](std::string_view name, const JsonNode& at) {
            static constexpr std::string_view mappingWord = ".mapping";
            static constexpr std::string_view entryWord = ".entry";
            const std::size_t split = name.rfind(mappingWord);
            if (split == std::string_view::npos) return;
            const auto owner = byOwner.find(name.substr(0, split));
            if (owner == byOwner.end()) return;
            std::string_view rest = name.substr(split + mappingWord.size());
            const std::size_t entryAt = rest.find(entryWord);
            std::size_t mapping = 0;
            std::size_t entry = 0;
            if (!number(rest.substr(0, entryAt), mapping) || mapping > owner->second.size()) return;
            if (entryAt != std::string_view::npos) {
                const std::vector<std::optional<EntryDescription>>& entries = owner->second[mapping - 1]->entries;
                if (!number(rest.substr(entryAt + entryWord.size()), entry) || entry > entries.size() ||
                    !entries[entry - 1]) {
                    return;
                }
            }
            throw ModelFileError(at.path(), "the name " + quoted(name) + " is the name of " +
                                                (entry == 0 ? "mapping " + std::to_string(mapping)
                                                            : "entry " + std::to_string(entry) + " of mapping " +
                                                                  std::to_string(mapping)) +
                                                " of " + quoted(owner->first) +
                                                " (mappings are named <owner>.mapping<n>, their entries "
                                                "<owner>.mapping<n>.entry<m>)");
        };
        for (const InstanceDescription& instance : d_.instances) check(instance.name, instance.nameAt);
        for (const OtherEntityDescription& other : d_.others) check(other.name, other.nameAt);
    }

    void checkTree()
    {
        listedBy_.assign(d_.instances.size(), noLink);
        listing_.assign(d_.instances.size(), nullptr);
        for (std::size_t p = 0; p < d_.instances.size(); ++p) {
            for (const NameRef& sub : d_.instances[p].subInstances) {
                const std::size_t child = names_.resolve(sub, false).index;
                if (listedBy_[child] != noLink) {
                    throw ModelFileError(sub.path(), quoted(sub.name()) + " is a sub-instance of " +
                                                         quoted(d_.instances[listedBy_[child]].name) + " already (" +
                                                         listing_[child]->path() +
                                                         "); an instance has one place in the tree");
                }
                listedBy_[child] = p;
                listing_[child] = &sub;
            }
        }
        // A cycle is reported from its first instance in file order.
        const Chains chains = walkChains(listedBy_);
        for (std::size_t i = 0; i < d_.instances.size(); ++i) {
            if (chains.onCycle[i]) {
                throw ModelFileError(listing_[i]->path(),
                                     "cycle in the instance tree: " + describe(cycleFrom(i, listedBy_), true));
            }
        }
        // Reported at the first instance just past the limit, where its
        // listing makes the tree too deep.
        for (std::size_t i = 0; i < d_.instances.size(); ++i) {
            if (chains.links[i] == tooManyLinks) {
                throw ModelFileError(listing_[i]->path(),
                                     "the instance tree is nested too deeply: " + std::to_string(tooManyLinks - 1) +
                                         " instances lie between the top-level instance " +
                                         quoted(nameOf(nodeAbove(i, tooManyLinks, listedBy_))) + " and " +
                                         quoted(nameOf(i)) + " (at most " + std::to_string(largestNesting) + " may)");
            }
        }
    }

    // Parents as the model will have them: a given parent, else the listing
    // instance, else the model's assembly (which ends every chain).
    void checkParents()
    {
        const std::size_t others = d_.instances.size();
        const std::size_t end = others + d_.others.size();
        std::vector<std::size_t> parentOf(end, noLink);
        const auto nodeOf = [&](const NameRef& ref) {
            const Defined& defined = names_.resolve(ref, true);
            return defined.kind == Kind::Instance ? defined.index : others + defined.index;
        };
        for (std::size_t i = 0; i < d_.instances.size(); ++i) {
            const InstanceDescription& instance = d_.instances[i];
            if (instance.parentGiven) parentOf[i] = instance.parent ? nodeOf(*instance.parent) : noLink;
            else parentOf[i] = listedBy_[i];
        }
        for (std::size_t i = 0; i < d_.others.size(); ++i) {
            const OtherEntityDescription& other = d_.others[i];
            if (other.parentGiven && other.parent) parentOf[others + i] = nodeOf(*other.parent);
        }
        const auto given = [&](std::size_t node) {
            return node < others ? d_.instances[node].parentGiven : d_.others[node - others].parentGiven;
        };
        const auto parentPath = [&](std::size_t node) {
            if (!given(node)) return listing_[node]->path(); // only instances have a parent without one given
            return (node < others ? d_.instances[node].parentAt : d_.others[node - others].parentAt).path();
        };

        const Chains chains = walkChains(parentOf);
        // Every cycle goes through a given parent, since the tree has none; it
        // is reported from the first such node in file order.
        for (std::size_t node = 0; node < end; ++node) {
            if (given(node) && chains.onCycle[node]) {
                throw ModelFileError(parentPath(node),
                                     "cycle in the parent chain: " + describe(cycleFrom(node, parentOf), false));
            }
        }
        for (std::size_t node = 0; node < end; ++node) {
            if (chains.links[node] == tooManyLinks) {
                throw ModelFileError(
                    parentPath(node),
                    "the parent chain is too long: " + std::to_string(tooManyLinks - 1) + " entities lie between " +
                        quoted(nameOf(node)) + " and " + quoted(nameOf(nodeAbove(node, tooManyLinks, parentOf))) +
                        ", the last entity of its chain (at most " + std::to_string(largestNesting) + " may)");
            }
        }
    }

    std::string_view nameOf(std::size_t node) const
    {
        return node < d_.instances.size() ? d_.instances[node].name : d_.others[node - d_.instances.size()].name;
    }

    // Names joined by " -> ", top down for the tree, bottom up for parents;
    // a long cycle shows its ends, and says how long it is, so that the
    // message stays short.
    std::string describe(std::vector<std::size_t> chain, bool topDown) const
    {
        static constexpr std::size_t shownAtEachEnd = 4;
        if (topDown) std::reverse(chain.begin(), chain.end());
        std::string text;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (chain.size() > 2 * shownAtEachEnd + 1 && i == shownAtEachEnd) {
                text += " -> ...";
                i = chain.size() - shownAtEachEnd - 1;
                continue;
            }
            text += (text.empty() ? "" : " -> ") + excerpt(nameOf(chain[i]));
        }
        if (chain.size() > 2 * shownAtEachEnd + 1) text += " (" + std::to_string(chain.size() - 1) + " in the cycle)";
        return text;
    }

    const Description& d_;
    NameTable names_;
    std::vector<std::size_t> listedBy_;
    std::vector<const NameRef*> listing_; // the sub-instance entry behind listedBy_
};

} // namespace

std::vector<std::size_t> checkDescription(const Description& description, app::Model& model)
{
    Checker checker(description, model);
    checker.check();
    return checker.takeListingParents();
}

} // namespace bpu::demo::detail
