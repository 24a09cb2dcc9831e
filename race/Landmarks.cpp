#include "race/Landmarks.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"
#include "platform/spline/SplineComputer.h"
#include "presentation/WorldMesh.h"
#include "race/RaceLook.h"

namespace GenoSprint {

namespace {

using engine::Color;
using engine::Vector3;
using RaceLook::Hex;

constexpr float kKerbLength = 1.5f;
constexpr float kKerbHeight = 0.12f;
constexpr float kKerbInner = 0.05f;    // how far a kerb reaches onto the road from its edge
constexpr float kKerbOuter = 0.29f;    // ... and out beside it
constexpr float kGatePostOut = 0.45f;  // the gate's posts stand this far outside the road's edges

// A chequered strip across the road: `rows` rows of squares from left to right, at height y.
void Chequers(WorldMesh& m, Vector3 middle, float halfWidth, int rows, float square, float lift) {
    const int columns = static_cast<int>(std::round(2.0f * halfWidth / square));
    const float size = 2.0f * halfWidth / static_cast<float>(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const Vector3 at =
                middle + Vector3(-halfWidth + size * (static_cast<float>(c) + 0.5f), lift,
                                 (static_cast<float>(r) - 0.5f * static_cast<float>(rows - 1)) * size);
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
    const float x = halfWidth + kGatePostOut;
    for (float side : {-1.0f, 1.0f}) {
        BandedPost(m, foot + Vector3(side * x, 0.0f, 0.0f), 0.55f, kGatePostHeight, Hex(0xFF4D6D),
                   Hex(0xFFFFFF));
        m.Cylinder(foot + Vector3(side * x, -0.6f, 0.0f), 0.55f, 0.45f, 0.6f, Hex(0x3A4A8C), 8);
    }
    Chequers(m, foot, halfWidth, 2, 0.5f, 0.03f);
    return m.Build("Start gate");
}

std::shared_ptr<engine::Mesh> StartBannerMesh(float halfWidth) {
    // A blue board with a yellow rim facing the runners and three lamps, around the object's origin.
    WorldMesh m;
    const float x = halfWidth + kGatePostOut;
    m.Box({}, {2.0f * x + 0.4f, 1.0f, 0.25f}, Hex(0xFFC93C));
    m.Box({0.0f, 0.0f, -0.06f}, {2.0f * x, 0.76f, 0.2f}, Hex(0x1F6FD1));
    const unsigned lamps[3] = {0xFF3B30, 0xFFC93C, 0x34C759};
    for (int i = 0; i < 3; ++i)
        m.Sphere({-1.2f + 1.2f * static_cast<float>(i), 0.0f, -0.2f}, {0.26f, 0.26f, 0.12f}, Hex(lamps[i]),
                 10, 5);
    return m.Build("Start banner");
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

namespace {

// Where a kerb block ends: the point on the track and the way across it there. At a track's ends the way
// across is the course's own (x), which the next track shares, whichever way the two curve there.
struct KerbEnd {
    Vector3 position, across;
};

KerbEnd KerbEndAt(const engine::SplineComputer& track, float along, float length) {
    const engine::SplineSample s = track.Evaluate(track.Travel(0.0, along));
    Vector3 right = s.right();
    right.y = 0.0f;
    const bool trackEnd = along <= 0.0f || along >= length - 1e-3f;
    return {s.position, trackEnd ? Vector3(right.x < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f) : right.normalized()};
}

// One kerb block between two ends, on `side` of the track. The next block starts on this one's end: round a
// bend, blocks turned about their middles overlapped at the outside of the bend and flickered through each
// other.
void KerbBlock(WorldMesh& m, const KerbEnd& from, const KerbEnd& to, float halfWidth, float side, Color c) {
    const Vector3 r0 = from.across, r1 = to.across;
    const Vector3 inner0 = from.position + r0 * (side * (halfWidth - kKerbInner));
    const Vector3 inner1 = to.position + r1 * (side * (halfWidth - kKerbInner));
    const Vector3 outer0 = from.position + r0 * (side * (halfWidth + kKerbOuter));
    const Vector3 outer1 = to.position + r1 * (side * (halfWidth + kKerbOuter));
    const Vector3 up(0.0f, kKerbHeight, 0.0f), facing = (r0 + r1).normalized() * side;
    // Only the faces the camera can see: the top and the two long sides.
    m.Quad(inner0 + up, inner1 + up, outer1 + up, outer0 + up, Vector3::up(), c);
    m.Quad(inner0, inner1, inner1 + up, inner0 + up, -facing, c);
    m.Quad(outer0, outer1, outer1 + up, outer0 + up, facing, Hex(0x9A9A9A));
}

}  // namespace

std::shared_ptr<engine::Mesh> KerbMesh(const engine::SplineComputer& track, float halfWidth, float branchSide,
                                       float forkMiddleX) {
    WorldMesh m;
    const float length = track.CalculateLength();
    // Blocks of about kKerbLength that fill the track from end to end, so that the next track's blocks start
    // on this one's end.
    const int blocks = std::max(1, static_cast<int>(std::round(length / kKerbLength)));
    const float block = length / static_cast<float>(blocks);
    KerbEnd from = KerbEndAt(track, 0.0f, length);
    for (int i = 0; i < blocks; ++i) {
        const KerbEnd to =
            KerbEndAt(track, i + 1 == blocks ? length : static_cast<float>(i + 1) * block, length);
        const float shift = std::abs((from.position.x + to.position.x) * 0.5f - forkMiddleX);
        for (float side : {-1.0f, 1.0f}) {
            const bool towardsOther = branchSide != 0.0f && side == -branchSide;
            if (towardsOther && (branchSide > 0.0f || shift < kKerbOuter)) continue;
            KerbBlock(m, from, to, halfWidth, side, i % 2 ? Hex(0xFFFFFF) : Hex(0xE63946));
        }
        from = to;
    }
    return m.Build("Kerbs");
}

std::shared_ptr<engine::Mesh> HoldsMesh(float middleX, float faceZ, float width, float bottom, float top) {
    static constexpr unsigned kColours[] = {0xFF4D6D, 0xFFC93C, 0x3BCEAC, 0x4D9DE0, 0xA66CFF, 0xFF8C42};
    WorldMesh m;
    WorldRandom r(SceneryHash("holds", static_cast<std::int32_t>(faceZ * 10.0f)));
    const int columns = std::max(2, static_cast<int>(width / 0.8f));
    const float step = width / static_cast<float>(columns);
    int n = 0;
    for (float y = bottom + 0.5f; y < top - 0.2f; y += 0.55f, ++n)
        for (int c = 0; c < columns; ++c) {
            const float x = middleX - width * 0.5f + step * (static_cast<float>(c) + (n % 2 ? 0.75f : 0.25f));
            const float k = r.Range(0.13f, 0.22f);
            m.Sphere({x + r.Range(-0.15f, 0.15f), y + r.Range(-0.12f, 0.12f), faceZ - 0.02f},
                     {k * 1.3f, k, k * 0.8f}, Hex(kColours[static_cast<std::size_t>(r.Below(6))]), 7, 4);
        }
    // A bright lip along the top, where the climbers pull themselves over.
    m.Box({middleX, top + 0.05f, faceZ + 0.15f}, {width + 0.1f, 0.12f, 0.35f}, Hex(0xFFC93C));
    return m.Build("Holds");
}

std::shared_ptr<engine::Mesh> MineMesh() {
    WorldMesh m;
    m.Sphere({0.0f, 0.2f, 0.0f}, {0.4f, 0.24f, 0.4f}, Hex(0x2B2D42), 10, 6);
    m.Cylinder({0.0f, 0.17f, 0.0f}, 0.42f, 0.42f, 0.08f, Hex(0xFFC93C), 12);
    for (int i = 0; i < 6; ++i) {
        const float a = 60.0f * static_cast<float>(i);
        const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, a, 70.0f);
        m.Cylinder(Vector3(0.0f, 0.22f, 0.0f) + turn * Vector3(0.0f, 0.3f, 0.0f), 0.07f, 0.0f, 0.22f,
                   Hex(0x8D99AE), 5, turn);
    }
    m.Cylinder({0.0f, 0.4f, 0.0f}, 0.08f, 0.08f, 0.08f, Hex(0x8D99AE), 6);
    m.Sphere({0.0f, 0.52f, 0.0f}, Vector3::one() * 0.12f, Hex(0xFF2D2D), 8, 4);
    return m.Build("Mine");
}

std::shared_ptr<engine::Mesh> CrateMesh() {
    WorldMesh m;
    const Color wood = Hex(0xC68B4E), frame = Hex(0x7F5539);
    m.Box({}, Vector3::one() * 0.96f, wood);
    // Frame slats along the twelve edges.
    for (int axis = 0; axis < 3; ++axis)
        for (float a : {-0.47f, 0.47f})
            for (float b : {-0.47f, 0.47f}) {
                Vector3 at, size(0.1f, 0.1f, 0.1f);
                (axis == 0 ? size.x : axis == 1 ? size.y : size.z) = 1.0f;
                (axis == 0 ? at.y : at.x) = a;
                (axis == 2 ? at.y : at.z) = b;
                m.Box(at, size, frame);
            }
    // A warning band of yellow and black blocks round the middle.
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 5; ++i) {
            const float x = -0.4f + 0.2f * static_cast<float>(i);
            m.Box({x, 0.0f, side * 0.49f}, {0.2f, 0.2f, 0.03f}, i % 2 ? Hex(0x1E1E24) : Hex(0xFFC93C));
            m.Box({side * 0.49f, 0.0f, x}, {0.03f, 0.2f, 0.2f}, i % 2 ? Hex(0x1E1E24) : Hex(0xFFC93C));
        }
    return m.Build("Crate");
}

}  // namespace GenoSprint
