#pragma once
// The layered shape builder: turns one record of shape style settings into a stack of image layers that
// together look like a thick, outlined, lit panel or button (outer outline, outline, top strip, back, face).
// It builds at design time only (see tools/uishape); in the running game an object that still carries a
// builder is deactivated when it becomes enabled, so only the built layers are ever shown.
#include <array>
#include <memory>

#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "uikit/Gradients.h"
#include "uikit/KitEnums.h"

namespace engine {
class Image;
class RoundedImage;
class Sprite;
class Text;
}  // namespace engine

namespace StandardAssets {

/// The layer an object of a built shape stands for.
class UILayerID : public engine::Behaviour {
public:
    UILayer uilayer = UILayer::parent;
};

class UIShapeScript : public engine::Behaviour {
public:
    enum class IconPosition : int { center = 0, left = 1, right = 2 };

    struct ShapeStyleSettings {
        static constexpr float minSize = 0.1f;
        static constexpr float maxSize = 500.0f;
        float width = 210.0f;
        float height = 70.0f;
        float frontWidth = 0.0f;
        float outlineWidth = 0.0f;
        float outlineBackWidth = 0.0f;
        float backHeight = 0.0f;
        float topHeight = 0.0f;
        float outlineBackHeight = 0.0f;
        bool gradient = false;
        ColorGradient frontGradient;
        engine::Color frontColor{0.5f, 0.5f, 0.5f, 1.0f};
        engine::Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
        engine::Color outlineBackColor{1.0f, 1.0f, 1.0f, 1.0f};
        engine::Color backColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
        engine::Color topColor{1.0f, 1.0f, 1.0f, 1.0f};
        bool uniform = false;
        float cornerRadiusUniform = 0.0f;
        std::array<float, 4> cornerRadius{0.0f, 0.0f, 0.0f, 0.0f};  // x, y, z, w
        bool maxCorner = false;
        bool automaticTextPos = false;
        bool activateIcon = false;
        std::shared_ptr<engine::Sprite> sprIcon;
        IconPosition iconPosition = IconPosition::center;

        /// Copies `deriveFrom` into this record; `uniform` and `cornerRadiusUniform` keep their values.
        void Clone(const ShapeStyleSettings& deriveFrom);
    };

    bool autoRefresh = false;
    ShapeStyleSettings element;
    IconPosition iconPosition = IconPosition::center;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Transform> childGroup;
    engine::Ref<engine::RoundedImage> imgOutline, imgBack, imgFront, imgTop, imgOutoutline;
    engine::Ref<engine::Text> txtFront, txtOutline;

    /// In the running game: the builder's object never shows.
    void OnEnable() override;

    /// Creates or finds the group and the five shape layers and fixes their order.
    void SpawnObjects();
    /// Sizes, rounds, places and colours the five shape layers from `element`.
    void SetShape();

private:
    void CheckExisting();
    void CreateNew(UILayer layer);
    engine::GameObject& Create(engine::GameObject* object, UILayer layer);
    void ChangeSiblingIndex();
    void Set(engine::RoundedImage* image, UILayer layer);
    void SetSize(engine::RoundedImage& image, UILayer layer);
    void SetCorners(engine::RoundedImage& image, UILayer layer);
    void SetPosition(engine::RoundedImage& image, UILayer layer);
    void SetColor(engine::RoundedImage& image, UILayer layer);
    engine::GameObject* LayerObject(UILayer layer) const;
};

}  // namespace StandardAssets
