#pragma once
// Routes the pointer each frame, after input is read and before Update. A press goes to the topmost UI
// element under the pointer that catches taps; then release goes to the element that took the press
// and a click to it when the release is over it too. Drags begin past pixelDragThreshold. When no UI
// element catches the press, it goes to the nearest 3D collider under the pointer seen from
// Camera::main(): OnMouseDown, OnMouseDrag every later frame while held, then OnMouseUpAsButton when
// released over the same collider and OnMouseUp, to the behaviours of the collider's object.
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Collider;
class Graphic;

class EventSystem : public EngineSystem {
public:
    EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The running engine's event system, made on first use. Canvases and cameras ask for it when they are
    // enabled; a host whose scenes have neither but still want pointer routing asks for it at start.
    static EventSystem& Get() { return Engine::Get().Service<EventSystem>(); }

    float pixelDragThreshold = 10.0f;

    // The topmost UI element under the screen point that catches taps, or null.
    GameObject* RaycastUI(Vector2 screenPoint);
    bool IsPointerOverGameObject();
    const PointerEventData& pointer() const { return data_; }
    bool isPressing() const { return pressing_; }
    // The collider that took the press in progress, while it exists.
    Collider* pressedCollider() const;

    void ProcessInput() override;
    void SceneUnloading(Scene&) override;

private:
    void Press(Vector2 at);
    void Hold(Vector2 at);
    void Release(Vector2 at);
    void EndPress();
    bool Catches(const Graphic& graphic, const Canvas& canvas, Vector2 at) const;
    // The nearest collider under the pointer seen from the main camera.
    static Collider* ColliderUnder(Vector2 at);
    void SendMouse(void (Behaviour::*callback)());

    PointerEventData data_;
    bool pressing_ = false;
    bool uiPress_ = false;
    Ref<GameObject> press_;
    Ref<GameObject> drag_;
    Ref<GameObject> mouseObject_;  // the object whose collider took the press
    Ref<Collider> mouseCollider_;
    std::vector<Canvas*> canvases_;
    std::vector<Graphic*> graphics_;
};

}  // namespace engine
