/*
 * Gathers the live cameras, renderers, lights, particle systems and canvases into one reused view,
 * then passes it to a back end between a begin and an end call. Collect refills each list from
 * scratch, and Render runs it first so that drawing sees the state left by the latest step.
 */
#include "platform/render/RendererBackend.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Canvas.h"

namespace engine {

void RenderPipeline::Collect() {
    view_.cameras.clear();
    for (Camera* c : Camera::all())
        if (c->isActiveAndEnabled()) view_.cameras.push_back(c);
    // Cameras of equal depth keep the order of Camera::all().
    std::stable_sort(view_.cameras.begin(), view_.cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });

    view_.renderers.clear();
    for (Renderer* r : Renderer::all())
        if (r->isActiveAndEnabled() && r->drawnMesh() && !r->drawsNothing()) view_.renderers.push_back(r);

    view_.lights.clear();
    for (Light* l : Light::all())
        if (l->isActiveAndEnabled()) view_.lights.push_back(l);

    view_.particleSystems.clear();
    for (ParticleSystem* p : ParticleSystem::all())
        if (p->gameObject().activeInHierarchy() && p->particleCount() > 0) view_.particleSystems.push_back(p);

    Canvas::UpdateCanvases();
    Canvas::CollectSorted(sorted_);
    // This vector grows but is not shrunk, which would free the graphics buffers. After a frame
    // with 5 canvases, a frame with 3 leaves entries 3 and 4 stale.
    if (view_.canvases.size() < sorted_.size()) view_.canvases.resize(sorted_.size());
    view_.canvasCount = sorted_.size();
    for (std::size_t i = 0; i < sorted_.size(); ++i) {
        CanvasView& cv = view_.canvases[i];
        cv.canvas = sorted_[i];
        cv.graphics.clear();
        sorted_[i]->CollectGraphics(cv.graphics);
    }
}

void RenderPipeline::Render(RendererBackend& backend) {
    Collect();
    backend.BeginFrame({Screen::width(), Screen::height(), Time::frameCount(), Time::unscaledTime()});
    backend.DrawScene(view_);
    backend.EndFrame();
}

}  // namespace engine
