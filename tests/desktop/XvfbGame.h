/*
 * Gives each test a scratch folder of its own and each suite one shared display, runs the game as
 * a child process against both, and turns the files it leaves into pixels to compare. SetUp writes
 * a default input script before the test body starts; a test may overwrite that file, and its
 * later runs then play the new text. Checks work on decoded images, in game coordinates where they
 * go through the flipping lookup.
 */
#pragma once
// The game in a real window on a virtual display (Xvfb, Mesa's software renderer): a fixture that runs
// genosprint with a scripted input in a folder of its own, and reads back the PNGs it writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/Overlays.h"
#include "desktop/Png.h"
#include "desktop/bench/XvfbSession.h"

namespace DesktopTest {

using namespace engine::desktop;
namespace fs = std::filesystem;

inline const std::string kGame = std::string(GS_BIN_DIR) + "/genosprint";
inline constexpr int kWidth = 720, kHeight = 1280;
// The consent dialog's OK button, pressed at frame 100.
inline const engine::Vector2 kOk = DialogLayout::For(kWidth, kHeight, true).positive.center();

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A file that cannot be opened arrives here as empty bytes. A failed decode is recorded without
// stopping the test, so callers that index pixels should check the size first.
inline RgbaImage ReadPng(const std::string& path) {
    RgbaImage image;
    std::string bytes = Slurp(path);
    std::string error;
    EXPECT_TRUE(DecodePng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), image, &error))
        << path << ": " << error;
    return image;
}

// Pixel at (x, y) in game coordinates (origin bottom left).
inline const std::uint8_t* At(const RgbaImage& image, float x, float y) {
    // Stored rows count from the top, so y is flipped: at height 1280, y = 0 reads row 1279 and y
    // = 1279 reads row 0. Fractions are cut off, and y must stay below the height or the row turns
    // negative.
    return image.At(static_cast<int>(x), image.height - 1 - static_cast<int>(y));
}

// The tolerance is inclusive and applies to each channel alone; alpha is ignored. For 0x9FE7FF the
// wanted values are 159, 231 and 255, so at 12 a red of 147 to 171 passes.
inline bool Near(const std::uint8_t* px, unsigned rgb, int tolerance = 12) {
    const int want[3] = {int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF};
    for (int c = 0; c < 3; ++c)
        if (std::abs(px[c] - want[c]) > tolerance) return false;
    return true;
}

// A colour as 0xRRGGBB, for Near.
inline std::uint32_t RgbOf(engine::Color c) {
    const auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255.0f)); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

inline double DarkShare(const RgbaImage& image) {
    std::size_t dark = 0, n = static_cast<std::size_t>(image.width) * image.height;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = &image.pixels[i * 4];
        if (p[0] < 10 && p[1] < 10 && p[2] < 10) ++dark;
    }
    return static_cast<double>(dark) / static_cast<double>(n);
}

class XvfbGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() { xvfb_ = new XvfbSession(); }
    static void TearDownTestSuite() {
        delete xvfb_;
        xvfb_ = nullptr;
    }

    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(xvfb_->running()) << xvfb_->error();
        dir_ = fs::temp_directory_path() / ("gs_desktop_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before a game starts.
        std::ofstream(Path("input.txt")) << "# press OK on the consent dialog\n"
                                         << "frame 100 down " << kOk.x << " " << kOk.y << "\n"
                                         << "frame 102 up " << kOk.x << " " << kOk.y << "\n";
    }
    void TearDown() override {
        // A failed test keeps its folder, so its images and logs can be looked at.
        if (!HasFailure()) fs::remove_all(dir_);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    ProcessResult Game(std::vector<std::string> args, bool windowed) {
        std::vector<std::string> all = {kGame, "--seed", "7", "--input", Path("input.txt")};
        if (!windowed)
            all.push_back("--headless");
        else
            all.insert(all.end(), {"--window", std::to_string(kWidth) + "x" + std::to_string(kHeight)});
        all.insert(all.end(), args.begin(), args.end());
        ProcessResult r =
            RunProcess(all, {{"DISPLAY", xvfb_->display()},
                             {"SDL_AUDIODRIVER", "dummy"},
                             {"LIBGL_ALWAYS_SOFTWARE", "1"},
                             // Mesa and X keep their allocations to the end; not ours to report.
                             {"ASAN_OPTIONS", "detect_leaks=0"}});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return r;
    }

    static inline XvfbSession* xvfb_ = nullptr;
    fs::path dir_;
};

}  // namespace DesktopTest
