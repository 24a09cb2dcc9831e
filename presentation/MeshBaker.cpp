/*
 * Fits a collider to the current pose of a skinned mesh. Bake looks up its parts itself if Start
 * has not run yet, then reuses one mesh between calls and passes only that mesh's bounds on to the
 * collider.
 */
#include "presentation/MeshBaker.h"

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace GenoSprint {
namespace {

bool ScaledToNothing(const engine::Transform& t) {
    // Compares the squared length, so the scale must be near zero on all three axes; one flattened
    // axis is not enough.
    return t.lossyScale().sqrMagnitude() < 1e-10f;
}

}  // namespace

void MeshBaker::Start() {
    TakeParts();
}

void MeshBaker::TakeParts() {
    tr = &transform();
    if (!skin) skin = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
    if (!col) col = gameObject().GetComponent<engine::MeshBoundsCollider>();
}

void MeshBaker::Bake() {
    if (!tr) TakeParts();
    engine::SkinnedMeshRenderer* renderer = skin.get();
    engine::MeshBoundsCollider* collider = col.get();
    if (!renderer || !collider || ScaledToNothing(*tr)) return;
    if (const engine::Transform* root = renderer->rootBone.get(); root && ScaledToNothing(*root)) return;
    if (!baked_) baked_ = std::make_shared<engine::Mesh>("Baked pose");
    renderer->BakeMesh(*baked_, true);
    const engine::Bounds& b = baked_->bounds();
    collider->SetBounds(b.center, b.size());
    collider->SetEnabled(true);
}

}  // namespace GenoSprint
