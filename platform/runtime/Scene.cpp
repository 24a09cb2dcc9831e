/*
 * Owns a scene's objects in slots that each object remembers. Release empties a slot, and Compact
 * later closes the gaps and renumbers the survivors, so sceneSlot_ must match the vector index
 * throughout.
 */
#include "platform/runtime/Scene.h"

#include "platform/object/GameObject.h"

namespace engine {

// Defined here because destroying the unique_ptrs needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& g : objects_)
        if (g && !g->transform().parent()) roots.push_back(g.get());
    return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    const std::size_t slot = object.sceneSlot_;
    if (slot >= objects_.size() || objects_[slot].get() != &object) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
    // With four slots the third hole triggers compaction, since 3 > 2; the second does not.
    ++holes_;
    // Compacting once the holes outnumber the objects keeps every release O(1) on average.
    if (holes_ > objects_.size() / 2) Compact();
    return owned;
}

void Scene::Compact() {
    std::size_t kept = 0;
    for (auto& g : objects_) {
        if (!g) continue;
        g->sceneSlot_ = kept;
        objects_[kept++] = std::move(g);
    }
    objects_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
