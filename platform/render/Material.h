#pragma once
// Surface look of a renderer: main colour, main texture with offset and scale, and a few named extra
// colours and floats (e.g. a sky material's bottom colour). Renderers share materials by shared_ptr;
// Renderer::material() makes the renderer's own copy the first time it is asked for.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Hash.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"

namespace engine {

class Material {
public:
    // Named properties a back end understands beyond the main colour and texture.
    static constexpr NameHash kBottomColor =
        HashName("_BottomColor");  // sky gradient bottom (main colour = top)
    static constexpr NameHash kEmissionColor = HashName("_EmissionColor");

    Material() = default;
    explicit Material(std::string n, Color c = Color::white()) : name(std::move(n)), color(c) {}
    // A copy named "<name> (Instance)".
    static std::shared_ptr<Material> InstanceOf(const Material& original);

    std::string name;
    std::string shader = "Standard";
    Color color = Color::white();
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1.0f, 1.0f};

    void SetColor(NameHash property, Color c);
    // The named colour, or `fallback` when it was never set.
    Color GetColor(NameHash property, Color fallback = Color::white()) const;
    bool HasColor(NameHash property) const;
    void SetFloat(NameHash property, float v);
    float GetFloat(NameHash property, float fallback = 0.0f) const;

private:
    struct ColorProperty {
        NameHash name;
        Color value;
    };
    struct FloatProperty {
        NameHash name;
        float value;
    };
    std::vector<ColorProperty> colors_;
    std::vector<FloatProperty> floats_;
};

}  // namespace engine
