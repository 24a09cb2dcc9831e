#pragma once
// Small visual components: MoveUV scrolls the texture of a track's mesh, NewBehaviourScript does nothing.
// (MeshBaker has its own header.)
#include "platform/math/Vector2.h"
#include "platform/object/GameObject.h"

namespace engine {
class Renderer;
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

class NewBehaviourScript : public engine::Behaviour {};

}  // namespace GenoSprint
