#include "platform/runtime/Scene.h"

#include <algorithm>

#include "platform/object/GameObject.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& g : objects_)
        if (!g->transform().parent()) roots.push_back(g.get());
    return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

}  // namespace engine
