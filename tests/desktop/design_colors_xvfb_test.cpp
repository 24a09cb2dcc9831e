// Each design version restyles the screens from its own palette: on the menu drawn in a real window, the
// settings button's face is its palette's front colour and its thickness the back colour, for every version
// and for two colour designs.
#include <gtest/gtest.h>

#include <string>

#include "core/config/ConfigOverride.h"
#include "tests/desktop/XvfbGame.h"
#include "uikit/PlatformDialogLook.h"
#include "uikit/Resources.h"
#include "uikit/VersionLook.h"

using namespace DesktopTest;
using namespace StandardAssets;

namespace {

unsigned Rgb(engine::Color c) {
    auto byte = [](float v) {
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

class DesignOnScreen : public XvfbGame {};

TEST_F(DesignOnScreen, TheSettingsButtonWearsItsVersionsPaletteInEveryColourDesign) {
    Game({"--frames", "200", "--data", Path("data")}, false);  // consent accepted once
    std::ofstream(Path("input.txt"), std::ios::trunc) << "# nothing to press\n";
    struct Case {
        Version version;
        UIColorDesign colors;
    };
    for (Case c : {Case{Version::Amur, UIColorDesign::inner}, Case{Version::Koala, UIColorDesign::mono},
                   Case{Version::Viper, UIColorDesign::inner}, Case{Version::Cat, UIColorDesign::mono}}) {
        const std::string name = std::string(ToString(c.version)) + "-" + std::string(ToString(c.colors));
        Game({"--frames", "240", "--data", Path("data"), "--screenshot", Path(name + ".png"), "--design",
              "version=" + std::string(ToString(c.version)) +
                  ",uiColorDesign=" + std::string(ToString(c.colors))},
             true);
        const RgbaImage menu = ReadPng(Path(name + ".png"));
        ConfigOverride version(Config::DesignSettings.version, c.version);
        const Palette palette = Resources::GetColors(LookOf(c.version).panel);
        // The round settings button sits 28 units from the right and 36 from the top, 90 units across with
        // its face centred 45 units down; its thickness shows below the face.
        const float x = kWidth - 28.0f - 45.0f, faceY = kHeight - 36.0f - 45.0f;
        EXPECT_TRUE(Near(At(menu, x - 28.0f, faceY), Rgb(palette[kFront]))) << name << ": face";
        EXPECT_TRUE(Near(At(menu, x, faceY - 41.0f), Rgb(palette[kBack]))) << name << ": thickness";
    }
}

// The consent dialog, which the front end paints over the boot screen, is dressed in the version's kit
// colours as well: its panel, its title ribbon and its OK button.
TEST_F(DesignOnScreen, TheConsentDialogWearsItsVersionsPalette) {
    const DialogLayout layout = DialogLayout::For(kWidth, kHeight, true);
    for (Version v : {Version::Koala, Version::Viper, Version::Cat}) {
        const std::string name = "consent-" + std::string(ToString(v));
        Game({"--frames", "60", "--data", Path(name), "--screenshot", Path(name + ".png"), "--design",
              "version=" + std::string(ToString(v))},
             true);
        const RgbaImage dialog = ReadPng(Path(name + ".png"));
        ConfigOverride version(Config::DesignSettings.version, v);
        const PlatformDialogLook look = CurrentPlatformDialogLook();
        EXPECT_TRUE(Near(At(dialog, layout.box.x + 30.0f, layout.box.center().y), Rgb(look.panel.face)))
            << name << ": panel";
        EXPECT_TRUE(
            Near(At(dialog, layout.ribbon.x + 30.0f, layout.ribbon.center().y), Rgb(look.ribbon.face)))
            << name << ": ribbon";
        EXPECT_TRUE(
            Near(At(dialog, layout.positive.center().x, layout.positive.y + 12.0f), Rgb(look.positive.face)))
            << name << ": OK";
    }
}

}  // namespace
