/*
 * Fits root canvases to the screen or their camera and works out which canvases and graphics draw,
 * and in what order. Nearly everything here first asks which enabled canvases stand above this
 * one, and CanvasesAbove answers that from a cached walk up the parents. UpdateCanvases runs
 * Refresh on each active canvas, and Refresh writes the transform only when one of its inputs
 * changed. For drawing, CollectSorted orders the canvases that sort on their own and
 * CollectGraphics then lists the contents of one of them; both work back to front.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/runtime/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// The fit record and the cached ancestors are left at their defaults, so the copy looks up its own
// parents and its first fit is not skipped.
Canvas::Canvas(const Canvas& other)
    : Behaviour(other),
      renderMode(other.renderMode),
      sortingOrder(other.sortingOrder),
      overrideSorting(other.overrideSorting),
      worldCamera(other.worldCamera),
      planeDistance(other.planeDistance),
      manualScaleFactor(other.manualScaleFactor) {
    Registry<Canvas>::Add(this);
    ++census_;
}

const std::vector<Canvas*>& Canvas::CanvasesAbove() const {
    // While no transform anywhere changed parents, no lineage moved: nothing to walk up.
    const unsigned epoch = Transform::lineageEpoch();
    // The epoch is shared by all transforms, so it can move without this canvas being affected;
    // the lineage test below then saves the walk. The census guards the stored raw pointers: a
    // destroyed canvas changes it, which forces a new lookup before the list is used again.
    if (aboveKnown_ && aboveEpoch_ == epoch && aboveCensus_ == census_) return above_;
    aboveEpoch_ = epoch;
    const unsigned lineage = transform().lineage();
    if (aboveKnown_ && aboveLineage_ == lineage && aboveCensus_ == census_) return above_;
    above_.clear();
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) above_.push_back(c);
    aboveLineage_ = lineage;
    aboveCensus_ = census_;
    aboveKnown_ = true;
    return above_;
}

bool Canvas::isRootCanvas() const {
    // Enabled state is not part of the cache, so it is tested on every call. A canvas below only
    // disabled ones counts as a root.
    for (const Canvas* c : CanvasesAbove())
        if (c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The list runs nearest first, so the last enabled entry is the topmost.
    for (Canvas* c : CanvasesAbove())
        if (c->enabled()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    const CanvasScaler* scaler = root->gameObject().GetComponent<CanvasScaler>();
    if (scaler && scaler->enabled()) return scaler->ComputedScaleFactor();
    // Refresh divides by this factor, so a zero or negative setting falls back to 1.
    return root->manualScaleFactor > 0.0f ? root->manualScaleFactor : 1.0f;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* cam = root->worldCamera.get()) return cam;
    return root->renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (const Camera* cam = eventCamera()) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

// ---------------------------------------------------------------------------------------------- fitting

void Canvas::OnEnable() {
    EventSystem::Get();
    Refresh();
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    const Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    const RenderMode mode =
        renderMode == RenderMode::ScreenSpaceCamera && !cam ? RenderMode::ScreenSpaceOverlay : renderMode;
    if (mode == RenderMode::WorldSpace) return;
    const int w = cam ? cam->pixelWidth() : Screen::width();
    const int h = cam ? cam->pixelHeight() : Screen::height();
    const float scale = scaleFactor();
    const unsigned camVersion = cam ? cam->transform().version() : 0u;
    // fitCamera_ is only compared, not dereferenced, so it may outlive its camera.
    if (w == fitWidth_ && h == fitHeight_ && scale == fitScale_ && mode == fitMode_ && cam == fitCamera_ &&
        camVersion == fitCameraVersion_)
        return;

    RectTransform& rt = RectTransform::Of(gameObject());
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({static_cast<float>(w) / scale, static_cast<float>(h) / scale});
    Transform& t = transform();
    if (cam) {
        const float viewHeight =
            cam->orthographic ? 2.0f * cam->orthographicSize
                              : 2.0f * planeDistance * std::tan(cam->fieldOfView * Mathf::Deg2Rad * 0.5f);
        // Makes the scaled rect exactly as high as the view. With orthographicSize 5, h 1000 and
        // scale 2, viewHeight is 10 and s is 0.02; the rect is 500 high, and 500 * 0.02 = 10.
        const float s = viewHeight * scale / static_cast<float>(h > 0 ? h : 1);
        t.SetPositionAndRotation(cam->transform().position() + cam->transform().forward() * planeDistance,
                                 cam->transform().rotation());
        t.SetLocalScale({s, s, s});
    } else {
        t.SetPositionAndRotation({static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f, 0.0f},
                                 Quaternion::identity());
        t.SetLocalScale({scale, scale, scale});
    }
    fitWidth_ = w;
    fitHeight_ = h;
    fitScale_ = scale;
    fitMode_ = mode;
    fitCamera_ = cam;
    // Read again instead of reusing camVersion, so a version that moved during the writes above
    // does not cause another fit next time.
    fitCameraVersion_ = cam ? cam->transform().version() : 0u;
}

void Canvas::UpdateCanvases() {
    for (Canvas* c : all())
        if (c->isActiveAndEnabled()) c->Refresh();
}

// ---------------------------------------------------------------------------------------------- order

template <typename F>
void Canvas::Visit(const GameObject& object, F&& f) const {
    if (!object.activeInHierarchy()) return;
    // The starting canvas is exempt, otherwise one with overrideSorting would leave out its own
    // contents.
    if (&object != &gameObject())
        if (const Canvas* nested = object.GetComponent<Canvas>()) {
            if (!nested->enabled() || nested->overrideSorting)
                return;  // hidden, or drawn as a canvas of its own
        }
    f(object);
    // Parents come before children and siblings go in order, so later ones draw on top.
    for (const Transform* child : object.transform().children()) Visit(child->gameObject(), f);
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    Visit(gameObject(), [&](const GameObject& g) {
        for (const auto& c : g.components())
            if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->enabled())
                out.push_back(graphic);
    });
}

void Canvas::CollectSorted(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : all())
        if (c->isActiveAndEnabled() && c->sortsOnItsOwn()) out.push_back(c);
    // Overlays draw over camera canvases; camera canvases follow their camera's depth. A world-space
    // canvas belongs to the scene its camera (the main camera unless it names one) shows, so it stays
    // under every overlay however late it was made; routing follows this order.
    auto key = [](Canvas* c) {
        Canvas* root = c->rootCanvas();
        const Camera* cam = root->eventCamera();
        const bool overlay = !cam && root->renderMode != RenderMode::WorldSpace;
        // False sorts before true, so (false, 0, 50) draws below (true, 0, -1).
        return std::tuple<bool, float, int>(overlay, cam ? cam->depth : 0.0f, c->sortingOrder);
    };
    std::stable_sort(out.begin(), out.end(), [&](Canvas* a, Canvas* b) { return key(a) < key(b); });
}

}  // namespace engine
