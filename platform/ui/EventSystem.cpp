/*
 * Turns the frame's pointer state into UI handler calls or collider callbacks. ProcessInput refits
 * the canvases first, so hits are tested against the current layout, then runs Press, Hold and
 * Release as the state asks. Press decides through uiPress_ whether the UI or the collider path
 * gets the rest of the gesture. The targets are kept in Refs between frames, and EndPress clears
 * them after a release or when a scene unloads.
 */
#include "platform/ui/EventSystem.h"

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

constexpr int kIgnoreRaycastLayer = 2;

// A component takes a notification while it is a running behaviour (or any other component).
bool Receives(const Component& c) {
    const auto* b = dynamic_cast<const Behaviour*>(&c);
    return !b || b->isActiveAndEnabled();
}

template <typename H>
bool HasHandler(const GameObject& g) {
    for (const auto& c : g.components())
        if (dynamic_cast<H*>(c.get()) && Receives(*c)) return true;
    return false;
}

// The object itself or the nearest one above it that handles H.
template <typename H>
GameObject* HandlerInParents(GameObject* g) {
    // An object whose handlers are all disabled is passed over, so the event goes to the next one
    // above.
    for (Transform* t = g ? &g->transform() : nullptr; t; t = t->parent())
        if (HasHandler<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls every handler of H on the object; handlers may add or remove components meanwhile.
template <typename H, typename F>
void Execute(GameObject* g, F&& call) {
    if (!g) return;
    Ref<GameObject> target(g);
    // Goes by index and reads the size again on each pass, since a handler that changes the
    // component list would invalidate iterators. The Ref ends the loop once the object is gone.
    for (std::size_t i = 0; target && i < g->components().size(); ++i) {
        Component* c = g->components()[i].get();
        if (auto* h = dynamic_cast<H*>(c); h && Receives(*c)) call(*h);
    }
}

// Inside the quad given corner after corner (either winding).
bool InsideQuad(const Vector2 (&q)[4], Vector2 p) {
    // Mixed signs mean the point lies outside; zero counts for neither side, so a point on an edge
    // is inside. For the square (0,0), (10,0), (10,10), (0,10), the point (15,5) gives 50 on the
    // first edge and -50 on the second.
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive = anyPositive || cross > 0.0f;
        anyNegative = anyNegative || cross < 0.0f;
    }
    return !(anyPositive && anyNegative);
}

}  // namespace

EventSystem::EventSystem() {
    // Scratch lists for RaycastUI; clearing them keeps their capacity, so repeated hit tests need
    // not allocate.
    canvases_.reserve(32);
    graphics_.reserve(512);
}

Collider* EventSystem::pressedCollider() const {
    return mouseCollider_.get();
}

// ---------------------------------------------------------------------------------------------- UI hits

bool EventSystem::Catches(const Graphic& graphic, const Canvas& canvas, Vector2 at) const {
    if (!graphic.raycastTarget || !graphic.isActiveAndEnabled()) return false;
    const RectTransform* rt = graphic.rectTransform();
    if (!rt) return false;
    const auto corners = rt->GetWorldCorners();
    Vector2 quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = canvas.WorldToScreen(corners[static_cast<std::size_t>(i)]);
    // The group check walks up the hierarchy, so it runs only for a point inside the quad.
    return InsideQuad(quad, at) && CanvasGroup::AllowsRaycast(graphic.gameObject());
}

GameObject* EventSystem::RaycastUI(Vector2 screenPoint) {
    Canvas::CollectSorted(canvases_);
    // Both lists run back to front, so the reverse walk meets the topmost graphic first; one that
    // does not catch lets the tap through to those below.
    for (auto c = canvases_.rbegin(); c != canvases_.rend(); ++c) {
        graphics_.clear();
        (*c)->CollectGraphics(graphics_);
        for (auto g = graphics_.rbegin(); g != graphics_.rend(); ++g)
            if (Catches(**g, **c, screenPoint)) return &(*g)->gameObject();
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject() {
    Vector3 p = Input::mousePosition();
    return RaycastUI({p.x, p.y}) != nullptr;
}

// ---------------------------------------------------------------------------------------------- routing

void EventSystem::ProcessInput() {
    Canvas::UpdateCanvases();
    Engine* engine = Engine::Current();
    if (!engine) return;
    const InputState& in = engine->input();
    if (in.pointerDown)
        Press(in.pointerPosition);
    else if (pressing_ && in.pointerHeld)
        Hold(in.pointerPosition);
    // Tested apart from the branch above, so a press and release within one frame still make a
    // full tap. A pointer no longer held also ends the press when no pointerUp was seen.
    if (pressing_ && (in.pointerUp || !in.pointerHeld)) Release(in.pointerPosition);
}

void EventSystem::Press(Vector2 at) {
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = at;
    data_.eligibleForClick = true;
    pressing_ = true;
    GameObject* hit = RaycastUI(at);
    data_.pointerCurrentRaycast = hit;
    // A graphic that catches the tap claims the press even with no handler on or above it, so a
    // plain panel shields the colliders behind it.
    uiPress_ = hit != nullptr;
    if (!uiPress_) {
        if (Collider* collider = ColliderUnder(at)) {
            mouseCollider_ = collider;
            mouseObject_ = &collider->gameObject();
            SendMouse(&Behaviour::OnMouseDown);
        }
        return;
    }

    GameObject* down = HandlerInParents<IPointerDownHandler>(hit);
    // Without a down handler the nearest click handler takes the press, so an object that handles
    // only clicks can still be clicked.
    GameObject* pressed = down ? down : HandlerInParents<IPointerClickHandler>(hit);
    press_ = pressed;
    drag_ = HandlerInParents<IDragHandler>(hit);
    data_.pointerPress = pressed;
    data_.pointerDrag = drag_.get();
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Hold(Vector2 at) {
    data_.delta = at - data_.position;
    data_.position = at;
    if (!uiPress_) {
        SendMouse(&Behaviour::OnMouseDrag);
        return;
    }
    GameObject* drag = drag_.get();
    if (!drag) return;
    // Measured from the press position, so slow movement adds up: with a threshold of 10, a press
    // at (100,100) starts dragging at (106,108).
    if (!data_.dragging && (at - data_.pressPosition).magnitude() >= pixelDragThreshold) {
        data_.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        // A drag taken by another object than the pressed one ends the press without a click.
        if (GameObject* pressed = press_.get(); pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.eligibleForClick = false;
            // The pressed object has had its OnPointerUp, and clearing press_ keeps Release from
            // sending a second one.
            press_ = nullptr;
            data_.pointerPress = nullptr;
        }
    }
    // The frame that begins a drag can also send the first OnDrag. drag_ is read again because a
    // begin handler may have destroyed the object.
    if (data_.dragging && (data_.delta.x != 0.0f || data_.delta.y != 0.0f))
        Execute<IDragHandler>(drag_.get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(Vector2 at) {
    data_.delta = at - data_.position;
    data_.position = at;
    if (uiPress_) {
        GameObject* over = RaycastUI(at);
        data_.pointerCurrentRaycast = over;
        GameObject* pressed = press_.get();
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        // The nearest click handler at the release point must be the pressed object, so releasing
        // over another child of a button still clicks it. A drag by the pressed object itself does
        // not cancel the click, which comes before OnEndDrag.
        if (pressed && data_.eligibleForClick && HandlerInParents<IPointerClickHandler>(over) == pressed)
            Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
        if (data_.dragging)
            Execute<IEndDragHandler>(drag_.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    } else if (mouseObject_) {
        Collider* pressed = mouseCollider_.get();
        // Needs the same collider, not just the same object; OnMouseUp follows wherever the
        // release happens.
        if (pressed && ColliderUnder(at) == pressed) SendMouse(&Behaviour::OnMouseUpAsButton);
        SendMouse(&Behaviour::OnMouseUp);
    }
    EndPress();
}

void EventSystem::EndPress() {
    pressing_ = false;
    uiPress_ = false;
    press_ = nullptr;
    drag_ = nullptr;
    mouseObject_ = nullptr;
    mouseCollider_ = nullptr;
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.dragging = false;
}

void EventSystem::SceneUnloading(Scene&) {
    // The press is dropped without an up, click or end-drag call.
    EndPress();
}

// ---------------------------------------------------------------------------------------------- 3D colliders

Collider* EventSystem::ColliderUnder(Vector2 at) {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Ray ray = cam->ScreenPointToRay({at.x, at.y, 0.0f});
    // Layers the camera does not draw cannot be pressed, and layer 2 is removed as well.
    const LayerMask mask{cam->cullingMask & ~(1u << kIgnoreRaycastLayer)};
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, cam->farClipPlane - cam->nearClipPlane, mask)) return nullptr;
    return hit.collider;
}

// To the running behaviours of the pressed object that handle pointer callbacks.
void EventSystem::SendMouse(void (Behaviour::*callback)()) {
    GameObject* target = mouseObject_.get();
    if (!target) return;
    // mouseObject_ is tested before target is used again, because a callback may destroy the
    // object or end the press.
    for (std::size_t i = 0; mouseObject_ && i < target->components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(target->components()[i].get());
        if (b && (b->callbacks() & kCallsPointer) && b->isActiveAndEnabled()) (b->*callback)();
    }
}

}  // namespace engine
