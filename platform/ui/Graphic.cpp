/*
 * Works out the derived values of drawn UI elements: corner radii that fit a given size, alpha
 * after the canvas groups, and shared fonts by name. Setting one radius or four only stores the
 * value and flips a flag; radii() resolves which is in force, and FittedRadii starts from that
 * result.
 */
#include "platform/ui/Graphic.h"

#include <map>
#include <string>

#include "platform/animation/AnimationBindings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {
void SetImageAlpha(Image& image, float alpha) {
    image.color.a = alpha;
}
}  // namespace

Image::Image() {
    // The static's initialiser runs once per process, so the first Image built registers the
    // property and later ones skip it; the comma expression supplies the true.
    static const bool registered =
        (AnimatedProperties::Register<Image, &SetImageAlpha>("Image.color.a"), true);
    (void)registered;
}

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

float Graphic::InheritedAlpha() const {
    return color.a * CanvasGroup::AlphaOf(gameObject());
}

void RoundedImage::SetRadius(float r) {
    uniform_ = true;
    uniformRadius_ = r;
}

void RoundedImage::SetRadii(CornerRadii r) {
    uniform_ = false;
    radii_ = r;
}

CornerRadii RoundedImage::radii() const {
    if (uniform_) return {uniformRadius_, uniformRadius_, uniformRadius_, uniformRadius_};
    return radii_;
}

CornerRadii RoundedImage::FittedRadii(float width, float height) const {
    CornerRadii r = radii();
    r.x = std::max(r.x, 0.0f);
    r.y = std::max(r.y, 0.0f);
    r.z = std::max(r.z, 0.0f);
    r.w = std::max(r.w, 0.0f);
    // Each side holds the radii of its two corners; the tightest side scales all four alike.
    float f = 1.0f;
    // With 100 x 40 and four radii of 30, the top needs 60 and fits, but the left needs 60 of 40,
    // so f becomes 0.667 and every radius 20. A side of zero or less gives f = 0, and the second
    // test prevents dividing by zero.
    auto fit = [&](float side, float a, float b) {
        if (a + b > side && a + b > 0.0f) f = std::min(f, std::max(side, 0.0f) / (a + b));
    };
    fit(width, r.x, r.y);   // top
    fit(width, r.w, r.z);   // bottom
    fit(height, r.x, r.w);  // left
    fit(height, r.y, r.z);  // right
    return {r.x * f, r.y * f, r.z * f, r.w * f};
}

std::shared_ptr<Font> Font::Named(std::string_view name) {
    // Transparent comparison lets find take the string_view without building a string. The map
    // holds a reference of its own, so a font stays alive after its users let go.
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    auto it = fonts.find(name);
    if (it != fonts.end()) return it->second;
    auto font = std::make_shared<Font>();
    font->name = std::string(name);
    fonts.emplace(font->name, font);
    return font;
}

}  // namespace engine
