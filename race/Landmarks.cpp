#include "race/Landmarks.h"

#include <cmath>

#include "platform/render/Mesh.h"
#include "platform/spline/SplineComputer.h"
#include "race/RaceLook.h"
#include "race/WorldMesh.h"

namespace GenoSprint {

namespace {

using engine::Color;
using engine::Vector3;
using RaceLook::Hex;

constexpr float kKerbLength = 1.2f;

// A chequered strip across the road: `rows` rows of squares from left to right, at height y.
void Chequers(WorldMesh& m, Vector3 middle, float halfWidth, int rows, float square, float lift) {
    const int columns = static_cast<int>(std::round(2.0f * halfWidth / square));
    const float size = 2.0f * halfWidth / static_cast<float>(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const Vector3 at = middle + Vector3(-halfWidth + size * (static_cast<float>(c) + 0.5f), lift,
                                                (static_cast<float>(r) - 0.5f * static_cast<float>(rows - 1)) *
                                                    size);
            m.Box(at, {size, 0.04f, size}, (r + c) % 2 ? Hex(0x1E1E24) : Hex(0xFFFFFF));
        }
}

// A post banded in two colours, `height` tall on `foot`.
void BandedPost(WorldMesh& m, Vector3 foot, float width, float height, Color a, Color b) {
    const int bands = 6;
    const float band = height / static_cast<float>(bands);
    for (int i = 0; i < bands; ++i)
        m.Box(foot + Vector3(0.0f, band * (static_cast<float>(i) + 0.5f), 0.0f), {width, band, width},
              i % 2 ? a : b);
    m.Sphere(foot + Vector3(0.0f, height + width * 0.45f, 0.0f), Vector3::one() * width * 0.6f, a, 8, 5);
}

}  // namespace

std::shared_ptr<engine::Mesh> StartGateMesh(Vector3 foot, float halfWidth) {
    WorldMesh m;
    const float x = halfWidth + 0.45f, top = 4.2f;
    for (float side : {-1.0f, 1.0f}) {
        BandedPost(m, foot + Vector3(side * x, 0.0f, 0.0f), 0.55f, top, Hex(0xFF4D6D), Hex(0xFFFFFF));
        m.Cylinder(foot + Vector3(side * x, -0.6f, 0.0f), 0.55f, 0.45f, 0.6f, Hex(0x3A4A8C), 8);
    }
    // The banner: a blue board with a yellow rim facing the runners, three lamps that the countdown lights.
    const Vector3 board = foot + Vector3(0.0f, top - 0.1f, 0.0f);
    m.Box(board, {2.0f * x + 0.4f, 1.0f, 0.25f}, Hex(0xFFC93C));
    m.Box(board + Vector3(0.0f, 0.0f, -0.06f), {2.0f * x, 0.76f, 0.2f}, Hex(0x1F6FD1));
    const unsigned lamps[3] = {0xFF3B30, 0xFFC93C, 0x34C759};
    for (int i = 0; i < 3; ++i)
        m.Sphere(board + Vector3(-1.2f + 1.2f * static_cast<float>(i), 0.0f, -0.2f), {0.26f, 0.26f, 0.12f},
                 Hex(lamps[i]), 10, 5);
    Chequers(m, foot, halfWidth, 2, 0.5f, 0.03f);
    return m.Build("Start gate");
}

std::shared_ptr<engine::Mesh> FinishArchMesh(Vector3 foot, float halfWidth) {
    WorldMesh m;
    const float x = halfWidth + 0.6f, top = 4.6f;
    for (float side : {-1.0f, 1.0f}) {
        m.Box(foot + Vector3(side * x, top * 0.5f - 0.3f, 0.0f), {0.8f, top + 0.6f, 0.8f}, Hex(0xFF4D6D));
        m.Box(foot + Vector3(side * x, 0.2f, 0.0f), {1.0f, 0.4f, 1.0f}, Hex(0xFFC93C));
        m.Sphere(foot + Vector3(side * x, top + 0.5f, 0.0f), Vector3::one() * 0.55f, Hex(0xFFC93C), 10, 6);
    }
    // The banner, chequered on its face.
    const Vector3 banner = foot + Vector3(0.0f, top - 0.35f, 0.0f);
    m.Box(banner, {2.0f * x, 1.2f, 0.3f}, Hex(0x1E1E24));
    const int columns = 12;
    const float size = 2.0f * (x - 0.4f) / static_cast<float>(columns);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < columns; ++c)
            if ((r + c) % 2 == 0)
                m.Box(banner + Vector3(-(x - 0.4f) + size * (static_cast<float>(c) + 0.5f),
                                       (static_cast<float>(r) - 0.5f) * size, -0.17f),
                      {size, size, 0.04f}, Hex(0xFFFFFF));
    Chequers(m, foot, halfWidth, 2, 0.5f, 0.03f);
    return m.Build("Finish arch");
}

std::shared_ptr<engine::Mesh> KerbMesh(const engine::SplineComputer& track, float halfWidth) {
    WorldMesh m;
    const float length = track.CalculateLength();
    const int blocks = static_cast<int>(length / kKerbLength);
    for (int i = 0; i < blocks; ++i) {
        const engine::SplineSample s = track.Evaluate(track.Travel(0.0, (static_cast<float>(i) + 0.5f) * kKerbLength));
        Vector3 right = s.right();
        right.y = 0.0f;
        right = right.normalized();
        const engine::Quaternion turn = engine::Quaternion::LookRotation(s.forward);
        const Color c = i % 2 ? Hex(0xFFFFFF) : Hex(0xE63946);
        for (float side : {-1.0f, 1.0f})
            m.Box(s.position + right * (side * (halfWidth + 0.12f)) + Vector3(0.0f, 0.04f, 0.0f),
                  {0.34f, 0.16f, kKerbLength}, c, turn);
    }
    return m.Build("Kerbs");
}

}  // namespace GenoSprint
