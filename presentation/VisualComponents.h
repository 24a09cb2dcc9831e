#pragma once
// Small visual components: MoveUV scrolls the texture of a track's mesh, MeshBaker refreshes a collider
// mesh from the current pose of a skinned mesh, NewBehaviourScript does nothing.
#include <memory>

#include "platform/math/Vector2.h"
#include "platform/object/GameObject.h"

namespace engine {
class Mesh;
class Renderer;
class SkinnedMeshRenderer;
class SplineMesh;
}  // namespace engine

namespace GenoSprint {

/// Scrolls along the track: the texture offset of the track's mesh builder on the same object, or of the
/// material of the renderer there when the mesh is drawn from a plain mesh. The offset is kept within one
/// texture repeat so that it stays exact however long the level runs.
class MoveUV : public engine::Behaviour {
public:
    engine::Ref<engine::SplineMesh> sm;
    engine::Ref<engine::Renderer> drawn;
    float speed = 0.0f;

    void Start() override;
    void Update() override;
};

/// Bakes the skinned mesh's pose (with scale) into a fresh mesh for its collider; skipped while the
/// object or the skin's root bone is scaled to nothing (a hidden part).
class MeshBaker : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::SkinnedMeshRenderer> skin;
    std::shared_ptr<engine::Mesh> col;  // the collider's mesh; replaced by each bake

    void Start() override;
    void Bake();
};

class NewBehaviourScript : public engine::Behaviour {};

}  // namespace GenoSprint
