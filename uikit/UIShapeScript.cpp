/*
 * Builds a stack of tagged layer objects under one group and lays them out from the style record
 * `element`. SpawnObjects comes first: it finds the group and the layers by their UILayerID tags,
 * creates what is lacking and sorts the children by layer number. SetShape then walks the layer
 * references that step left behind and gives each image its size, corners, position and colour, in
 * that order, because later steps read the size set by the first. Both can be repeated, since
 * existing layers are reused. Text and icon layers are recognised, but neither call creates or
 * styles them.
 */
#include "uikit/UIShapeScript.h"

#include <algorithm>

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "uikit/DesignTime.h"

namespace StandardAssets {

void UIShapeScript::ShapeStyleSettings::Clone(const ShapeStyleSettings& deriveFrom) {
    // Both values are saved before the assignment below overwrites the whole record, then put back
    // at the end. The icon sprite is a shared pointer, so both records refer to the same sprite
    // afterwards.
    const bool keepUniform = uniform;
    const float keepUniformRadius = cornerRadiusUniform;
    *this = deriveFrom;
    frontGradient = ColorGradient{deriveFrom.frontGradient.colorKeys, deriveFrom.frontGradient.alphaKeys};
    uniform = keepUniform;
    cornerRadiusUniform = keepUniformRadius;
}

void UIShapeScript::OnEnable() {
    if (!DesignTime::active) gameObject().SetActive(false);
}

void UIShapeScript::SpawnObjects() {
    // Has to run before the loop: CreateNew reuses the objects these references name, and with
    // stale or empty ones it would build a second set of layers.
    CheckExisting();
    for (UILayer layer : {UILayer::back, UILayer::front, UILayer::outline, UILayer::outoutline, UILayer::top})
        CreateNew(layer);
    ChangeSiblingIndex();
}

void UIShapeScript::CheckExisting() {
    engine::Transform& self = transform();
    // A group reference that is already set is trusted as it is; otherwise the first direct child
    // tagged `parent` becomes the group, and a new one is made only when there is none.
    if (!childGroup) {
        for (int i = 0; i < self.childCount() && !childGroup; ++i)
            if (auto* id = self.GetChild(i)->gameObject().GetComponent<UILayerID>();
                id && id->uilayer == UILayer::parent)
                childGroup = self.GetChild(i);
        if (!childGroup) {
            engine::GameObject& group = engine::RectTransform::CreateObject("childGroup", &self).gameObject();
            group.AddComponent<UILayerID>().uilayer = UILayer::parent;
            childGroup = &group.transform();
        }
    }
    engine::Transform& group = *childGroup;
    group.SetParent(&self, false);
    group.SetAsFirstSibling();
    group.gameObject().SetName("childGroup");
    group.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The references are cleared and claimed afresh from the children, so they describe what the
    // group holds now and not what an earlier run left. Matching goes by tag, never by object
    // name.
    imgBack = imgFront = imgOutline = imgOutoutline = imgTop = nullptr;
    txtFront = txtOutline = nullptr;
    imgIcon = nullptr;
    for (int i = 0; i < group.childCount(); ++i) {
        engine::GameObject& child = group.GetChild(i)->gameObject();
        auto* id = child.GetComponent<UILayerID>();
        // Tags from `parent` upwards are no layers, and untagged children are foreign objects;
        // both are left alone.
        if (id == nullptr || static_cast<int>(id->uilayer) >= static_cast<int>(UILayer::parent)) continue;
        // A child that lacks the expected component hands in null, so the reference stays empty
        // and a later child of the same layer can still claim it.
        auto claim = [&](auto& ref, auto* component) {
            if (!ref) ref = component;  // a second object of the same layer stays where it is
        };
        switch (id->uilayer) {
            case UILayer::outoutline:
                claim(imgOutoutline, child.GetComponent<engine::RoundedImage>());
                break;
            case UILayer::outline:
                claim(imgOutline, child.GetComponent<engine::RoundedImage>());
                break;
            case UILayer::top:
                claim(imgTop, child.GetComponent<engine::RoundedImage>());
                break;
            case UILayer::back:
                claim(imgBack, child.GetComponent<engine::RoundedImage>());
                break;
            case UILayer::front:
                claim(imgFront, child.GetComponent<engine::RoundedImage>());
                break;
            case UILayer::txtOutline:
                claim(txtOutline, child.GetComponent<engine::Text>());
                break;
            case UILayer::txtFront:
                claim(txtFront, child.GetComponent<engine::Text>());
                break;
            case UILayer::icon:
                claim(imgIcon, child.GetComponent<engine::Image>());
                break;
            default:
                break;
        }
    }
}

// Returns null both for a layer that has no object yet and for a value that is no layer; Create
// takes null as the request to make a new object.
engine::GameObject* UIShapeScript::LayerObject(UILayer layer) const {
    auto objectOf = [](const auto& ref) -> engine::GameObject* { return ref ? &ref->gameObject() : nullptr; };
    switch (layer) {
        case UILayer::outoutline:
            return objectOf(imgOutoutline);
        case UILayer::outline:
            return objectOf(imgOutline);
        case UILayer::top:
            return objectOf(imgTop);
        case UILayer::back:
            return objectOf(imgBack);
        case UILayer::front:
            return objectOf(imgFront);
        case UILayer::txtOutline:
            return objectOf(txtOutline);
        case UILayer::txtFront:
            return objectOf(txtFront);
        case UILayer::icon:
            return objectOf(imgIcon);
        default:
            return nullptr;
    }
}

void UIShapeScript::CreateNew(UILayer layer) {
    // The layer number is also used as the sibling index, and `parent` tags the group itself, so
    // values outside the layer range are refused.
    if (static_cast<int>(layer) < 0 || static_cast<int>(layer) >= static_cast<int>(UILayer::parent)) return;
    // The references are set again after this call because a new object gets its component only
    // inside Create.
    engine::GameObject& go = Create(LayerObject(layer), layer);
    switch (layer) {
        case UILayer::outoutline:
            imgOutoutline = go.GetComponent<engine::RoundedImage>();
            break;
        case UILayer::outline:
            imgOutline = go.GetComponent<engine::RoundedImage>();
            break;
        case UILayer::top:
            imgTop = go.GetComponent<engine::RoundedImage>();
            break;
        case UILayer::back:
            imgBack = go.GetComponent<engine::RoundedImage>();
            break;
        case UILayer::front:
            imgFront = go.GetComponent<engine::RoundedImage>();
            break;
        case UILayer::txtOutline:
            txtOutline = go.GetComponent<engine::Text>();
            break;
        case UILayer::txtFront:
            txtFront = go.GetComponent<engine::Text>();
            break;
        case UILayer::icon:
            imgIcon = go.GetComponent<engine::Image>();
            break;
        default:
            break;
    }
}

engine::GameObject& UIShapeScript::Create(engine::GameObject* object, UILayer layer) {
    engine::GameObject& go =
        object != nullptr ? *object
                          : engine::RectTransform::CreateObject(std::string(ToString(layer))).gameObject();
    go.SetName(std::string(ToString(layer)));
    go.transform().SetParent(childGroup.get(), false);
    // The icon keeps its own position when it is reused; the other layers go back to the group's
    // origin and SetPosition moves them from there.
    if (layer != UILayer::icon) go.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Provisional: while layers are still being added the group may hold fewer children than this
    // index, so ChangeSiblingIndex settles the order at the end.
    go.transform().SetSiblingIndex(static_cast<int>(layer));
    auto* id = go.GetComponent<UILayerID>();
    if (id == nullptr) id = &go.AddComponent<UILayerID>();
    // Written for reused objects as well, since the tag is what the next CheckExisting searches
    // for.
    id->uilayer = layer;
    if (layer == UILayer::txtOutline || layer == UILayer::txtFront) {
        if (go.GetComponent<engine::Text>() == nullptr) go.AddComponent<engine::Text>();
    } else {
        if (go.GetComponent<engine::Image>() == nullptr) go.AddComponent<engine::RoundedImage>();
        if (layer == UILayer::front && go.GetComponent<UIGradientScript>() == nullptr)
            go.AddComponent<UIGradientScript>();
    }
    return go;
}

void UIShapeScript::ChangeSiblingIndex() {
    engine::Transform* group = childGroup.get();
    if (group == nullptr) return;
    std::vector<engine::Transform*> children;
    children.reserve(static_cast<std::size_t>(group->childCount()));
    // The children are copied into a list first, because SetSiblingIndex reorders the very
    // sequence this loop reads and a direct walk could skip or repeat some.
    for (int i = 0; i < group->childCount(); ++i) children.push_back(group->GetChild(i));
    for (engine::Transform* child : children)
        if (auto* id = child->gameObject().GetComponent<UILayerID>())
            child->SetSiblingIndex(static_cast<int>(id->uilayer));
}

void UIShapeScript::SetShape() {
    Set(imgOutline.get(), UILayer::outline);
    Set(imgBack.get(), UILayer::back);
    Set(imgFront.get(), UILayer::front);
    Set(imgTop.get(), UILayer::top);
    Set(imgOutoutline.get(), UILayer::outoutline);
}

void UIShapeScript::Set(engine::RoundedImage* image, UILayer layer) {
    if (image == nullptr) return;
    // The order is binding: SetCorners and SetPosition both read the sizeDelta written by SetSize,
    // and SetPosition may then replace the height of the back layer.
    SetSize(*image, layer);
    SetCorners(*image, layer);
    SetPosition(*image, layer);
    SetColor(*image, layer);
}

// Outline widths are totals over both sides, not per side: for a 210 x 70 shape with outlineWidth
// 10 and outlineBackWidth 6, the outline becomes 220 x 80 and the outer outline 226 x 86. Layers
// whose thickness is zero are deactivated and come back once it is positive; the front is never
// switched here.
void UIShapeScript::SetSize(engine::RoundedImage& image, UILayer layer) {
    const ShapeStyleSettings& e = element;
    engine::RectTransform& rect = engine::RectTransform::Of(image.gameObject());
    const float w = e.width, h = e.height;
    switch (layer) {
        case UILayer::outoutline: {
            const float grow = e.outlineWidth + e.outlineBackWidth;
            rect.SetSizeDelta({w + grow, h + grow});
            // The height alone is enough to keep this layer active, because SetPosition shifts it
            // down by that amount and it then shows below the shape.
            image.gameObject().SetActive(e.outlineBackWidth > 0.0f || e.outlineBackHeight > 0.0f);
            break;
        }
        case UILayer::outline:
            rect.SetSizeDelta({w + e.outlineWidth, h + e.outlineWidth});
            image.gameObject().SetActive(e.outlineWidth > 0.0f);
            break;
        case UILayer::top:
            rect.SetSizeDelta({w, h - e.backHeight});
            image.gameObject().SetActive(e.topHeight > 0.0f);
            break;
        case UILayer::back:
            rect.SetSizeDelta({w, h - 2.0f});
            image.gameObject().SetActive(e.backHeight > 0.0f);
            break;
        case UILayer::front:
            // Clamped at zero so that thick back and top strips cannot give a negative size. With
            // height 70, backHeight 8 and topHeight 4 the face is 58 high.
            rect.SetSizeDelta(
                {std::max(w - e.frontWidth, 0.0f), std::max(h - e.backHeight - e.topHeight, 0.0f)});
            break;
        default:
            break;
    }
}

void UIShapeScript::SetCorners(engine::RoundedImage& image, UILayer layer) {
    const ShapeStyleSettings& e = element;
    std::array<float, 4> r = e.uniform ? std::array<float, 4>{e.cornerRadiusUniform, e.cornerRadiusUniform,
                                                              e.cornerRadiusUniform, e.cornerRadiusUniform}
                                       : e.cornerRadius;
    if (!e.maxCorner) {
        // Half the height left above the back strip is the largest radius allowed unless maxCorner
        // is set. Radii over the limit shrink by the one factor that brings the largest onto it,
        // the others stay: height 70 and backHeight 8 give 31, so 62 becomes 31 and 40 becomes 20,
        // while 25 remains 25.
        const float limit = (e.height - e.backHeight) * 0.5f;
        const float m = *std::max_element(r.begin(), r.end());
        if (m > limit)
            for (float& radius : r)
                if (radius > limit) radius *= limit / m;
    }
    // Outlines are larger than the shape, so their radii grow in proportion: an outline 77 high
    // around a height of 70 turns radius 20 into 22. This follows the limit above, so an outline
    // radius may exceed it. The height test prevents a division by zero.
    if ((layer == UILayer::outoutline || layer == UILayer::outline) && e.height != 0.0f) {
        const float k = engine::RectTransform::Of(image.gameObject()).sizeDelta().y / e.height;
        for (float& radius : r) radius *= k;
    }
    image.SetRadii({r[0], r[1], r[2], r[3]});
}

void UIShapeScript::SetPosition(engine::RoundedImage& image, UILayer layer) {
    const ShapeStyleSettings& e = element;
    engine::RectTransform& rect = engine::RectTransform::Of(image.gameObject());
    const engine::Vector2 at = rect.anchoredPosition();
    switch (layer) {
        case UILayer::outoutline:
            rect.SetAnchoredPosition({at.x, -e.outlineBackHeight});
            break;
        case UILayer::top:
            // The top strip is shorter by backHeight, and raising it by half of that lines its
            // upper edge up with the shape's when the pivot is centred: 62 / 2 + 4 = 35 for height
            // 70 and backHeight 8.
            rect.SetAnchoredPosition({at.x, e.backHeight * 0.5f});
            break;
        case UILayer::back:
            if (e.topHeight > 0.0f) {
                rect.SetPivot({0.5f, 0.0f});
                // Reads the height from SetSize before the next line replaces it. For height 70
                // and topHeight 4 that is 68, so the bottom edge sits at -34 and the layer then
                // becomes 64 high; swapping the two lines would put the edge at -32.
                rect.SetAnchoredPosition({0.0f, -rect.sizeDelta().y * 0.5f});
                rect.SetSizeDelta({e.width, e.height - e.topHeight - 2.0f});
            } else {
                // The pivot is set back explicitly because an earlier pass with a top strip leaves
                // it at the bottom edge.
                rect.SetPivot({0.5f, 0.5f});
                rect.SetAnchoredPosition({0.0f, -2.0f});
            }
            break;
        case UILayer::front:
            // With the pivot on the upper edge the face hangs down from just below the top strip.
            // For height 70, topHeight 4 and backHeight 8 it runs from 31 to -27, leaving 8 units
            // above the lower edge at -35 for the back.
            rect.SetPivot({0.5f, 1.0f});
            rect.SetAnchoredPosition({at.x, e.height * 0.5f - e.topHeight});
            break;
        default:
            break;
    }
}

void UIShapeScript::SetColor(engine::RoundedImage& image, UILayer layer) {
    const ShapeStyleSettings& e = element;
    switch (layer) {
        case UILayer::outoutline:
            image.color = e.outlineBackColor;
            break;
        case UILayer::outline:
            image.color = e.outlineColor;
            break;
        case UILayer::top:
            image.color = e.topColor;
            break;
        case UILayer::back:
            image.color = e.backColor;
            break;
        case UILayer::front:
            // With `gradient` set, the face's colour and sprite are left untouched here. Without
            // it, the gradient component is switched off and the sprite dropped, so a face that
            // had a gradient before returns to the flat colour.
            if (!e.gradient) {
                if (auto* gradient = image.gameObject().GetComponent<UIGradientScript>())
                    gradient->setGradient = false;
                image.color = e.frontColor;
                image.sprite = nullptr;
            }
            break;
        default:
            break;
    }
}

}  // namespace StandardAssets
