#pragma once
// Small components that put the design settings onto single texts, icons, bars and canvases: the kit's font
// and upper case on a text, the kit's icon on an image, bar corners by the shape design, one portrait
// reference resolution for every canvas, the game title, and a renaming aid for object subtrees.
#include <string>

#include "core/screens/CanvasType.h"
#include "platform/object/GameObject.h"
#include "uikit/KitEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace StandardAssets {

/// Text in the kit's letter case, as its titles, labels and buttons show it (upper case).
std::string KitCase(std::string text);

class TextScript : public engine::Behaviour {
public:
    UIShadow textShadow = UIShadow::ShadowEnabled;
    engine::Ref<engine::Text> text;

    void Start() override { Init(true); }
    void Init(bool withShadow);

private:
    void AdjustText();
};

class IconScript : public engine::Behaviour {
public:
    UIIcon uiIcon = UIIcon::None;
    UIShadow uiShadow = UIShadow::ShadowEnabled;
    engine::Ref<engine::Image> image;

    void Start() override { Init(uiIcon, true); }
    void Init(UIIcon icon, bool withShadow);
};

/// Rounds its bar by the shape design: half, a quarter or an eighth of the bar's height.
class BarDesign : public engine::Behaviour {
public:
    void Start() override { Init(); }
    void Init();
};

/// Scales its canvas from the 720 x 1280 portrait reference, matching the width on phones of 9:16 and taller
/// and the height on wider screens.
class CanvasSetup : public engine::Behaviour {
public:
    CanvasType canvasType = CanvasType::Menu;
    bool ownCamera = false;

    void OnEnable() override { Init(); }
    void Init();
    /// The width-or-height match for a camera aspect (width / height).
    static float MatchFor(float aspect);
};

class GameTitleText : public engine::Behaviour {
public:
    void OnEnable() override { Init(); }
    void Init();
};

}  // namespace StandardAssets

/// Renames the active objects of its subtree: every occurrence of `from` in a name becomes `to`.
class StringReplace : public engine::Behaviour {
public:
    std::string from;
    std::string to;
    bool update = false;

    void Start() override;
    /// The name with every occurrence of `from` replaced by `to` (an empty `from` changes nothing).
    static std::string Replaced(std::string name, const std::string& from, const std::string& to);
};
