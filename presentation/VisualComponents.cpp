#include "presentation/VisualComponents.h"

#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Time.h"
#include "platform/spline/SplineMesh.h"

namespace GenoSprint {

namespace {

engine::Vector2 Wrapped(engine::Vector2 o) {
    return {o.x - std::floor(o.x), o.y - std::floor(o.y)};
}

bool ScaledToNothing(const engine::Transform* t) {
    if (!t) return false;
    const engine::Vector3 s = t->lossyScale();
    return s.x == 0.0f || s.y == 0.0f || s.z == 0.0f;
}

}  // namespace

void MoveUV::Start() {
    sm = gameObject().GetComponent<engine::SplineMesh>();
    if (!drawn) drawn = gameObject().GetComponent<engine::Renderer>();
}

void MoveUV::Update() {
    const engine::Vector2 step{0.0f, speed * engine::Time::deltaTime()};
    if (engine::SplineMesh* mesh = sm.get()) return mesh->SetUVOffset(Wrapped(mesh->uvOffset() + step));
    engine::Renderer* r = drawn.get();
    engine::Material* m = r ? r->material() : nullptr;
    if (m) m->mainTextureOffset = Wrapped(m->mainTextureOffset + step);
}

void MeshBaker::Start() {
    tr = &transform();
    skin = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
}

void MeshBaker::Bake() {
    const engine::SkinnedMeshRenderer* s = skin.get();
    if (!s || ScaledToNothing(tr.get()) || ScaledToNothing(s->rootBone.get())) return;
    auto baked = std::make_shared<engine::Mesh>("Baked");
    s->BakeMesh(*baked, true);
    col = nullptr;
    col = std::move(baked);
}

}  // namespace GenoSprint
