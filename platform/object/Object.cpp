/*
 * Gives each object a slot and a generation, and checks an id by comparing it with one shared
 * table.
 */
#include "platform/object/Object.h"

#include <vector>

namespace engine {

namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations{0};  // slot 0 is never used, so a default id is never alive
    std::vector<std::uint32_t> freeSlots;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& t = Slots();
    if (!t.freeSlots.empty()) {
        id_.slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        id_.slot = static_cast<std::uint32_t>(t.generations.size());
        t.generations.push_back(1);
    }
    id_.generation = t.generations[id_.slot];
}

Object::~Object() {
    SlotTable& t = Slots();
    // From here an id {3, 1} fails: slot 3 moves to generation 2, and its next occupant gets {3,
    // 2}.
    ++t.generations[id_.slot];
    t.freeSlots.push_back(id_.slot);
}

bool Object::IsAlive(ObjectId id) {
    const SlotTable& t = Slots();
    return id.slot != 0 && id.slot < t.generations.size() && t.generations[id.slot] == id.generation;
}

}  // namespace engine
