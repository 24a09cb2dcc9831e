/*
 * Stacks three centred circle images into a coin: CoinIcon makes the rim under the parent, then
 * hangs the face and the shine on the rim, so moving or hiding the returned object takes the whole
 * coin with it.
 */
#include "uikit/CoinArt.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "uikit/Resources.h"

namespace StandardAssets {

namespace {

engine::Image& CoinDisc(engine::GameObject& parent, const char* name, float size, engine::Color color) {
    engine::RectTransform& rect = engine::RectTransform::CreateObject(name, &parent.transform());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({size, size});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = engine::Sprite::BuiltIn(engine::Sprite::kCircle);
    image.color = color;
    image.raycastTarget = false;
    return image;
}

}  // namespace

engine::GameObject& CoinIcon(engine::GameObject& parent, float size) {
    const Palette gold = Resources::GetColors(UIColors::gold);
    engine::Image& rim = CoinDisc(parent, "Coin", size, gold[kBackground]);
    // At size 100 the face is 80 wide, which leaves a rim 10 thick, and the shine is 42.
    CoinDisc(rim.gameObject(), "Face", size * 0.8f, gold[kFront]);
    CoinDisc(rim.gameObject(), "Shine", size * 0.42f, gold[kGloss]);
    return rim.gameObject();
}

}  // namespace StandardAssets
