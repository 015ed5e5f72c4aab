/*
 * Turns a checked description into objects of the builder's model and returns pointers to them
 * with the services to install. Instances and other entities are made first and filed by name,
 * because every later step finds them through that map. Tree, parents, entity list, mappings,
 * unusual answers and the order of references follow, and some of them override an earlier one, so
 * their sequence matters.
 */
#include "ModelAssembler.h"

#include "ApplicationObjects.h"
#include "bpu/application/AdapterManager.h"
#include "bpu/application/EomObjectNode.h"
#include "dressup/Chains.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

namespace bpu::demo::detail {
namespace {

// Good for one build, which moves its result out. It holds references to the description, the
// listing parents and the builder, so all three must outlive it.
class Assembler {
public:
    Assembler(const Description& description, const std::vector<std::size_t>& listingParents,
              app::ModelBuilder& builder)
        : d_(description), listingParents_(listingParents), b_(builder), model_(builder.model())
    {
    }

    AssembledModel build()
    {
        made_.reserve(d_.instances.size() + d_.others.size());
        assembled_.instances.reserve(d_.instances.size());
        assembled_.others.reserve(d_.others.size());
        for (const InstanceDescription& instance : d_.instances) makeInstance(instance);
        for (const OtherEntityDescription& other : d_.others) {
            app::EntityNode& entity = b_.entity(std::string(other.name));
            // Filed under the same map as the instances, so names are shared between both kinds;
            // emplace would keep the first of two equal names.
            made_.emplace(other.name, Made{nullptr, &entity});
            assembled_.others.push_back(&entity);
        }
        // The tree sets each child's parent and giveParents then overwrites it where the
        // description states one, so these two cannot be swapped.
        placeInTree();
        giveParents();
        fillEntityList();
        model_.assembly().setRootAssembly(d_.assemblyIsRoot);
        if (!d_.assemblyIsBasePlugin) model_.assembly().withhold<zel::quill::plugin::baseplugin::IAssemblyInterface>();
        for (const MappingDescription& mapping : d_.mappings) makeMapping(mapping);
        giveAnswers();
        // Replaces the default of all services with the description's own set, less the adapter
        // manager when the order is absent.
        assembled_.services = orderReferences();
        return std::move(assembled_);
    }

private:
    void makeInstance(const InstanceDescription& described)
    {
        app::InstanceNode& node = b_.instance(
            std::string(described.name),
            described.className ? std::optional<std::string>(std::string(*described.className)) : std::nullopt);
        made_.emplace(described.name, Made{&node, nullptr});
        assembled_.instances.push_back(&node);
        if (!described.isEntity) node.withhold<zel::quill::appfw::IEntityInterface>();
        node.setRootAssembly(described.isRootAssembly);
        // The rest concerns the object behind the instance, which objectOf dereferences without a
        // check.
        if (!described.className) return;
        app::EomObjectNode& object = objectOf(node);
        for (const std::string_view rep : described.representations)
            object.addRepresentation(&model_.text(app::unicode(std::string(rep))));
        if (!described.objectIsEntity) object.withhold<zel::quill::appfw::IEntityInterface>();
        // Three states: not given leaves the object's answer as it is, true makes it answer
        // normally, false withholds the interface.
        if (described.objectIsPart) {
            if (*described.objectIsPart) object.answerNormally<VEK::EOM::IEOMPartInterface>();
            else object.withhold<VEK::EOM::IEOMPartInterface>();
        }
    }

    void placeInTree()
    {
        for (const InstanceDescription& described : d_.instances) {
            app::InstanceNode& parent = instanceOf(described.name);
            for (const NameRef& sub : described.subInstances) {
                app::InstanceNode& child = instanceOf(sub.name());
                parent.addSubInstance(&child);
                // The link is kept in both directions. An instance listed under two parents would
                // end with the later one as its parent while staying in both lists.
                child.identity().parent = &parent;
            }
        }
    }

    void giveParents()
    {
        for (const InstanceDescription& described : d_.instances) {
            // A parent given as null clears the one set by the tree: if A lists B and B states a
            // null parent, B remains among A's sub-instances but has no parent itself.
            if (described.parentGiven) instanceOf(described.name).identity().parent = entityOrNull(described.parent);
        }
        for (const OtherEntityDescription& described : d_.others) {
            if (described.parentGiven) otherOf(described.name).identity().parent = entityOrNull(described.parent);
        }
    }

    // Without a list in the description: the instances that are nobody's
    // sub-instance, then the other entities, each in the order given.
    void fillEntityList()
    {
        std::vector<zel::quill::appfw::IEntityInterface*>& list = model_.entityList().entities();
        list.clear();
        if (!d_.hasEntityList) {
            model_.assembly().setEntityList(nullptr);
        } else if (d_.entityListGiven) {
            list.reserve(d_.entityList.size());
            // A null element stays in the list as a null pointer, so positions match the
            // description.
            for (const std::optional<NameRef>& element : d_.entityList) list.push_back(entityOrNull(element));
        } else {
            for (std::size_t i = 0; i < d_.instances.size(); ++i) {
                // listingParents_ and assembled_.instances both run parallel to d_.instances, so
                // one index serves all three. If only instances 0 and 2 have noLink, the list is
                // those two, then the other entities.
                if (listingParents_[i] == noLink) {
                    list.push_back(assembled_.instances[i]);
                }
            }
            for (app::EntityNode* other : assembled_.others) list.push_back(other);
        }
    }

    void makeMapping(const MappingDescription& described)
    {
        app::ModelMapping& mapping = b_.mapping(instanceOf(described.owner.name()));
        mapping.setConditions(described.conditions[0], described.conditions[1], described.conditions[2]);
        for (const std::optional<EntryDescription>& entry : described.entries) {
            if (!entry) {
                // A null entry keeps its place as a null pointer instead of being dropped; a null
                // key or mapped element is passed on as null in the same way.
                mapping.entries().push_back(nullptr);
                continue;
            }
            std::vector<app::InstanceNode*> mapped;
            for (const std::optional<NameRef>& element : entry->mapped) mapped.push_back(instanceOrNull(element));
            b_.entry(mapping, instanceOrNull(entry->key), mapped)
                .setConditions(entry->conditions[0], entry->conditions[1]);
        }
    }

    using Reference = VEK::PersistenceFW::CAEData::EntityReference;
    using Less = std::function<bool(const Reference&, const Reference&)>;

    // Sets the adapter manager's order and returns the services to install. `less` repeats the
    // chosen order as a function, because equivalent references, if there are any, wrap it in a
    // second order that replaces the first.
    app::ServiceSet orderReferences()
    {
        app::AdapterManager& adapter = model_.adapterManager();
        Less less;
        switch (d_.order) {
        case OrderKind::Absent:
            // Leaves before `less` is filled, so the wrapper below never receives an empty
            // function; equivalences have no effect here.
            return d_.services.without(app::Service::AdapterManager);
        case OrderKind::Ascending:
            adapter.setOrder(app::ReferenceOrder::Ascending);
            less = app::referenceAscending;
            break;
        case OrderKind::Descending:
            adapter.setOrder(app::ReferenceOrder::Descending);
            less = [](const Reference& first, const Reference& second) {
                return app::referenceAscending(second, first);
            };
            break;
        case OrderKind::Ranked: {
            // The ranked entities first, in the order given; the rest after
            // them in ascending order. Ranks go by entity id (partA), which is
            // unique in a model.
            std::map<std::int32_t, std::size_t> rank;
            // The size before insertion is the rank, giving 0, 1, 2 and so on. A repeated entity
            // keeps its first rank and uses up no number.
            for (const NameRef& ref : d_.ranked) rank.emplace(referenceOf(ref.name()).partA, rank.size());
            less = [rank = std::move(rank)](const Reference& first, const Reference& second) {
                const auto rankOf = [&rank](std::int32_t id) {
                    const auto found = rank.find(id);
                    // Unranked entities share the rank one past the last. With ids 7 and 3 ranked,
                    // 7 gets 0, 3 gets 1 and every other id gets 2, so two unranked ones tie and
                    // fall to the ascending comparison.
                    return found == rank.end() ? rank.size() : found->second;
                };
                const std::size_t a = rankOf(first.partA);
                const std::size_t b = rankOf(second.partA);
                if (a != b) return a < b;
                return app::referenceAscending(first, second);
            };
            // Passed as a copy, not moved, since the equivalence wrapper may still need `less`.
            adapter.setOrder(less);
            break;
        }
        }
        if (!d_.equivalentReferences.empty()) {
            // Each reference of a group stands for its group's first: the
            // order compares those, so the members of a group are equivalent
            // and the order stays a strict weak one.
            // The references kept here hold no handle: the order lives as
            // long as the adapter manager, which the entities may not outlive.
            std::map<std::int32_t, Reference> standsFor;
            for (const std::vector<NameRef>& group : d_.equivalentReferences) {
                // A group must not be empty, as front() is taken unchecked.
                const Reference found = referenceOf(group.front().name());
                Reference first;
                first.partA = found.partA, first.partB = found.partB, first.partC = found.partC;
                // The first reference is mapped to itself as well. An entity named in two groups
                // stays with the earlier one, since emplace does not overwrite.
                for (const NameRef& ref : group) standsFor.emplace(referenceOf(ref.name()).partA, first);
            }
            // Captures its maps and `less` by value, so the order needs neither the Assembler nor
            // the description once assembling is done.
            adapter.setOrder([less, standsFor = std::move(standsFor)](const Reference& first, const Reference& second) {
                const auto stand = [&standsFor](const Reference& reference) -> const Reference& {
                    const auto found = standsFor.find(reference.partA);
                    return found == standsFor.end() ? reference : found->second;
                };
                // With ids 4 and 9 in one group, 9 against 6 is decided as 4 against 6, and 4
                // against 9 compares 4 with itself, which is false both ways and so makes them
                // equivalent.
                return less(stand(first), stand(second));
            });
        }
        return d_.services;
    }

    Reference referenceOf(std::string_view name) const { return entityOf(name)->getEntityReference(); }

    // An instance or other entity of the description (the checker made sure).
    zel::quill::appfw::IEntityInterface* entityOf(std::string_view name) const
    {
        // at() throws std::out_of_range for an unknown name.
        const Made& made = made_.at(name);
        if (made.instance) return made.instance;
        return made.other;
    }
    app::InstanceNode& instanceOf(std::string_view name) const { return *made_.at(name).instance; }
    app::EntityNode& otherOf(std::string_view name) const { return *made_.at(name).other; }
    static app::EomObjectNode& objectOf(const app::InstanceNode& instance)
    {
        // The instance must have an object: a null one would be dereferenced, and one of another
        // type makes the cast throw std::bad_cast.
        return dynamic_cast<app::EomObjectNode&>(const_cast<app::ObjectBase&>(*app::objectBehind(instance.object())));
    }
    // What a cast may be set on: an instance or other entity of the
    // description, an instance's object ("<instance>.object"), or an object
    // of the application's own.
    app::ObjectBase& anyObject(std::string_view name) const
    {
        // Names of the description come first, so an entity that is itself called "x.object" is
        // found before the object of x.
        if (const auto found = made_.find(name); found != made_.end()) {
            if (found->second.instance) return *found->second.instance;
            return *found->second.other;
        }
        constexpr std::string_view suffix = ".object";
        // "pump.object" has 11 characters and the suffix 7, which leaves the owner "pump". The
        // strict comparison keeps a bare ".object" from giving an empty owner name.
        if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
            const auto owner = made_.find(name.substr(0, name.size() - suffix.size()));
            // An owner that is unknown, not an instance or without an object falls through to the
            // application's own objects.
            if (owner != made_.end() && owner->second.instance && owner->second.instance->object())
                return objectOf(*owner->second.instance);
        }
        return *applicationObject(model_, name);
    }

    // The framework's unusual answers, each set on the object that gives it.
    void giveAnswers()
    {
        // Each object is reached through model_ and not through the chain of calls that leads to
        // it, so a later link can be configured even when an earlier one is set to null.
        if (!d_.persistenceFrameworkGiven) model_.frameworkAccess().setPersistenceFramework(nullptr);
        if (!d_.session.given) model_.persistenceFramework().setSession(nullptr);
        model_.persistenceFramework().setSessionAnswer(d_.session.result, d_.session.fills);
        if (!d_.sessionModel.given) model_.session().setModel(nullptr);
        model_.session().setModelAnswer(d_.sessionModel.result, d_.sessionModel.fills);
        switch (d_.eomObject) {
        case EomObjectAnswer::Model:
            break;
        case EomObjectAnswer::NotAModel:
            model_.eomModel().withhold<VEK::EOM::IEOMModelInterface>();
            break;
        case EomObjectAnswer::Nothing:
            model_.objectFactory().setEomObject(nullptr);
            break;
        }
        if (!d_.modelAssemblyGiven) model_.eomModel().setAssembly(nullptr);
        if (!d_.iteratorGiven) model_.entityList().setYieldsIterator(false);
        switch (d_.lists) {
        case ListAnswer::ConstList:
            break;
        case ListAnswer::WithoutConstList:
            model_.selectionManager().setListsAnswerConstInterface(false);
            break;
        case ListAnswer::Nothing:
            model_.selectionManager().setYieldsList(false);
            break;
        }
        for (const std::size_t n : d_.failingRaises) model_.eventManager().failRaise(n);
        for (const auto& [name, answers] : d_.domains) {
            // One answer is set through answer(); any other number, none included, goes through
            // answerInTurn().
            if (answers.size() == 1) model_.eventManager().answer(name, answers.front());
            else model_.eventManager().answerInTurn(name, answers);
        }
        // Last, so that a cast's status wins over what the flags above set.
        for (const CastDescription& cast : d_.casts) anyObject(cast.object.name()).answerQuery(cast.id, cast.status);
    }

    zel::quill::appfw::IEntityInterface* entityOrNull(const std::optional<NameRef>& ref) const
    {
        // A null reference in the description becomes a null pointer; only a name that is present
        // is looked up.
        return ref ? entityOf(ref->name()) : nullptr;
    }
    app::InstanceNode* instanceOrNull(const std::optional<NameRef>& ref) const
    {
        return ref ? &instanceOf(ref->name()) : nullptr;
    }

    // What was made of each name of the description; the names are views of
    // the description's text, which outlives the assembling.
    struct Made {
        // Exactly one of the two pointers is set, which is how entityOf and anyObject tell the
        // kinds apart. instanceOf and otherOf dereference theirs unchecked, so they need a name of
        // the right kind.
        app::InstanceNode* instance;
        app::EntityNode* other;
    };
    std::unordered_map<std::string_view, Made> made_;
    AssembledModel assembled_;
    const Description& d_;
    const std::vector<std::size_t>& listingParents_;
    app::ModelBuilder& b_;
    app::Model& model_;
};

} // namespace

AssembledModel assembleModel(const Description& description, const std::vector<std::size_t>& listingParents,
                             app::ModelBuilder& builder)
{
    // The Assembler is a temporary; what outlasts it is the builder's model and the returned
    // pointers to nodes the builder made.
    return Assembler(description, listingParents, builder).build();
}

} // namespace bpu::demo::detail
