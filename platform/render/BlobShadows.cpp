/*
 * Gathers one box per moving body from a list of renderers: MovingBody finds the body a renderer
 * hangs under, and GatherBlobShadows merges the bounds of the renderers that share it.
 */
#include "platform/render/BlobShadows.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace engine {

const Transform* MovingBody(const Transform& t) {
    const Transform* body = nullptr;
    for (const Transform* at = &t; at; at = at->parent()) {
        const GameObject& go = at->gameObject();
        // Overwriting on each match instead of stopping at the first leaves the match nearest the
        // root.
        if (go.GetComponent<Rigidbody>() || go.GetComponent<Animator>()) body = at;
    }
    return body;
}

void GatherBlobShadows(const std::vector<Renderer*>& renderers, std::uint32_t cullingMask,
                       std::vector<BlobShadow>& out) {
    out.clear();
    for (Renderer* renderer : renderers) {
        if (renderer->shadowCastingMode == ShadowCastingMode::Off) continue;
        if (!CullingMaskShows(cullingMask, renderer->gameObject().layer())) continue;
        const Transform* body = MovingBody(renderer->transform());
        if (!body) continue;
        const Bounds b = renderer->bounds();
        const auto it =
            std::find_if(out.begin(), out.end(), [body](const BlobShadow& s) { return s.body == body; });
        if (it == out.end()) {
            out.push_back({body, b.min(), b.max()});
            continue;
        }
        // Each axis grows on its own: y from 0..1 joined with 0.5..2 becomes 0..2.
        it->low = Vector3::Min(it->low, b.min());
        it->high = Vector3::Max(it->high, b.max());
    }
}

}  // namespace engine
