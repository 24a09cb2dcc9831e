#pragma once
// Pointer notifications of UI elements. A component receives them by implementing the handler
// interfaces; the event system sends each to the nearest object, from the one under the pointer
// upwards, that has an active and enabled handler of that kind.
#include "platform/math/Vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vector2 position;                             // pixels, origin bottom left
    Vector2 pressPosition;                        // where the press began
    Vector2 delta;                                // movement since the last frame
    GameObject* pointerPress = nullptr;           // the object that took the press
    GameObject* pointerDrag = nullptr;            // the object that takes drag notifications
    GameObject* pointerCurrentRaycast = nullptr;  // the element under the pointer now
    bool dragging = false;
    bool eligibleForClick = false;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine
