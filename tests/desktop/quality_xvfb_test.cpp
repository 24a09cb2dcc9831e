// The quality levels in a real window: a mid-range phone draws the lab's 3D view straight into the window
// (its depth buffer, no pass after it), a high-end phone through the scene target with clean edges. The two
// frames of one script show the same picture: the straight view fills the whole window, its meshes hide
// each other and the sky as the target's do, and only edges differ.
#include <gtest/gtest.h>

#include <string>

#include "tests/desktop/XvfbGame.h"

using namespace DesktopTest;

namespace {

class QualityOnScreen : public XvfbGame {
protected:
    RgbaImage Lab(int phoneMemoryMb) {
        const std::string name = "lab-" + std::to_string(phoneMemoryMb);
        Game({"--frames", "200", "--data", Path(name), "--phone", std::to_string(phoneMemoryMb),
              "--screenshot", Path(name + ".png")},
             true);
        return ReadPng(Path(name + ".png"));
    }
};

// Share of the pixels in the band [y0, y1) whose colour differs clearly between the two frames.
double DifferingShare(const RgbaImage& a, const RgbaImage& b, int y0, int y1) {
    int differing = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* p = At(a, static_cast<float>(x), static_cast<float>(y));
            const std::uint8_t* q = At(b, static_cast<float>(x), static_cast<float>(y));
            differing += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 48;
        }
    return static_cast<double>(differing) / static_cast<double>(kWidth * (y1 - y0));
}

TEST_F(QualityOnScreen, TheMidRangePhonesStraightDrawnLabLooksLikeTheHighEndPhones) {
    const RgbaImage low = Lab(4096);
    const RgbaImage high = Lab(8192);
    ASSERT_EQ(low.width, high.width);
    ASSERT_EQ(low.height, high.height);
    // Across the 3D view (the dinosaurs, the counter and the floor) and in each corner of the window.
    EXPECT_LT(DifferingShare(low, high, 200, 1000), 0.03);
    for (int y : {0, kHeight - 60}) EXPECT_LT(DifferingShare(low, high, y, y + 60), 0.03) << "row " << y;
    EXPECT_LT(DarkShare(low), 0.01) << "the straight-drawn view does not cover the window";
}

}  // namespace
