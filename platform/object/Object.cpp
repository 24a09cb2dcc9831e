/*
 * Hands out slot-and-generation identities from one shared table, so a handle can tell a destroyed
 * object from a later one that reuses its slot.
 */
#include "platform/object/Object.h"

#include <vector>

namespace engine {

namespace detail {
constinit ObjectSlots* objectSlots = nullptr;
}  // namespace detail

Object::Object() {
    if (!detail::objectSlots) detail::objectSlots = new detail::ObjectSlots();
    detail::ObjectSlots& t = *detail::objectSlots;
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
    detail::ObjectSlots& t = *detail::objectSlots;
    // An id of slot 5, generation 1 stops matching once the slot moves to 2.
    ++t.generations[id_.slot];
    t.freeSlots.push_back(id_.slot);
}

}  // namespace engine
