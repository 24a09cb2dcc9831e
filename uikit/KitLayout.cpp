/*
 * Writes anchors, pivot, size and position in one go.
 */
#include "uikit/KitLayout.h"

#include "platform/ui/RectTransform.h"

namespace StandardAssets {

void Place(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 offset,
           engine::Vector2 size) {
    rect.SetAnchors(anchor, anchor);
    // Pivot and anchor being equal, the offset separates matching points: kTopRight with {-20,
    // -20} keeps the object's top-right corner 20 inside the parent's.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
}

void Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
    Place(engine::RectTransform::Of(object), anchor, offset, size);
}

void Stretch(engine::RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With anchors at opposite corners, a zero delta means exactly the parent's size.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

engine::GameObject& UiObject(const std::string& name, engine::GameObject& parent) {
    engine::RectTransform& rect = engine::RectTransform::CreateObject(name, &parent.transform());
    Stretch(rect);
    return rect.gameObject();
}

}  // namespace StandardAssets
