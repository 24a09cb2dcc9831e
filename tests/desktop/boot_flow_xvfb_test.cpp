// The game in a real window on a virtual display (Xvfb, Mesa's software renderer): the boot flow drawn to
// PNGs at chosen frames and checked, and a windowed run that must match a headless run of the same script.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/core/FileSystem.h"
#include "tests/desktop/XvfbGame.h"
#include "uikit/LabelContrast.h"
#include "uikit/PlatformDialogLook.h"

using namespace engine::desktop;
using namespace DesktopTest;
namespace fs = std::filesystem;

namespace {

std::size_t DistinctColours(const RgbaImage& image) {
    std::vector<std::uint32_t> seen;
    for (std::size_t i = 0; i < image.pixels.size(); i += std::size_t{4} * 97) {
        std::uint32_t c = (image.pixels[i] << 16) | (image.pixels[i + 1] << 8) | image.pixels[i + 2];
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
    return seen.size();
}

struct LabShare {
    std::size_t skin = 0;    // the player's dinosaur: a clear green
    std::size_t shaded = 0;  // neither white nor black: lit, coloured surfaces
    std::size_t total = 0;
};

// Rows of the image (top = 0) between the top buttons and the start hint: the lab's own area.
LabShare LabArea(const RgbaImage& image) {
    LabShare s;
    for (int y = 200; y < 1000; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.At(x, y);
            const int r = p[0], g = p[1], b = p[2];
            ++s.total;
            if (g > r + 40 && g > b + 40) ++s.skin;
            const bool white = r > 235 && g > 235 && b > 235, black = r < 20 && g < 20 && b < 20;
            if (!white && !black) ++s.shaded;
        }
    return s;
}

class BootFlowOnScreen : public XvfbGame {
protected:
    // The frame from which the game scene is shown, from the game's log file in its data folder.
    int SwitchFrame(const std::string& dataFolder) const {
        const std::string log = Slurp(Path(dataFolder) + "/genosprint.log");
        std::smatch m;
        if (!std::regex_search(log, m, std::regex("Scene: 1 \\(Game\\) from frame ([0-9]+)"))) return -1;
        return std::stoi(m[1]);
    }
};

}  // namespace

TEST_F(BootFlowOnScreen, DialogFadeAndMenuAreDrawnWhereTheyBelong) {
    ProcessResult headless = Game({"--frames", "400", "--data", Path("probe")}, false);
    const int switchFrame = SwitchFrame("probe");
    ASSERT_GT(switchFrame, 102) << headless.output;

    const int dialogFrame = 60, menuFrame = switchFrame + 60;
    std::stringstream shots;
    shots << dialogFrame << "," << switchFrame << "," << menuFrame;
    ProcessResult windowed = Game({"--frames", std::to_string(menuFrame), "--data", Path("data"),
                                   "--screenshot", Path("boot.png"), "--shot-frames", shots.str()},
                                  true);
    EXPECT_EQ(SwitchFrame("data"), switchFrame) << windowed.output;

    RgbaImage dialog = ReadPng(Path("boot-" + std::to_string(dialogFrame) + ".png"));
    ASSERT_EQ(dialog.width, kWidth);
    ASSERT_EQ(dialog.height, kHeight);
    const DialogLayout layout = DialogLayout::For(kWidth, kHeight, true);
    // Dressed like the kit's dialogs: the panel's face and the ribbon's in the kit's colours, OK a kit
    // button in the action colour, Terms of Use the see-through plate over the panel, the title on the
    // ribbon in the colour that reads on it.
    const StandardAssets::PlatformDialogLook look = StandardAssets::CurrentPlatformDialogLook();
    const std::uint32_t panelFace = RgbOf(look.panel.face), ribbonFace = RgbOf(look.ribbon.face);
    EXPECT_TRUE(
        Near(At(dialog, layout.positive.center().x, layout.positive.y + 12), RgbOf(look.positive.face)));
    EXPECT_TRUE(Near(At(dialog, layout.neutral.x + 20, layout.neutral.center().y),
                     RgbOf(StandardAssets::Over(look.neutralPlate, look.panel.face))));
    EXPECT_TRUE(Near(At(dialog, layout.box.x + 30, layout.box.center().y), panelFace));
    EXPECT_TRUE(Near(At(dialog, layout.ribbon.x + 30, layout.ribbon.center().y), ribbonFace));
    bool titleInk = false;
    for (float x = layout.title.x; x < layout.title.xMax() && !titleInk; x += 1.0f)
        titleInk = Near(At(dialog, x, layout.title.center().y), RgbOf(look.title), 40);
    EXPECT_TRUE(titleInk) << "no title text on the dialog";
    // The loading screen's title plate (640 x 190, raised 160 above the middle) stays clear of the dialog,
    // its ribbon and their outlines, so the game's name is readable behind the veil.
    const engine::Rect titlePlate(kWidth * 0.5f - 320.0f, kHeight * 0.5f + 160.0f - 95.0f, 640.0f, 190.0f);
    EXPECT_LT(layout.ribbon.yMax() + StandardAssets::PlatformDialogLayers::kOutline, titlePlate.y);
    bool panelOverTitle = false;
    for (float y = titlePlate.y; y < titlePlate.yMax() && !panelOverTitle; y += 8.0f)
        for (float x = titlePlate.x; x < titlePlate.xMax() && !panelOverTitle; x += 8.0f)
            panelOverTitle = Near(At(dialog, x, y), panelFace) || Near(At(dialog, x, y), ribbonFace);
    EXPECT_FALSE(panelOverTitle) << "the dialog covers the game's title";

    // The frame of the switch shows neither scene: the fade covers the screen completely.
    RgbaImage covered = ReadPng(Path("boot-" + std::to_string(switchFrame) + ".png"));
    EXPECT_DOUBLE_EQ(DarkShare(covered), 1.0);

    RgbaImage menu = ReadPng(Path("boot-" + std::to_string(menuFrame) + ".png"));
    EXPECT_LT(DarkShare(menu), 0.5) << "the game scene's fade did not uncover the menu";
    EXPECT_GT(DistinctColours(menu), 2u) << "the menu is blank";

    // The lab's 3D set shows through the menu: its labels and buttons keep to their own places.
    const LabShare lab = LabArea(menu);
    EXPECT_GT(lab.shaded, lab.total / 2) << "the lab area is mostly blank: a menu layer covers the 3D set";
    EXPECT_GT(lab.skin, lab.total / 50) << "the player's dinosaur is not in view";
}

TEST_F(BootFlowOnScreen, LoadingScreenShowsWithoutADialogOnceConsentIsSaved) {
    Game({"--frames", "300", "--data", Path("data")}, false);  // accepts consent and saves
    std::ofstream(Path("input.txt"), std::ios::trunc) << "# nothing to press\n";
    ProcessResult r =
        Game({"--frames", "25", "--data", Path("data"), "--screenshot", Path("loading.png")}, true);
    EXPECT_NE(r.output.find("shown 0 time(s)"), std::string::npos) << r.output;
    RgbaImage loading = ReadPng(Path("loading.png"));
    EXPECT_LT(DarkShare(loading), 0.01) << "the boot fade still covers the loading screen";
    // The blue sky (its lower two thirds the preset's light bottom colour) with the title on its plate across
    // the middle, in the label colour that reads on the plate.
    EXPECT_TRUE(Near(At(loading, kWidth / 2.0f, 100.0f), 0x9FE7FF)) << "the loading screen lost its sky";
    const std::uint32_t inkRgb = RgbOf(StandardAssets::LabelColorOn(StandardAssets::UIColors::blue));
    bool titleInk = false;
    for (float x = 40.0f; x < kWidth - 40.0f && !titleInk; x += 1.0f)
        titleInk = Near(At(loading, x, kHeight / 2.0f + 160.0f), inkRgb, 20);
    EXPECT_TRUE(titleInk) << "no title on the loading screen";
}

TEST_F(BootFlowOnScreen, WindowedAndHeadlessRunsOfOneScriptMatch) {
    Game({"--frames", "360", "--data", Path("headless"), "--events", Path("headless.jsonl")}, false);
    Game({"--frames", "360", "--data", Path("windowed"), "--events", Path("windowed.jsonl")}, true);
    const std::string events = Slurp(Path("headless.jsonl"));
    EXPECT_EQ(events, Slurp(Path("windowed.jsonl")));
    const std::string save = Slurp(Path("headless/data.dat"));
    EXPECT_FALSE(save.empty()) << "no save file written";
    EXPECT_EQ(save, Slurp(Path("windowed/data.dat")));
}

namespace {

// Pixels that differ between two shots inside a rectangle of game coordinates (origin bottom left).
int ChangedPixels(const RgbaImage& a, const RgbaImage& b, int x0, int y0, int x1, int y1) {
    int changed = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = At(a, static_cast<float>(x), static_cast<float>(y));
            const std::uint8_t* q = At(b, static_cast<float>(x), static_cast<float>(y));
            changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
        }
    return changed;
}

}  // namespace

// Level 0 in a window: the swipe hint's hand is drawn under the carousel, and once the syringe has drawn the
// first container's DNA, a drag moves the drawn syringe with the aim.
TEST_F(BootFlowOnScreen, Level0LabDrawsTheHandAndTheSyringeFollowsTheAim) {
    std::ofstream script(Path("input.txt"), std::ios::trunc);
    script << "frame 100 down " << kOk.x << " " << kOk.y << "\nframe 102 up " << kOk.x << " " << kOk.y << "\n"
           << "frame 250 down 360 450\nframe 252 up 360 450\n"  // the centred container
           << "frame 340 down 360 280\n";
    for (int i = 1; i <= 30; ++i) script << "frame " << 340 + i << " move " << 360 + 10 * i << " 280\n";
    script.close();
    Game({"--frames", "376", "--data", Path("data"), "--screenshot", Path("lab.png"), "--shot-frames",
          "240,335,375"},
         true);
    const RgbaImage hint = ReadPng(Path("lab-240.png"));
    // The hand's cuff, in the blue of the game, below the carousel.
    int cuff = 0;
    for (int y = 150; y < 420; ++y)
        for (int x = 250; x < 600; ++x)
            cuff += Near(At(hint, static_cast<float>(x), static_cast<float>(y)), 0x00A2FF, 40);
    EXPECT_GT(cuff, 300) << "no hand under the carousel at level 0";

    const RgbaImage aimed = ReadPng(Path("lab-335.png"));
    const RgbaImage dragged = ReadPng(Path("lab-375.png"));
    // Over the dinosaur's right side, where the syringe moves; the menu's top row stays as it was.
    EXPECT_GT(ChangedPixels(aimed, dragged, 300, 600, 540, 900), 400)
        << "the syringe did not move with the aim";
    EXPECT_LT(ChangedPixels(aimed, dragged, 0, 1040, kWidth, kHeight), 50);
}
