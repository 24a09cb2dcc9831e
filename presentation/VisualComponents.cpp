/*
 * Scrolls a texture along its y axis by speed times frame time. Start finds the possible targets
 * on the object, and Update moves the spline mesh's offset when there is one, else that of the
 * renderer's material.
 */
#include "presentation/VisualComponents.h"

#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Time.h"
#include "platform/spline/SplineMesh.h"

namespace GenoSprint {

namespace {

engine::Vector2 Wrapped(engine::Vector2 o) {
    // Rounding down also wraps negative offsets: 1.25 becomes 0.25 and -0.25 becomes 0.75, so a
    // negative speed works too.
    return {o.x - std::floor(o.x), o.y - std::floor(o.y)};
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

}  // namespace GenoSprint
