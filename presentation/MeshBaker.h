#pragma once
// Refreshes a hit shape from an animated mesh: bakes the skinned mesh's current pose and fits the collider
// of the same object to it, so that what is hit is what is drawn.
#include <memory>

#include "platform/object/GameObject.h"

namespace engine {
class Mesh;
class MeshBoundsCollider;
class SkinnedMeshRenderer;
}  // namespace engine

namespace GenoSprint {

class MeshBaker : public engine::Behaviour {
public:
    engine::Transform* tr = nullptr;
    engine::Ref<engine::SkinnedMeshRenderer> skin;
    engine::Ref<engine::MeshBoundsCollider> col;

    /// Bakes the current pose into the collider and switches it on; an object or root bone scaled to nothing
    /// (a hidden part) is skipped and keeps its last shape.
    void Bake();

    void Start() override;

private:
    void TakeParts();
    std::shared_ptr<engine::Mesh> baked_;
};

}  // namespace GenoSprint
