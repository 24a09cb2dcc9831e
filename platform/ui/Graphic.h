#pragma once
// Drawn UI elements: the Graphic base (colour, catches taps or not), Image (sprite, simple or filled),
// RoundedImage (corner radii drawn by the back end), RawImage (a texture with a uv rectangle).
#include <memory>

#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    // Whether the element catches taps (pointer events stop at it).
    bool raycastTarget = true;
    std::shared_ptr<Material> material;  // optional; the back end's UI look otherwise

    RectTransform* rectTransform() const;
    // The nearest canvas on or above the object.
    Canvas* canvas() const;
    // color.a times the alphas of the canvas groups above.
    float InheritedAlpha() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

class Image : public Graphic {
public:
    // Animation clips reach the colour's alpha as "Image.color.a".
    Image();
    Image(const Image&) = default;

    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right,
                         // 2 top, 3 left
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }

private:
    float fillAmount_ = 1.0f;
};

// Four corner radii in canvas units: x top left, y top right, z bottom right, w bottom left.
struct CornerRadii {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    friend bool operator==(const CornerRadii&, const CornerRadii&) = default;
};

class RoundedImage : public Image {
public:
    // One radius for all four corners.
    void SetRadius(float r);
    float radius() const { return uniformRadius_; }
    void SetRadii(CornerRadii r);
    bool uniform() const { return uniform_; }
    CornerRadii radii() const;
    // The radii shrunk in proportion where two neighbours would not fit along a side of this size.
    CornerRadii FittedRadii(float width, float height) const;

private:
    bool uniform_ = true;
    float uniformRadius_ = 0.0f;
    CornerRadii radii_;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
