#pragma once
// Model: one in-memory application — the five services, the persistence chain
// up to the current model, the object-model model with its root assembly and
// entity list, and whatever the builder adds. It owns every object through its
// arena; objects refer to each other by plain pointers.
//
// Wiring of a fresh model (every link can be changed or cut afterwards):
//   frameworkAccess -> persistenceFramework -> session -> persistenceModel
//   objectFactory -> eomModel -> assembly -> entityList
// The selection, event and adapter managers stand alone.
//
// Destruction clears recorded events and list contents first, then frees the
// objects; one still referenced is recorded in the ledger as a leak.
//
// Names are unique within a model. How that is kept is chosen at construction
// (ModelNames): checked at every make (the default), or guaranteed by the
// maker, for makers that build millions of objects with names distinct by
// construction and need no index while they build.
#include "bpu/application/AdapterManager.h"
#include "bpu/application/Arena.h"
#include "bpu/application/EntityList.h"
#include "bpu/application/EntityNode.h"
#include "bpu/application/EomModel.h"
#include "bpu/application/EomObjectNode.h"
#include "bpu/application/EventManager.h"
#include "bpu/application/InstanceNode.h"
#include "bpu/application/ModelAssembly.h"
#include "bpu/application/ModelMapping.h"
#include "bpu/application/ObjectFactory.h"
#include "bpu/application/Persistence.h"
#include "bpu/application/SelectionManager.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace bpu::app {

enum class ModelNames : std::uint8_t {
    // Every make looks the name up: a second object of a name is refused at
    // once with std::invalid_argument (the object stays in the arena, unnamed
    // for lookups).
    checkedAtMake,
    // The maker guarantees distinct names: makes keep no index. The first
    // lookup by name (find, get and the lookups built on them) indexes every
    // object made so far; from then on every make is checked as in
    // checkedAtMake. Two objects of one name met while indexing are the
    // maker's fault: that lookup, and every later one, throws
    // std::logic_error naming the second object.
    distinctByMaker,
};

class Model {
public:
    explicit Model(ModelNames names = ModelNames::checkedAtMake);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    // Destruction: the arena, a member, drops every counted state and frees the objects.

    Arena& arena() noexcept { return arena_; }

    FrameworkAccess& frameworkAccess() noexcept { return *frameworkAccess_; }
    PersistenceFramework& persistenceFramework() noexcept { return *persistenceFramework_; }
    PersistenceSession& session() noexcept { return *session_; }
    PersistenceModel& persistenceModel() noexcept { return *persistenceModel_; }
    ObjectFactory& objectFactory() noexcept { return *objectFactory_; }
    EomModel& eomModel() noexcept { return *eomModel_; }
    ModelAssembly& assembly() noexcept { return *assembly_; }
    EntityList& entityList() noexcept { return *entityList_; }
    SelectionManager& selectionManager() noexcept { return *selectionManager_; }
    EventManager& eventManager() noexcept { return *eventManager_; }
    AdapterManager& adapterManager() noexcept { return *adapterManager_; }
    // What a test reads needs no change: the same objects through a const model.
    const EomModel& eomModel() const noexcept { return *eomModel_; }
    const ModelAssembly& assembly() const noexcept { return *assembly_; }
    const EntityList& entityList() const noexcept { return *entityList_; }
    const EventManager& eventManager() const noexcept { return *eventManager_; }
    const AdapterManager& adapterManager() const noexcept { return *adapterManager_; }

    // Objects by the name they were made with; std::out_of_range when there is
    // no object of that name and type. Lookups may run on several threads at
    // once, but not beside a make.
    template <class T>
    T& get(std::string_view name) const
    {
        if (T* object = dynamic_cast<T*>(find(name))) return *object;
        throw std::out_of_range("no such object in the model: " + std::string(name));
    }
    InstanceNode& instance(std::string_view name) const { return get<InstanceNode>(name); }
    EntityNode& entity(std::string_view name) const { return get<EntityNode>(name); }
    // The object of the instance `name` ("<name>.object").
    EomObjectNode& objectOf(std::string_view name) const { return get<EomObjectNode>(std::string(name) + ".object"); }
    // Null when no object has that name. Throws only what indexing a
    // distinctByMaker model throws (see ModelNames).
    ObjectBase* find(std::string_view name) const;

    // Between runs over the same model (benchmarks, the host's loops): clears
    // the recorded events, forgets the lists made and frees the transient
    // objects nothing references any more. Returns how many were freed.
    std::size_t recycle();

    // --- for builders -------------------------------------------------------
    // Makes an object owned by the model, remembered under its name.
    template <class T, class... Args>
    T& make(Args&&... args)
    {
        T& object = arena_.make<T>(std::forward<Args>(args)...);
        remember(object);
        return object;
    }
    // Entity ids are unique within the model, from 1 (0 is the empty reference's).
    std::int32_t nextId() noexcept { return ++lastId_; }
    // The model's one copy of `text` (class names, representations), valid
    // as long as the model: its objects refer to texts, and a model of a
    // million parts has a handful of distinct ones.
    const icu::UnicodeString& text(const icu::UnicodeString& text);

private:
    // Indexes the object made last, once the index is kept: std::invalid_argument for a second name.
    void remember(ObjectBase& object);
    // Indexes the objects made before the first lookup of a distinctByMaker model.
    void completeIndex() const;

    struct TextHash {
        std::size_t operator()(const icu::UnicodeString& text) const noexcept
        {
            return static_cast<std::size_t>(text.hashCode());
        }
    };
    std::unordered_set<icu::UnicodeString, TextHash> texts_; // node-based: a text never moves; outlives the objects
    Arena arena_;                                            // it outlives every pointer below
    // The objects by name, keyed by the names the objects hold. Mutable: a
    // distinctByMaker model builds it on the first lookup.
    mutable std::unordered_map<std::string_view, ObjectBase*> names_;
    // True once names_ holds every object made: from the start when checked
    // at make, from the first lookup when the maker keeps names distinct.
    mutable std::atomic<bool> indexed_;
    mutable std::mutex indexing_; // serialises completeIndex between lookups
    // The arena's owned positions indexed so far (under indexing_).
    mutable std::size_t indexedPositions_ = 0;
    std::int32_t lastId_ = 0;
    FrameworkAccess* frameworkAccess_;
    PersistenceFramework* persistenceFramework_;
    PersistenceSession* session_;
    PersistenceModel* persistenceModel_;
    ObjectFactory* objectFactory_;
    EomModel* eomModel_;
    ModelAssembly* assembly_;
    EntityList* entityList_;
    SelectionManager* selectionManager_;
    EventManager* eventManager_;
    AdapterManager* adapterManager_;
};

} // namespace bpu::app
