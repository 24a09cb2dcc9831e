/*
 * Lays out UI rectangles from anchors, pivot and size delta, computing sizes and offsets on demand
 * rather than storing them. Setters of anchors, pivot and size go through ChangeKeepingPosition,
 * which notes the old anchored position and rectangle, applies the change, restores the anchored
 * position and then lets RelayoutChildren walk down the tree. Setting only the anchored position
 * skips that walk, because rect() does not depend on where the object is.
 */
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

RectTransform& RectTransform::CreateObject(std::string name, Transform* parent) {
    GameObject& go = GameObject::Create(std::move(name), parent);
    return go.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (RectTransform* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // In a parent 200 wide, anchors 0 and 1 with a size delta of -20 give a width of 180, and a
    // pivot of 0.5 puts the left edge at -90. Where the anchors coincide the first term is zero
    // and the size is the size delta itself.
    Vector2 size = Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    // The point that anchored positions are measured from, in the parent's local space. For a
    // parent spanning -100 to 100, anchors 0 and 1 and pivot 0.25, it is -100 + 200 * 0.25 = -50.
    return parent.min() + Scale(parent.size(), Lerp2(anchorMin_, anchorMax_, pivot_));
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 local = transform().localPosition();
    return Vector2{local.x, local.y} - AnchorReference(ParentRect());
}

void RectTransform::PlaceAt(Vector2 anchored, const Rect& parent) {
    Vector2 at = AnchorReference(parent) + anchored;
    Vector3 local = transform().localPosition();
    if (local.x != at.x || local.y != at.y) transform().SetLocalPosition({at.x, at.y, local.z});
}

void RectTransform::RelayoutChildren(const Rect& before) {
    const Rect after = rect();
    // Ends the recursion early: a child whose anchors coincide keeps its size when the parent is
    // resized, so nothing below it has to move.
    if (after == before) return;
    for (Transform* child : transform().children()) {
        RectTransform* rt = child->gameObject().GetComponent<RectTransform>();
        if (!rt) continue;
        Vector3 local = child->localPosition();
        // The child's local position still belongs to the old parent rectangle, so it is measured
        // against that one. anchoredPosition() would use the new rectangle and give a different
        // value.
        Vector2 anchored = Vector2{local.x, local.y} - rt->AnchorReference(before);
        // The child's own rect() already answers for the resized parent, so its former rectangle
        // has to be rebuilt from `before`.
        Rect childBefore = rt->RectIn(before);
        rt->PlaceAt(anchored, after);
        rt->RelayoutChildren(childBefore);
    }
}

template <typename F>
void RectTransform::ChangeKeepingPosition(F&& change) {
    // These three must be read before change() runs, because the anchored position and rectangle
    // are computed from the very fields it overwrites.
    const Rect parent = ParentRect();
    const Vector2 anchored = anchoredPosition();
    const Rect before = rect();
    change();
    PlaceAt(anchored, parent);
    RelayoutChildren(before);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    ChangeKeepingPosition([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
    ChangeKeepingPosition([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Both anchors change in one step, so the children are laid out once and not also for a
    // half-changed rectangle.
    ChangeKeepingPosition([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 v) {
    // A new pivot shifts the rectangle's corner even at the same size, so the children are moved
    // as well.
    ChangeKeepingPosition([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    ChangeKeepingPosition([&] { sizeDelta_ = v; });
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    PlaceAt(v, ParentRect());
}

Vector2 RectTransform::offsetMin() const {
    // With anchored position 0, size delta -20 and pivot 0.5 this is 0 + 10 = 10, and offsetMax is
    // -10: an inset of 10 on both sides.
    return anchoredPosition() - Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    // Moves the lower-left corner while offsetMax holds. Going from 10 to 30 in the example of
    // offsetMin gives offset 20, anchored position 10 and size delta -40, so offsetMax is still 10
    // - 20 = -10.
    Vector2 anchored = anchoredPosition() + Scale(offset, Vector2::one() - pivot_);
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    // The mirror case: the upper-right corner moves, and the pivot's share of the offset goes to
    // the anchored position so that offsetMin holds.
    Vector2 anchored = anchoredPosition() + Scale(offset, pivot_);
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ParentRect().size();
    Vector2 d = sizeDelta_;
    // Subtracts what the anchors already contribute: 150 wide in a parent of 200 with anchors 0
    // and 1 needs a size delta of -50. The other axis keeps its delta.
    if (axis == Axis::Horizontal)
        d.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

void RectTransform::SetSize(Vector2 size) {
    Vector2 parentSize = ParentRect().size();
    SetSizeDelta(size - Scale(parentSize, anchorMax_ - anchorMin_));
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4& m = transform().localToWorldMatrix();
    for (Vector3& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

}  // namespace engine
