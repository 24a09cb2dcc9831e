/*
 * Bakes colour ramps into textures one pixel wide and runs the two button effects. UIGradient
 * fills a RawImage from a sky preset or its own two colours, while UIGradientScript samples a
 * ColorGradient into a sprite and shares it through the table in kitState under uniqueID. Both
 * hand their pixel list to ColumnTexture. vfxGloss and vfxGlow keep their progress in scalar and
 * advance it by unscaled time, so they run on while game time is paused.
 */
#include "uikit/Gradients.h"

#include <algorithm>
#include <ctime>

#include "core/Config.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Graphic.h"

namespace StandardAssets {

namespace {

engine::Color Hsv(float degrees, float s, float v) {
    return engine::Color::HSVToRGB(degrees / 360.0f, s, v);
}

engine::Color Blend(engine::Color from, engine::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Keys must be sorted by time; a time outside their range takes the nearest end key. With keys at
// 0.2 and 0.6, t = 0.3 gives k = 0.25. Two keys at the same time make a hard step: exactly there
// the earlier one counts, just after it the later one.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float k = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
        return Blend(get(keys[i - 1]), get(keys[i]), k);
    }
    return get(keys.back());
}

std::shared_ptr<engine::Texture> ColumnTexture(const std::vector<engine::Color>& pixels) {
    auto texture = std::make_shared<engine::Texture>(1, static_cast<int>(pixels.size()));
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    texture->filterMode = engine::FilterMode::Trilinear;
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

}  // namespace

engine::Color ColorGradient::Evaluate(float t) const {
    auto asColor = [](const ColorKey& k) { return k.color; };
    // Alpha travels in a Color so that Sample and Blend serve both lists. Without alpha keys the
    // white fallback makes the result opaque.
    auto asAlpha = [](const AlphaKey& k) { return engine::Color(0, 0, 0, k.alpha); };
    engine::Color c = Sample(colorKeys, t, engine::Color::white(), asColor);
    c.a = Sample(alphaKeys, t, engine::Color::white(), asAlpha).a;
    return c;
}

// [SECTION] UIGradient

void UIGradient::OnDestroy() {
    // A newer instance may have taken the pointer in Refresh, so it is cleared only while it still
    // refers to this one.
    if (uiGradient == this) uiGradient = nullptr;
}

void UIGradient::Refresh() {
    uiGradient = this;
    img = gameObject().GetComponent<engine::RawImage>();
    SetSkyColor();
    SetColor();
}

void UIGradient::SetSkyColor() {
    if (!sky) return;
    SkyEnds ends;
    if (!SkyColors(skyColor, ends)) return;
    colorTop = ends.top;
    colorBottom = ends.bottom;
}

bool UIGradient::SkyColors(SkyColor preset, SkyEnds& out) {
    struct Preset {
        float top[3], bottom[3];
    };
    static constexpr Preset kPresets[] = {
        {{210, 0.875f, 1}, {195, 0.375f, 1}},      // blue
        {{25, 0.875f, 1}, {50, 0.375f, 1}},        // orange
        {{160, 0.875f, 0.875f}, {75, 0.375f, 1}},  // green
        {{280, 0.875f, 1}, {320, 0.375f, 1}},      // purple
        {{345, 0.875f, 1}, {15, 0.375f, 1}},       // red
        {{220, 1, 0.25f}, {205, 1, 0.25f}},        // space
        {{320, 0.75f, 1}, {50, 0.75f, 1}},         // beach
    };
    // A negative preset wraps to a huge index here, so the single upper bound test rejects it too.
    const auto index = static_cast<std::size_t>(preset);
    if (index >= std::size(kPresets)) return false;
    const Preset& p = kPresets[index];
    out = {Hsv(p.top[0], p.top[1], p.top[2]), Hsv(p.bottom[0], p.bottom[1], p.bottom[2])};
    return true;
}

std::vector<engine::Color> UIGradient::Pixels() const {
    const int q = std::max(qualitySize, 1);
    // With q = 20 the drittel layout gives 60 rows: 0 to 39 stay colorBottom and the ramp fills 40
    // to 59. Its last row blends at 19/20, just short of colorTop.
    const bool thirds = Config::DesignSettings.backgroundColor == BackgroundColor::drittel;
    std::vector<engine::Color> pixels(static_cast<std::size_t>(thirds ? 3 * q : q), colorBottom);
    const std::size_t first = thirds ? static_cast<std::size_t>(2 * q) : 0;
    for (int i = 0; i < q; ++i)
        pixels[first + static_cast<std::size_t>(i)] =
            Blend(colorBottom, colorTop, static_cast<float>(i) / static_cast<float>(q));
    return pixels;
}

void UIGradient::SetColor() {
    backgroundTexture = ColumnTexture(Pixels());
    if (engine::RawImage* raw = img.get()) raw->texture = backgroundTexture;
}

// [SECTION] UIGradientScript

std::map<std::string, std::shared_ptr<engine::Sprite>>& UIGradientScript::gradientTextures() {
    return kitState.gradientTextures;
}

std::string UIGradientScript::GenerateRandom::GenerateRandomKey() {
    std::string key;
    for (int i = 0; i < keyLength; ++i) key += glyphs[engine::Random::Range(0, 36)];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H-%M-%S", &utc);
    return key + stamp;
}

// Drops the shared entry and this instance's key. Others with that key keep the sprite they hold,
// but the next Init under it builds a new one; this instance gets a fresh key from Init and stops
// sharing.
void UIGradientScript::Reset() {
    if (uniqueID.empty()) return;
    auto& table = gradientTextures();
    if (auto it = table.find(uniqueID); it != table.end() && it->second) table.erase(it);
    uniqueID.clear();
}

void UIGradientScript::Refresh() {
    Reset();
    Init();
}

void UIGradientScript::Init() {
    if (uniqueID.empty()) uniqueID = GenerateRandom::GenerateRandomKey();
    img = gameObject().GetComponent<engine::Image>();
    if (!img) {
        engine::Log::Error("SA: UIGradientScript: No image found");
        return;
    }
    auto& table = gradientTextures();
    // On a hit, gradient and quality are not read, so a change to them shows after Refresh, not
    // after another Init.
    if (auto it = table.find(uniqueID); it != table.end()) {
        sprite = it->second;
        img->sprite = sprite;
        return;
    }
    SetColor();
    table[uniqueID] = sprite;
}

void UIGradientScript::SetColor() {
    const int q = std::max(quality, 1);
    std::vector<engine::Color> pixels(static_cast<std::size_t>(q));
    for (int i = 0; i < q; ++i)
        pixels[static_cast<std::size_t>(i)] =
            gradient.Evaluate(static_cast<float>(i) / static_cast<float>(q));
    backgroundTexture = ColumnTexture(pixels);
    sprite = engine::Sprite::Create(backgroundTexture, {0.5f, 0.5f}, 100.0f);
    if (engine::Image* image = img.get()) image->sprite = sprite;
}

// [SECTION] vfxGloss

void vfxGloss::SetStart(float xPos) {
    startPos = {-xPos, 0.0f};
    endPos = {xPos, 0.0f};
    tr = &transform();
    transform().SetLocalPosition({startPos.x, startPos.y, 0.0f});
}

void vfxGloss::LateUpdate() {
    if (startAnimate) Step(engine::Time::unscaledDeltaTime());
}

void vfxGloss::Step(float dt) {
    // The constant step is needed because easing alone slows down without a sure landing on
    // exactly 1, which the restart below tests for. From 0 with dt = 0.1 the step gives 0.0075 and
    // the easing lifts it to about 0.231. The min keeps a long frame from overshooting.
    scalar = engine::Mathf::MoveTowards(scalar, 1.0f, dt * 0.075f);
    scalar = scalar + (1.0f - scalar) * std::min(dt * 2.25f, 1.0f);
    const float k = engine::Mathf::Clamp01(scalar);
    if (engine::Transform* t = tr.get())
        t->SetLocalPosition(
            {startPos.x + (endPos.x - startPos.x) * k, startPos.y + (endPos.y - startPos.y) * k, 0.0f});
    if (scalar == 1.0f) scalar = 0.0f;
}

// [SECTION] vfxGlow

void vfxGlow::Awake() {
    image = gameObject().GetComponent<engine::Image>();
}

void vfxGlow::Update() {
    if (startAnimate) Step(engine::Time::unscaledDeltaTime());
}

void vfxGlow::Step(float dt) {
    const float target = animateUp ? 1.0f : 0.0f;
    // Easing and a constant step add up: from 0 with dt = 0.1 the scalar goes to 0.1, then 0.2.
    // MoveTowards lands exactly on the target, so the equality test below can turn the pulse
    // round.
    scalar = scalar + (target - scalar) * std::min(dt, 1.0f);
    scalar = engine::Mathf::MoveTowards(scalar, target, dt);
    if (scalar == target) animateUp = !animateUp;
    if (engine::Image* i = image.get()) i->color = Blend(startColor, endColor, scalar);
}

}  // namespace StandardAssets
