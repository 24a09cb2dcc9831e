#pragma once
// The rectangle of a UI object, beside its Transform. Anchors are fractions of the parent's rectangle;
// the pivot is the fraction of this rectangle that sits at the transform's local position. The
// transform's local position stays the truth for where the object is: anchoredPosition is read from it,
// and resizing a parent moves its children so that their anchored positions hold.
#include <array>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/render/Rect.h"

namespace engine {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // A new object with a rect transform (anchors and pivot centred, size 100 x 100) under the parent.
    static RectTransform& CreateObject(std::string name, Transform* parent = nullptr);
    // The object's rect transform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    // Keep the anchored position and size delta (the rectangle moves with the new anchors or pivot).
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Makes the rectangle this wide or high whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(Vector2 size);

    // In this object's local space: lower-left corner at -pivot * size.
    Rect rect() const { return RectIn(ParentRect()); }
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent's rectangle; an object whose parent has no rect transform (a root canvas) has an empty one
    // at the origin, so its size is its size delta.
    Rect ParentRect() const;
    RectTransform* parentRect() const;

private:
    Rect RectIn(const Rect& parent) const;
    Vector2 AnchorReference(const Rect& parent) const;
    void PlaceAt(Vector2 anchored, const Rect& parent);
    // This rectangle changed from `before`: move the children so their anchored positions hold.
    void RelayoutChildren(const Rect& before);
    template <typename F>
    void ChangeKeepingPosition(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
