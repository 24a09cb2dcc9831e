// The race runs through a world: in a real window, at the countdown and early in the race of the first
// level of each zone, the picture below its top 30 % is ground, road and scenery, hardly ever the sky's
// colour (sampled in the top corners, where only sky is). Treadmill belts run on screen, and entering the
// water splashes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/bench/RaceSave.h"
#include "tests/desktop/XvfbGame.h"

using namespace DesktopTest;

namespace {

// From the lower left, as the input script counts: tap the focused container, drag the syringe onto the
// dinosaur, tap the start pad; the countdown shows from about frame 520, the race runs from about 700.
constexpr const char* kToTheRace =
    "frame 240 down 360 460\nframe 242 up 360 460\nframe 340 down 360 900\n"
    "frame 350 move 110 900\nframe 360 move 0 900\nframe 372 up 0 900\n"
    "frame 480 down 360 250\nframe 482 up 360 250\n";
constexpr int kCountdownFrame = 560;
constexpr int kEarlyRaceFrame = 780;

// Share of the pixels below the top 30 % whose colour lies within `tolerance` (per channel) of the sky in
// either top corner.
double SkyShareBelowTop(const RgbaImage& image, int tolerance) {
    const std::uint8_t* corners[2] = {image.At(2, 2), image.At(image.width - 3, 2)};
    unsigned sky[2];
    for (int i = 0; i < 2; ++i) sky[i] = (corners[i][0] << 16) | (corners[i][1] << 8) | corners[i][2];
    std::size_t skyLike = 0, total = 0;
    for (int y = image.height * 3 / 10; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.At(x, y);
            skyLike += Near(p, sky[0], tolerance) || Near(p, sky[1], tolerance);
            ++total;
        }
    return static_cast<double>(skyLike) / static_cast<double>(total);
}

struct ZoneCase {
    const char* zone;
    int level;  // 0-based: levels 1, 11, 21 and 31 as the player counts
};

class WorldOnScreen : public XvfbGame, public ::testing::WithParamInterface<ZoneCase> {
protected:
    // A save at the level, consent given, one DNA owned; the touches that start its race.
    void Prepare(int level) {
        std::string error;
        ASSERT_TRUE(engine::desktop::WriteSaveAtLevel(Path("data"), level, error)) << error;
        std::ofstream(Path("input.txt")) << kToTheRace;
    }
};

TEST_P(WorldOnScreen, GroundAndSceneryFillThePictureBelowTheSky) {
    Prepare(GetParam().level);
    const std::string frames = std::to_string(kCountdownFrame) + "," + std::to_string(kEarlyRaceFrame);
    Game({"--frames", std::to_string(kEarlyRaceFrame), "--data", Path("data"), "--screenshot",
          Path("race.png"), "--shot-frames", frames},
         true);
    for (int frame : {kCountdownFrame, kEarlyRaceFrame}) {
        const RgbaImage image = ReadPng(Path("race-" + std::to_string(frame) + ".png"));
        ASSERT_EQ(image.width, kWidth);
        EXPECT_LE(SkyShareBelowTop(image, 24), 0.05) << GetParam().zone << ", frame " << frame;
        EXPECT_LT(DarkShare(image), 0.01) << "the 3D view does not cover the window";
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, WorldOnScreen,
                         ::testing::Values(ZoneCase{"meadow", 0}, ZoneCase{"desert", 10},
                                           ZoneCase{"snow", 20}, ZoneCase{"volcano", 30}),
                         [](const ::testing::TestParamInfo<ZoneCase>& c) {
                             return std::string(c.param.zone);
                         });

// A treadmill right behind the start line, raced from a course file: during the countdown the camera and
// the runners stand still, so what moves on the belt between two frames is its texture.
constexpr const char* kBeltCourse =
    R"({"sections":[{"kind":"run","length":4},{"kind":"treadmill","length":30},)"
    R"({"kind":"finish","length":14}]})";
constexpr int kBeltFrames[] = {200, 203, 206};  // the countdown's "2"

struct Box {
    int left, top, right, bottom;  // pixels from the top left, right and bottom excluded
};
constexpr Box kBeltBoxes[] = {{262, 575, 330, 735}, {392, 575, 460, 735}};  // beside the player's arrow
constexpr Box kStillGrass = {20, 1120, 700, 1260};                          // below the runners' shadows

// Share of the box's pixels that differ by more than `tolerance` in some channel.
double ChangedShare(const RgbaImage& a, const RgbaImage& b, const Box& box, int tolerance = 24) {
    std::size_t changed = 0, total = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const std::uint8_t *p = a.At(x, y), *q = b.At(x, y);
            bool differs = false;
            for (int c = 0; c < 3; ++c) differs = differs || std::abs(p[c] - q[c]) > tolerance;
            changed += differs;
            ++total;
        }
    return static_cast<double>(changed) / static_cast<double>(total);
}

class TreadmillOnScreen : public XvfbGame {};

TEST_F(TreadmillOnScreen, TheBeltRunsUnderAStillCamera) {
    std::ofstream(Path("belt.json")) << kBeltCourse;
    std::ofstream(Path("input.txt")) << "# no touches: the course starts its race by itself\n";
    std::string frames;
    for (int f : kBeltFrames) frames += (frames.empty() ? "" : ",") + std::to_string(f);
    Game({"--dev", "--course", Path("belt.json"), "--data", Path("data"), "--frames",
          std::to_string(kBeltFrames[2]), "--screenshot", Path("belt.png"), "--shot-frames", frames},
         true);
    std::vector<RgbaImage> shots;
    for (int f : kBeltFrames) shots.push_back(ReadPng(Path("belt-" + std::to_string(f) + ".png")));
    for (const RgbaImage& shot : shots) ASSERT_EQ(shot.width, kWidth);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        EXPECT_LT(ChangedShare(shots[i - 1], shots[i], kStillGrass), 0.005)
            << "the camera moved between frames " << kBeltFrames[i - 1] << " and " << kBeltFrames[i];
        for (const Box& belt : kBeltBoxes)
            EXPECT_GT(ChangedShare(shots[i - 1], shots[i], belt), 0.1)
                << "the belt stood still between frames " << kBeltFrames[i - 1] << " and " << kBeltFrames[i];
    }
}

// A swim right after the start line: the runners enter the water about frame 340.
constexpr const char* kSwimCourse =
    R"({"sections":[{"kind":"run","length":8},{"kind":"swim","length":30},{"kind":"finish","length":14}]})";
constexpr int kSplashFrame = 352, kSwimmingFrame = 400;
// The splash's drops: white foam, light and deep water.
constexpr unsigned kSplashColours[] = {0xF2FCFF, 0x8FDFFF, 0x2FA8E0};

// Share of the lower half's pixels within a small distance of the colour.
double ShareBelowMiddle(const RgbaImage& image, unsigned rgb) {
    std::size_t near = 0, total = 0;
    for (int y = image.height / 2; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            near += Near(image.At(x, y), rgb, 10);
            ++total;
        }
    return static_cast<double>(near) / static_cast<double>(total);
}

class WaterOnScreen : public XvfbGame {};

TEST_F(WaterOnScreen, EnteringTheWaterSplashesInTheWatersColours) {
    std::ofstream(Path("swim.json")) << kSwimCourse;
    std::ofstream(Path("input.txt")) << "# no touches: the course starts its race by itself\n";
    Game({"--dev", "--course", Path("swim.json"), "--data", Path("data"), "--frames",
          std::to_string(kSwimmingFrame), "--screenshot", Path("swim.png"), "--shot-frames",
          std::to_string(kSplashFrame) + "," + std::to_string(kSwimmingFrame)},
         true);
    const RgbaImage splash = ReadPng(Path("swim-" + std::to_string(kSplashFrame) + ".png"));
    const RgbaImage swimming = ReadPng(Path("swim-" + std::to_string(kSwimmingFrame) + ".png"));
    ASSERT_EQ(splash.width, kWidth);
    ASSERT_EQ(swimming.width, kWidth);
    for (unsigned colour : kSplashColours) {
        EXPECT_GT(ShareBelowMiddle(splash, colour), 0.005) << std::hex << colour << " at the water's edge";
        EXPECT_LT(ShareBelowMiddle(swimming, colour), 0.001) << std::hex << colour << " once the splash fell";
    }
}

}  // namespace
