// showDressUpVisibilityControlMarker against an independent oracle, on seeded
// random models.
//
// Each model is drawn as a plain description (nodes, their classes,
// representations and answers, the entity list, mappings with their
// conditions and entries, the adapter manager's order, the domain's answer).
// The description is built into an in-memory model; the events the library
// raises are compared with those that expect() computes from the description
// alone, following the behaviour the library promises: which listed entities
// qualify (the walk down through assemblies, and up from a leaf assembly to
// its top-level entity), which mapping entries count, how equivalent keys
// share one list, the key order, and the domain id of each event.
//
// A few hundred models run by default. A long run:
//   BPU_PROPERTY_SEED=7 BPU_PROPERTY_COUNT=100000 build/dev/tests/property/property_test
// A failure names the seed and the model's number, and prints the description.
#include "bpu/component/BasePluginComponent.h"
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace bpu::test {
namespace {

// --- the description --------------------------------------------------------

constexpr const char* assemblyClass = "Assembly::Assembly";
constexpr const char* partClass = "Part::Part";
constexpr const char* concentrated = "Part::ConcentratedPartRep";
constexpr const char* computational = "CompPart::ComputationalPartRep";

// Nodes refer to one another by their index in ModelDesc::nodes. The list only grows while a model
// is drawn, so an index stays valid. The flags are independent of one another: a node may, for
// instance, be a root yet not answer as an assembly.
struct NodeDesc {
    std::string name;
    std::optional<std::string> className; // nullopt: the instance has no object
    std::vector<std::string> representations;
    int parent = -1; // -1: top-level (its parent is the model's assembly) or detached
    std::vector<int> children;
    bool detached = false; // in no tree (a mapping key or a mapped instance only)
    bool cutAtTop = false; // top-level, but its parent link is cut: the chain ends here
    bool instance = true;  // answers VEK.EOM.IEOMInstance
    bool entity = true;    // answers zel.quill.appfw.IEntity
    bool assembly = true;  // answers VEK.EOM.IEOMAssembly (asked of it as a parent)
    bool root = false;     // its isRootAssembly
    bool objectIsEntity = true;
    // Stays 0 until build() copies the made node's id here. Both the key order and the rank table
    // go by this id, not by the node's index.
    std::int32_t id = 0; // given by the builder
};

// Both conditions and a key that answers as an entity are needed before the entry adds anything,
// its key included.
struct EntryDesc {
    bool first = true;
    bool second = true;
    int key = -1;            // node index; -1: no key instance
    std::vector<int> mapped; // node indices; -1: an empty element
};

// One instance may own several mappings. A mapping with any of its three conditions false
// contributes none of its entries.
struct MappingDesc {
    int owner = 0;
    bool first = true;
    bool second = true;
    bool third = true;
    std::vector<EntryDesc> entries;
};

// With None no key is less than another, so all keys are equivalent and the first one found stands
// for them all.
enum class Order { Ascending, Descending, Ranked, None };

// An entry of the entity list: a node, or an entity that is no instance.
struct Listed {
    int node = -1; // -1: a plain entity named `entity`
    std::string entity;
};

struct ModelDesc {
    std::vector<NodeDesc> nodes;
    std::vector<Listed> listed;
    std::vector<MappingDesc> mappings;
    bool modelAssemblyIsRoot = true;
    Order order = Order::Ascending;
    // Empty until build() has ranks() fill it, because its size depends on the ids. It is filled
    // for Ranked only.
    std::vector<int> rank; // Ranked: by node id; equal ranks are equivalent keys
    bool domainOk = true;
    // Must hold a value whenever domainOk is true, since build() dereferences it in that case. It
    // may be empty only for a failed lookup.
    std::optional<long long> domainWrites; // the id, or what a failed lookup writes
    bool show = true;
};

// --- the oracle -------------------------------------------------------------

struct Expected {
    int value;
    std::vector<std::string> names;
    long long domainId;
    friend bool operator==(const Expected& a, const Expected& b)
    {
        return a.value == b.value && a.names == b.names && a.domainId == b.domainId;
    }
};

// Keeps a reference to the description, which must outlive it. Ask for events only after build():
// before that the ids are all 0 and the rank table is empty, so the key order would be
// meaningless.
class Oracle {
public:
    explicit Oracle(const ModelDesc& m) : m_(m) {}

    std::vector<Expected> events() const
    {
        // Hiding gives exactly one event with value 0 and no names, whatever the entity list and
        // the mappings hold.
        if (!m_.show) return {{0, {}, domainId()}};
        // The working map: keys in ascending order, each with its list.
        struct Key {
            int node;
            std::vector<std::string> list;
        };
        std::vector<Key> map;
        // Finds the first key not less than the new one. If the new key is not less than that one
        // either, the two are equivalent and the existing entry is used, keeping its own node's
        // name. With ranks 1 and 3 in the map, a key of rank 2 goes between them, while another
        // key of rank 3 joins the existing list. The returned reference holds only until the next
        // insertion, which may move the vector's elements.
        const auto insertOrFind = [&](int key) -> Key& {
            auto place = map.begin();
            while (place != map.end() && less(place->node, key)) ++place;
            if (place != map.end() && !less(key, place->node)) return *place;
            return *map.insert(place, Key{key, {}});
        };
        for (const Listed& item : m_.listed) {
            // The index test must come first, because a plain entity has node -1 and node() does
            // no range check.
            if (item.node < 0 || !node(item.node).instance) continue;
            if (!hasDressUpContent(item.node)) continue;
            for (const MappingDesc& mapping : m_.mappings) {
                if (mapping.owner != item.node) continue;
                if (!mapping.first || !mapping.second || !mapping.third) continue;
                for (const EntryDesc& entry : mapping.entries) {
                    if (!entry.first) continue;
                    if (entry.key < 0 || !node(entry.key).entity || !entry.second) continue;
                    // The key is entered before its mapped elements are looked at, so an entry
                    // whose mapped list is empty, or holds no entity, still puts its key in the
                    // first event.
                    Key& key = insertOrFind(entry.key);
                    for (const int mapped : entry.mapped) {
                        // Repeats are kept: a node mapped twice, or by two entries with equivalent
                        // keys, is named once for each occurrence.
                        if (mapped >= 0 && node(mapped).entity) key.list.push_back(node(mapped).name);
                    }
                }
            }
        }
        std::vector<std::string> keys;
        std::vector<std::string> values;
        // Mapped names follow the key order first and, within one key, the order in which listed
        // entities, mappings and entries were walked. Event comparison is sensitive to this order.
        for (const Key& key : map) {
            keys.push_back(node(key.node).name);
            values.insert(values.end(), key.list.begin(), key.list.end());
        }
        std::vector<Expected> events;
        // An empty list raises no event. Values exist only under a key, so the outcome is no
        // event, value 1 alone, or value 1 followed by value 2.
        if (!keys.empty()) events.push_back({1, keys, domainId()});
        if (!values.empty()) events.push_back({2, values, domainId()});
        return events;
    }

    // The outcome of the lookup plays no part: a failed one that wrote 7 gives 7, and one that
    // wrote nothing gives 0.
    long long domainId() const { return m_.domainWrites.value_or(0); }

private:
    const NodeDesc& node(int index) const { return m_.nodes[static_cast<std::size_t>(index)]; }

    bool less(int a, int b) const
    {
        const std::int32_t idA = node(a).id;
        const std::int32_t idB = node(b).id;
        switch (m_.order) {
        case Order::Ascending:
            return idA < idB;
        case Order::Descending:
            return idB < idA;
        case Order::Ranked:
            // The table is indexed by id. Equal ranks make both less(a, b) and less(b, a) false,
            // which is how different nodes come to share a key.
            return m_.rank[static_cast<std::size_t>(idA)] < m_.rank[static_cast<std::size_t>(idB)];
        case Order::None:
            return false;
        }
        return false;
    }

    bool hasDressUpContent(int instance) const
    {
        // An instance with children is judged by what lies below it; its own class and its entity
        // answer are not looked at. Only a childless one goes through the climb that follows.
        if (!node(instance).children.empty()) return subtreeHasDressUpContent(instance);
        if (node(instance).className != std::optional<std::string>(assemblyClass)) return false;
        if (!node(instance).entity) return false;
        // The climb lets a leaf assembly qualify through its relatives. If T0 holds the leaf
        // assembly N1 and the part N2 with a wanted representation, N1 climbs to T0, and the walk
        // down from there finds N2.
        const std::optional<int> top = topLevelEntity(instance);
        if (!top || !node(*top).instance) return false;
        return subtreeHasDressUpContent(*top);
    }

    bool subtreeHasDressUpContent(int instance) const
    {
        // Only descendants are tested, not the starting instance. Their instance and entity flags
        // are not consulted either; for a part it is the object's entity answer that counts.
        for (const int child : node(instance).children) {
            const NodeDesc& sub = node(child);
            // A child without a class ends this branch: whatever lies below it is not visited.
            if (!sub.className) continue;
            if (*sub.className == assemblyClass) {
                // Assemblies are the only children walked into. A part is judged by its own
                // representations, and any children it has are passed over.
                if (subtreeHasDressUpContent(child)) return true;
            } else if (*sub.className == partClass && sub.objectIsEntity) {
                for (const char* wanted : {concentrated, computational}) {
                    if (std::find(sub.representations.begin(), sub.representations.end(), wanted) !=
                        sub.representations.end()) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    // Up from `entity` (a node index; -2 stands for the model's assembly) to
    // the first entity whose parent is a root assembly.
    std::optional<int> topLevelEntity(int entity) const
    {
        // Kept apart from -1, which in this walk means that there is no parent at all.
        constexpr int modelAssembly = -2;
        for (int current = entity;;) {
            int parent = -1; // none
            if (current != modelAssembly) {
                const NodeDesc& n = node(current);
                // In the description a parent of -1 stands for the model's assembly unless the
                // link is cut. Detached nodes do not come here, since they are not put in the
                // entity list.
                parent = n.parent >= 0 ? n.parent : (n.cutAtTop ? -1 : modelAssembly);
            }
            if (parent == -1) return std::nullopt;
            // A node marked root counts only if it also answers as an assembly; otherwise the
            // climb goes on past it. For a chain 2, 1, 0 with no root among the nodes, the result
            // is 0 when the model's assembly is a root. When it is not, the climb moves to the
            // model's assembly, finds no parent there and ends with nothing.
            const bool parentIsRoot =
                parent == modelAssembly ? m_.modelAssemblyIsRoot : node(parent).assembly && node(parent).root;
            if (parentIsRoot) {
                if (current == modelAssembly) return std::nullopt; // never: it has no parent
                return current;
            }
            current = parent;
        }
    }

    const ModelDesc& m_;
};

// --- drawing a model ----------------------------------------------------------

class Draw {
public:
    // One engine serves all models and also the ranks drawn during build(), so model i depends on
    // everything drawn before it. To repeat it, run from the same seed up to that number. The
    // standard fixes the engine's output but not that of the distributions, so another standard
    // library may draw other models from the same seed.
    explicit Draw(std::uint32_t seed) : random_(seed) {}

    ModelDesc model()
    {
        ModelDesc m;
        // In one model out of twenty the lower bound drops to 0, which lets a model without any
        // tree occur now and then.
        const int tops = range(chance(0.05) ? 0 : 1, 4);
        for (int i = 0; i < tops; ++i) tree(m, -1, 0);
        // Detached nodes come after all trees. They can be drawn as keys, mapped elements or
        // owners, but have no class and therefore no object.
        for (int i = range(0, 3); i > 0; --i) {
            NodeDesc key = fresh(m, "K");
            key.detached = true;
            key.className.reset();
            key.entity = chance(0.85);
            m.nodes.push_back(key);
        }
        // The entity list: every top-level node, some nested ones, some plain entities.
        for (std::size_t i = 0; i < m.nodes.size(); ++i) {
            const NodeDesc& n = m.nodes[i];
            if (n.detached) continue;
            if (n.parent < 0 || chance(0.2)) m.listed.push_back({static_cast<int>(i), {}});
        }
        for (int i = range(0, 2); i > 0; --i) m.listed.push_back({-1, "Note" + std::to_string(i)});
        // The order of the list decides the order of the names in the events, so it must not
        // simply follow the order of creation.
        std::shuffle(m.listed.begin(), m.listed.end(), random_);

        const int instances = static_cast<int>(m.nodes.size());
        // Without nodes the draws below would ask for a range from 0 to -1, which the distribution
        // does not allow.
        if (instances > 0) {
            for (int i = range(0, 6); i > 0; --i) {
                MappingDesc mapping;
                mapping.owner = pickListedOrAny(m);
                mapping.first = chance(0.9);
                mapping.second = chance(0.9);
                mapping.third = chance(0.9);
                for (int e = range(0, 4); e > 0; --e) {
                    EntryDesc entry;
                    entry.first = chance(0.9);
                    entry.second = chance(0.9);
                    // Drawn from all nodes, so the same key can turn up in several entries and
                    // mappings and exercise the shared lists.
                    entry.key = chance(0.1) ? -1 : range(0, instances - 1);
                    for (int k = range(0, 3); k > 0; --k)
                        entry.mapped.push_back(chance(0.1) ? -1 : range(0, instances - 1));
                    mapping.entries.push_back(entry);
                }
                m.mappings.push_back(mapping);
            }
        }

        m.modelAssemblyIsRoot = chance(0.9);
        // Of the six outcomes, Ranked and Ascending take two each (1 and 2, 4 and 5), Descending
        // and None one each.
        switch (range(0, 5)) {
        case 0:
            m.order = Order::Descending;
            break;
        case 1:
        case 2:
            m.order = Order::Ranked;
            break;
        case 3:
            m.order = Order::None;
            break;
        default:
            m.order = Order::Ascending;
            break;
        }
        switch (range(0, 4)) {
        case 0:
            m.domainOk = false;
            break; // nothing written
        case 1:
            m.domainOk = false, m.domainWrites = range(-3, 50);
            break; // a value left behind
        default:
            m.domainWrites = range(-2, 1000);
            break; // an id, 0 and negatives included
        }
        m.show = chance(0.9);
        return m;
    }

    // Ranks for the ids 0..maxId: ties make distinct entities equivalent keys.
    void ranks(ModelDesc& m)
    {
        std::int32_t maxId = 0;
        for (const NodeDesc& n : m.nodes) maxId = std::max(maxId, n.id);
        // Ranks run from 0 to spread, about half as many values as nodes. Ten nodes share the six
        // ranks 0 to 5, so some must tie.
        const int spread = std::max(1, static_cast<int>(m.nodes.size()) / 2);
        // Sized by the largest id rather than the node count, so that every node's id is a valid
        // index even where the ids have gaps.
        m.rank.resize(static_cast<std::size_t>(maxId) + 1);
        for (int& r : m.rank) r = range(0, spread);
    }

private:
    int range(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    NodeDesc fresh(const ModelDesc& m, const char* stem)
    {
        NodeDesc n;
        // The number is the index the node will get, which keeps names unique as long as the
        // caller appends the node before drawing another. build() looks objects up by name, and
        // the events are compared by name.
        n.name = stem + std::to_string(m.nodes.size());
        n.instance = chance(0.92);
        n.entity = chance(0.92);
        n.assembly = chance(0.95);
        n.root = chance(0.05);
        n.objectIsEntity = chance(0.92);
        return n;
    }

    // Class names, with near misses that must not match.
    std::optional<std::string> className(bool leaf)
    {
        // Of twenty picks a leaf gets 6 assemblies and 9 parts, an inner node 9 and 6. Picks 15 to
        // 18 are the near misses, and 19 means no object.
        const int pick = range(0, 19);
        if (pick < (leaf ? 6 : 9)) return std::string(assemblyClass);
        if (pick < 15) return std::string(partClass);
        switch (pick) {
        case 15:
            return std::string("part::Part");
        case 16:
            return std::string("Part::Part ");
        case 17:
            return std::string("Assembly::Assembly ");
        case 18:
            return std::string("Sketch::Sketch");
        default:
            return std::nullopt;
        }
    }

    // Appends the node before its children, so a parent has a lower index than its descendants.
    // build() relies on this to find the parent already made.
    void tree(ModelDesc& m, int parent, int depth)
    {
        const int index = static_cast<int>(m.nodes.size());
        NodeDesc n = fresh(m, parent < 0 ? "T" : "N");
        n.parent = parent;
        n.cutAtTop = parent < 0 && chance(0.05);
        // The count is drawn before the class, which depends on it. Depth 4 is the last level, so
        // one tree holds at most 1 + 3 + 6 + 12 + 24 = 46 nodes.
        const int children = depth >= 4 ? 0 : range(0, depth == 0 ? 3 : 2);
        n.className = className(children == 0);
        // A prefix test, so the near miss with a trailing space gets representations too. Such a
        // node would qualify if the class were compared loosely.
        if (n.className && n.className->rfind("Part::Part", 0) == 0) {
            static const char* const representations[] = {concentrated, computational, "Part::GeomBody",
                                                          "part::ConcentratedPartRep"};
            for (const char* r : representations) {
                if (chance(0.4)) n.representations.push_back(r);
            }
        }
        m.nodes.push_back(n);
        // The parent is reached by index each time, because the appends made during the recursion
        // may move the nodes.
        if (parent >= 0) m.nodes[static_cast<std::size_t>(parent)].children.push_back(index);
        for (int i = 0; i < children; ++i) tree(m, index, depth + 1);
    }

    int pickListedOrAny(const ModelDesc& m)
    {
        if (!m.listed.empty() && chance(0.9)) {
            const Listed& item = m.listed[static_cast<std::size_t>(range(0, static_cast<int>(m.listed.size()) - 1))];
            // A plain entity cannot own a mapping, so drawing one falls through to the choice
            // among all nodes.
            if (item.node >= 0) return item.node;
        }
        return range(0, static_cast<int>(m.nodes.size()) - 1);
    }

    std::mt19937 random_;
};

// --- building the model ------------------------------------------------------

std::unique_ptr<app::Model> build(ModelDesc& m, Draw& draw)
{
    app::ModelBuilder b;
    // Runs parallel to the description's nodes: element i is the instance made for node i, so
    // every index in the description can be looked up here.
    std::vector<app::InstanceNode*> made;
    for (NodeDesc& n : m.nodes) {
        app::InstanceNode* parent = n.parent >= 0 ? made[static_cast<std::size_t>(n.parent)] : nullptr;
        app::InstanceNode& node = n.detached ? b.detachedInstance(n.name) : b.instance(n.name, n.className, parent);
        // Written back into the description, as the oracle and ranks() both need the ids the
        // builder gave.
        n.id = node.identity().id;
        if (n.className) {
            app::EomObjectNode& object = b.model().objectOf(n.name);
            for (const std::string& r : n.representations) object.addRepresentation(&b.model().text(app::unicode(r)));
            if (!n.objectIsEntity) object.withhold<zel::quill::appfw::IEntityInterface>();
        }
        if (!n.instance) node.withhold<VEK::EOM::IEOMInstanceInterface>();
        if (!n.entity) node.withhold<zel::quill::appfw::IEntityInterface>();
        if (!n.assembly) node.withhold<VEK::EOM::IEOMAssemblyInterface>();
        node.setRootAssembly(n.root);
        // Done after the instance has been made with its usual place, so only the upward link is
        // missing. The oracle's climb ends at the same point.
        if (n.cutAtTop) node.identity().parent = nullptr;
        made.push_back(&node);
    }
    std::vector<zel::quill::appfw::IEntityInterface*> listed;
    for (const Listed& item : m.listed) {
        if (item.node >= 0) {
            listed.push_back(made[static_cast<std::size_t>(item.node)]);
        } else {
            listed.push_back(&b.entity(item.entity));
        }
    }
    b.model().entityList().entities() = listed;
    for (const MappingDesc& mapping : m.mappings) {
        app::ModelMapping& made_mapping = b.mapping(*made[static_cast<std::size_t>(mapping.owner)]);
        made_mapping.setConditions(mapping.first, mapping.second, mapping.third);
        for (const EntryDesc& entry : mapping.entries) {
            std::vector<app::InstanceNode*> mapped;
            for (const int i : entry.mapped) mapped.push_back(i >= 0 ? made[static_cast<std::size_t>(i)] : nullptr);
            app::MappingEntry& e =
                b.entry(made_mapping, entry.key >= 0 ? made[static_cast<std::size_t>(entry.key)] : nullptr, mapped);
            e.setConditions(entry.first, entry.second);
        }
    }
    b.model().assembly().setRootAssembly(m.modelAssemblyIsRoot);

    app::AdapterManager& adapter = b.model().adapterManager();
    switch (m.order) {
    case Order::Ascending:
        adapter.setOrder(app::ReferenceOrder::Ascending);
        break;
    case Order::Descending:
        adapter.setOrder(app::ReferenceOrder::Descending);
        break;
    case Order::Ranked: {
        // Must follow the loop over the nodes, since the table is sized and indexed by their ids.
        draw.ranks(m);
        const std::vector<int> rank = m.rank;
        // The comparator owns a copy of the table, so it does not depend on how long the
        // description lives.
        adapter.setOrder([rank](const VEK::PersistenceFW::CAEData::EntityReference& a,
                                const VEK::PersistenceFW::CAEData::EntityReference& c) {
            return rank.at(static_cast<std::size_t>(a.partA)) < rank.at(static_cast<std::size_t>(c.partA));
        });
        break;
    }
    case Order::None:
        break; // the service is left out
    }
    b.model().eventManager().answer(app::entityDomainName, m.domainOk ? app::DomainAnswer::success(*m.domainWrites)
                                                                      : app::DomainAnswer::failure(m.domainWrites));
    return b.build();
}

std::string describe(const ModelDesc& m)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < m.nodes.size(); ++i) {
        const NodeDesc& n = m.nodes[i];
        out << "  [" << i << "] " << n.name << " id " << n.id << " class "
            << (n.className ? "\"" + *n.className + "\"" : "none") << " parent " << n.parent
            << (n.detached ? " detached" : "") << (n.cutAtTop ? " cut" : "") << (n.instance ? "" : " no-instance")
            << (n.entity ? "" : " no-entity") << (n.assembly ? "" : " no-assembly") << (n.root ? " root" : "")
            << (n.objectIsEntity ? "" : " object-no-entity") << " reps";
        for (const std::string& r : n.representations) out << " \"" << r << "\"";
        out << "\n";
    }
    out << "  listed:";
    for (const Listed& item : m.listed)
        out << " " << (item.node >= 0 ? m.nodes[static_cast<std::size_t>(item.node)].name : item.entity);
    out << "\n";
    for (const MappingDesc& mapping : m.mappings) {
        out << "  mapping of " << m.nodes[static_cast<std::size_t>(mapping.owner)].name << " conditions "
            << mapping.first << mapping.second << mapping.third << ":";
        for (const EntryDesc& e : mapping.entries) {
            out << " {" << e.first << e.second << " key " << e.key << " ->";
            for (const int i : e.mapped) out << " " << i;
            out << "}";
        }
        out << "\n";
    }
    // The order prints as its position in the enum: 0 ascending, 1 descending, 2 ranked, 3 none. A
    // dash in place of the domain value means that the lookup wrote nothing.
    out << "  model assembly root " << m.modelAssemblyIsRoot << ", order " << static_cast<int>(m.order) << ", domain "
        << (m.domainOk ? "ok " : "fails ") << (m.domainWrites ? std::to_string(*m.domainWrites) : "-") << ", show "
        << m.show << "\n";
    return out.str();
}

std::string describe(const std::vector<Expected>& events)
{
    std::ostringstream out;
    for (const Expected& e : events) {
        out << "  value " << e.value << " domain " << e.domainId << ":";
        for (const std::string& name : e.names) out << " " << name;
        out << "\n";
    }
    return out.str();
}

// An unset or empty variable gives the fallback. Otherwise the leading decimal number is taken,
// and text that does not start with one reads as 0.
long fromEnvironment(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

class DressUpMarkerPropertyTest : public ReferenceBalanceTest {};

TEST_F(DressUpMarkerPropertyTest, RandomModelsRaiseTheEventsTheOracleExpects)
{
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("BPU_PROPERTY_SEED", 20261224));
    const long count = fromEnvironment("BPU_PROPERTY_COUNT", 300);
    Draw draw(seed);
    for (long i = 0; i < count; ++i) {
        ModelDesc description = draw.model();
        // Must run before the oracle, because it completes the description with ids and ranks.
        std::unique_ptr<app::Model> model = build(description, draw);
        const std::vector<Expected> expected = Oracle(description).events();

        std::vector<Expected> raised;
        long lookups = 0;
        {
            // Order None is played by leaving the adapter manager out of the installed services
            // altogether, not by giving it a special order.
            const app::ServiceSet services = description.order == Order::None
                                                 ? app::ServiceSet::all().without(app::Service::AdapterManager)
                                                 : app::ServiceSet::all();
            app::ServiceInstaller installed(*model, services);
            zel::quill::plugin::baseplugin::BasePluginComponent::makeUtilities()->showDressUpVisibilityControlMarker(
                description.show);
            for (const app::RecordedEvent& event : model->eventManager().events()) {
                // Copied out so that the comparison does not depend on the recorder. A missing
                // property becomes -1, which matches none of the expected values 0, 1 and 2.
                raised.push_back(
                    {event.property("DressupVisibilityControl").value_or(-1), event.entityNames, event.domainId});
                EXPECT_EQ(event.kind, 2);
                EXPECT_EQ(event.propertyCount, 1u);
                EXPECT_FALSE(event.malformed) << event.malformation;
            }
            lookups = model->eventManager().lookups(app::entityDomainName);
        }
        // A successful lookup is made once and its id serves both events. A failed one is tried
        // again for each event, so two events mean two lookups. No event means no lookup.
        const long expectedLookups = expected.empty()       ? 0
                                     : description.domainOk ? 1
                                                            : static_cast<long>(expected.size());
        const bool same = raised == expected && lookups == expectedLookups;
        EXPECT_TRUE(same) << "seed " << seed << ", model " << i << ":\n"
                          << describe(description) << "expected (" << expectedLookups << " lookups):\n"
                          << describe(expected) << "raised (" << lookups << " lookups):\n"
                          << describe(raised);
        // The recorded events and the model go before the ledger is asked, so that what remains
        // counted is not merely something they still held.
        model->eventManager().clearEvents();
        model.reset();
        ASSERT_TRUE(app::ledger().balanced()) << "seed " << seed << ", model " << i << ":\n" << app::ledger().report();
        // Starts the next model from a clean count, so an imbalance is reported against the model
        // that caused it.
        app::ledger().reset();
        if (!same) break; // one description is enough to reproduce
    }
}

} // namespace
} // namespace bpu::test
