#pragma once
// PlainModel: a model reduced to what the dress-up marker operation reads
// (tree shape, class kinds, dress-up representations, accepted mapping entries
// of the listed instances) as plain structs and ids, so a baseline can do the
// same walk and gathering with no handles, casts, sequences or services.
//
//   const PlainModel plain(*model);                    // read once, untimed
//   const PlainMarkerLists lists = gatherMarkerLists(plain);
//   lists.keys, lists.values                           // the two event lists, as ids
#include "application/Model.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace bpu::bench {

// One accepted mapping entry: the key's entity id and the ids of its mapped
// instances that are entities, in order.
struct PlainEntry {
    std::int32_t key = 0;
    std::vector<std::int32_t> mapped;
};

struct PlainInstance {
    enum class Kind { NoObject, Assembly, Part, Other };
    Kind kind = Kind::NoObject;
    // A part whose object has a concentrated or computational representation.
    bool dressUpPart = false;
    std::vector<const PlainInstance*> subInstances;
    // For a listed instance: the accepted entries of its mappings, in order.
    std::vector<PlainEntry> entries;
};

class PlainModel {
public:
    // Reads `model` through the in-memory application's interfaces.
    explicit PlainModel(app::Model& model);
    PlainModel(const PlainModel&) = delete;
    PlainModel& operator=(const PlainModel&) = delete;

    // The entity list in order; null for an entity that is not an instance.
    const std::vector<const PlainInstance*>& listed() const noexcept { return listed_; }

private:
    const PlainInstance& read(app::Model& model, app::InstanceNode& node, bool isListed);

    std::deque<PlainInstance> instances_; // stable addresses for the links
    std::vector<const PlainInstance*> listed_;
};

// The marker lists as ids: keys in ascending order (the in-memory adapter
// manager's default), and each key's mapped ids concatenated in that order.
struct PlainMarkerLists {
    std::vector<std::int32_t> keys;
    std::vector<std::int32_t> values;
};

PlainMarkerLists gatherMarkerLists(const PlainModel& model);

} // namespace bpu::bench
