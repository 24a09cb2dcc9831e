#pragma once
// A sprite: an area of a texture with a pivot, or one of the shapes a back end draws itself
// (rounded rectangle, circle, icons by id), named so content can refer to it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Hash.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "platform/render/VectorArt.h"

namespace engine {

class Sprite {
public:
    // Built-in shapes; icons are "Icon/<id>", e.g. "Icon/Lock".
    static constexpr std::string_view kRoundedRect = "RoundedRect";
    static constexpr std::string_view kCircle = "Circle";
    static constexpr std::string_view kIconPrefix = "Icon/";

    // An area of the texture; the pivot is relative to the area (0.5, 0.5 = centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    // The one shared sprite of a built-in shape or icon; the same name gives the same sprite.
    static std::shared_ptr<Sprite> BuiltIn(std::string_view name);
    static std::shared_ptr<Sprite> Icon(std::string_view id) {
        return BuiltIn(std::string(kIconPrefix) + std::string(id));
    }

    // A sprite drawn from vector artwork, rasterised by the back end at the size it is shown.
    static std::shared_ptr<Sprite> FromArt(std::string name, std::shared_ptr<const VectorArt> art);

    std::string name;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<const VectorArt> art;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    bool isBuiltIn() const { return builtIn_ != 0; }
    NameHash builtInName() const { return builtIn_; }
    bool IsBuiltIn(std::string_view n) const { return builtIn_ == HashName(n); }
    // Size in pixels of the area (a built-in shape has none and stretches to its image).
    Vector2 size() const { return rect.size(); }

private:
    NameHash builtIn_ = 0;
};

}  // namespace engine
