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

// Whether the pixel blends its left and right neighbours across a clear edge: a colour between the two in
// every channel and clearly apart from each, as a pixel an edge passes through shows when its samples are
// averaged (an aliased edge steps from one colour straight to the other).
bool BlendsAcrossAnEdge(const RgbaImage& image, int x, int y) {
    const std::uint8_t* left = At(image, static_cast<float>(x - 1), static_cast<float>(y));
    const std::uint8_t* p = At(image, static_cast<float>(x), static_cast<float>(y));
    const std::uint8_t* right = At(image, static_cast<float>(x + 1), static_cast<float>(y));
    int across = 0, fromLeft = 0, fromRight = 0;
    bool between = true;
    for (int c = 0; c < 3; ++c) {
        across += std::abs(left[c] - right[c]);
        fromLeft += std::abs(p[c] - left[c]);
        fromRight += std::abs(p[c] - right[c]);
        between =
            between && p[c] >= std::min(left[c], right[c]) - 4 && p[c] <= std::max(left[c], right[c]) + 4;
    }
    return across > 120 && between && fromLeft > 30 && fromRight > 30;
}

// The high-end phone's multisampled view is resolved with all its samples: where its frame and the
// mid-range phone's differ (the edges of the dinosaurs, the containers, the shelves), the high-end frame's
// pixels blend into what lies behind them many times as often as the mid-range frame's steps do. A resolve
// that kept one sample would step as the mid-range frame does.
TEST_F(QualityOnScreen, TheHighEndPhonesLabHasSmoothEdges) {
    const RgbaImage low = Lab(4096);
    const RgbaImage high = Lab(8192);
    int blendedLow = 0, blendedHigh = 0;
    for (int y = 200; y < 1000; ++y)
        for (int x = 1; x + 1 < kWidth; ++x) {
            const std::uint8_t* p = At(low, static_cast<float>(x), static_cast<float>(y));
            const std::uint8_t* q = At(high, static_cast<float>(x), static_cast<float>(y));
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) <= 24) continue;
            blendedLow += BlendsAcrossAnEdge(low, x, y);
            blendedHigh += BlendsAcrossAnEdge(high, x, y);
        }
    EXPECT_GT(blendedHigh, 1000);
    EXPECT_GT(blendedHigh, 4 * blendedLow) << "mid-range " << blendedLow << ", high-end " << blendedHigh;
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
