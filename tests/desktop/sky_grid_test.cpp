// The sky's grid is drawn only where the sky shows more than its bottom colour (which the camera's clear puts
// in). Checked against the view rays of a 720 x 1280 screen worked out from the camera's turn and field of
// view: every pixel whose ray is above the gradient's lower edge lies in a drawn row, and a view looking
// down leaves its lower rows out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gl/Shaders.h"
#include "gl/SkyGrid.h"
#include "platform/math/Matrix4x4.h"

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::gl::shaders::kSkyFadeLow;
using engine::gl::shaders::kSkyRows;

constexpr int kWidth = 720, kHeight = 1280;
constexpr float kFieldOfView = 60.0f;

struct SkyCase {
    const char* name;
    float pitch;       // degrees, looking down when positive
    float roll;        // degrees about the view direction
    int leastSkipped;  // rows left out at the least
};

class SkyRows : public ::testing::TestWithParam<SkyCase> {};

TEST_P(SkyRows, EveryPixelAboveTheGradientsLowerEdgeIsInADrawnRow) {
    const SkyCase& c = GetParam();
    const Quaternion turn = Quaternion::Euler(c.pitch, 30.0f, c.roll);
    const float aspect = static_cast<float>(kWidth) / static_cast<float>(kHeight);
    const Matrix4x4 viewProjection =
        Matrix4x4::Perspective(kFieldOfView, aspect, 0.3f, 1000.0f) *
        Matrix4x4::TRS(Vector3(4.0f, 2.0f, -7.0f), turn, Vector3::one()).inverse();
    const engine::gl::SkyRowRange rows = engine::gl::SkyRowsToDraw(viewProjection.inverse());
    EXPECT_LE(rows.count, kSkyRows - c.leastSkipped);

    const float halfHeight = std::tan(kFieldOfView * 0.5f * 3.14159265f / 180.0f),
                halfWidth = halfHeight * aspect;
    int visible = 0;
    for (int py = 0; py < kHeight; ++py) {
        const float y = (static_cast<float>(py) + 0.5f) / kHeight * 2.0f - 1.0f;
        const int row = static_cast<int>((y + 1.0f) * 0.5f * kSkyRows);
        for (int px = 0; px < kWidth; px += 8) {
            const float x = (static_cast<float>(px) + 0.5f) / kWidth * 2.0f - 1.0f;
            const Vector3 ray = (turn * Vector3(x * halfWidth, y * halfHeight, 1.0f)).normalized();
            if (ray.y <= kSkyFadeLow) continue;
            ++visible;
            ASSERT_TRUE(row >= rows.first && row < rows.first + rows.count)
                << "pixel (" << px << ", " << py << ") shows the gradient in row " << row << ", drawn are "
                << rows.first << " to " << rows.first + rows.count - 1;
        }
    }
    if (rows.count == 0) {
        EXPECT_EQ(visible, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, SkyRows,
    ::testing::Values(SkyCase{"DownAtTheCourse", 30.0f, 0.0f, 24}, SkyCase{"Level", 0.0f, 0.0f, 14},
                      SkyCase{"Up", -40.0f, 0.0f, 0}, SkyCase{"OnItsSide", 0.0f, 90.0f, 0},
                      SkyCase{"StraightDown", 89.0f, 0.0f, kSkyRows}, SkyCase{"UpsideDown", 180.0f, 0.0f, 0}),
    [](const ::testing::TestParamInfo<SkyCase>& c) { return std::string(c.param.name); });

}  // namespace
