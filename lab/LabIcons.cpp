/*
 * Draws the lab's icons in code from simple shapes in a unit square. Each shape has a signed
 * distance, which Painter turns into pixel coverage before blending the fill colour over what is
 * already there. Later shapes cover earlier ones, so the order in a list is the stacking order.
 * Figure lays ink outlines beneath its shapes, Paint adds details without outlines, and Sprite
 * hands the pixels over as a texture. Finished sprites are kept in function-local statics, so a
 * picture is painted at its first request and shared afterwards.
 */
#include "lab/LabIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace GenoSprint::LabIcons {
namespace {

using engine::Color;
using engine::Vector2;

// [SECTION] shapes: signed distances in icon units (0..1, y up); negative inside

enum class Kind { Circle, Box, Capsule, Triangle, Ring, Arch };

struct Shape {
    Kind kind;
    // The meaning depends on kind. Circle: centre, radius. Box: centre, half width, half height,
    // corner radius, turn. Capsule: two end points, radius. Triangle: three corners. Ring and
    // Arch: centre, middle radius, half the band's width. Numbers a shape does not give are zero.
    std::array<float, 7> a;
    Color fill;
};

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 pa = p - a, ba = b - a;
    // Projects p onto the line and clamps to the segment: for a segment from (0,0) to (1,0) and p
    // = (1.5,0), h becomes 1 and the distance 0.5. The lower limit on the divisor avoids 0/0 when
    // both ends coincide; the segment then acts as a point.
    const float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return Length(pa - ba * h);
}

float TriangleDistance(Vector2 p, Vector2 p0, Vector2 p1, Vector2 p2) {
    const Vector2 e[3] = {p1 - p0, p2 - p1, p0 - p2};
    const Vector2 v[3] = {p - p0, p - p1, p - p2};
    // The sign of the corner order. It makes the side test below come out positive inside for
    // clockwise and counter-clockwise corners alike, and the icons use both.
    const float s = e[0].x * e[2].y - e[0].y * e[2].x >= 0.0f ? 1.0f : -1.0f;
    float nearest = 1e9f, side = 1e9f;
    for (int i = 0; i < 3; ++i) {
        // The offset from p to the nearest point of this edge. The edge's squared length is the
        // divisor, so the corners must be distinct.
        const Vector2 q = v[i] - e[i] * std::clamp(Dot(v[i], e[i]) / Dot(e[i], e[i]), 0.0f, 1.0f);
        nearest = std::min(nearest, Dot(q, q));
        // A point is inside only if it is on the inner side of all three edges, so the smallest
        // value decides. For corners (0,0), (1,0), (0,1) and p = (0.25,0.25) all three are
        // positive and the nearest edge is 0.25 away, giving -0.25.
        side = std::min(side, s * (v[i].x * e[i].y - v[i].y * e[i].x));
    }
    return -std::sqrt(nearest) * (side >= 0.0f ? 1.0f : -1.0f);
}

float Distance(const Shape& s, Vector2 p) {
    const auto& a = s.a;
    switch (s.kind) {
        case Kind::Circle:
            return Length(p - Vector2{a[0], a[1]}) - a[2];
        case Kind::Box: {  // centre, half size, corner radius, turn in degrees
            // The point is turned back by the box's angle, so the rest can treat the box as
            // upright. With y up, a positive angle turns the box counter-clockwise.
            const float turn = -a[5] * 3.14159265f / 180.0f;
            const Vector2 d = p - Vector2{a[0], a[1]};
            const Vector2 r{d.x * std::cos(turn) - d.y * std::sin(turn),
                            d.x * std::sin(turn) + d.y * std::cos(turn)};
            // How far the point lies beyond a core that is smaller than the box by the corner
            // radius; taking the radius off at the end rounds the corners. For half size 0.3 by
            // 0.16, radius 0.03 and a point 0.4 to the right of the centre, q is (0.13, -0.13) and
            // the result 0.13 - 0.03 = 0.1. The radius must not exceed the smaller half size; if
            // equal to it, the short ends become half circles.
            const Vector2 q{std::fabs(r.x) - a[2] + a[4], std::fabs(r.y) - a[3] + a[4]};
            return Length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)}) + std::min(std::max(q.x, q.y), 0.0f) -
                   a[4];
        }
        case Kind::Capsule:
            return SegmentDistance(p, {a[0], a[1]}, {a[2], a[3]}) - a[4];
        case Kind::Triangle:
            return TriangleDistance(p, {a[0], a[1]}, {a[2], a[3]}, {a[4], a[5]});
        case Kind::Ring:
            // The band reaches a[3] to either side of the middle radius: radius 0.13 with 0.025
            // covers 0.105 to 0.155 from the centre.
            return std::fabs(Length(p - Vector2{a[0], a[1]}) - a[2]) - a[3];
        case Kind::Arch:  // the upper half of a ring
            // The larger of two distances keeps only what is inside both, here the ring and the
            // half plane above the centre.
            return std::max(std::fabs(Length(p - Vector2{a[0], a[1]}) - a[2]) - a[3], a[1] - p.y);
    }
    // Far outside, so a kind without a case paints nothing.
    return 1e9f;
}

// A box holding the shape: outside it the shape's distance is at least the distance to the box, so a pixel
// there is never covered.
struct Reach {
    float x0, y0, x1, y1;
};

Reach ReachOf(const Shape& s) {
    const auto& a = s.a;
    switch (s.kind) {
        case Kind::Circle:
            return {a[0] - a[2], a[1] - a[2], a[0] + a[2], a[1] + a[2]};
        case Kind::Box: {
            // Half the diagonal covers the box at any turn: half size 0.3 by 0.09 gives about
            // 0.313. The square is larger than needed for a flat box, which costs some pixel tests
            // but changes no pixel.
            const float r = std::sqrt(a[2] * a[2] + a[3] * a[3]);
            return {a[0] - r, a[1] - r, a[0] + r, a[1] + r};
        }
        case Kind::Capsule:
            return {std::min(a[0], a[2]) - a[4], std::min(a[1], a[3]) - a[4], std::max(a[0], a[2]) + a[4],
                    std::max(a[1], a[3]) + a[4]};
        case Kind::Triangle:
            return {std::min({a[0], a[2], a[4]}), std::min({a[1], a[3], a[5]}), std::max({a[0], a[2], a[4]}),
                    std::max({a[1], a[3], a[5]})};
        case Kind::Ring:
        // An arch uses the whole ring's box. That is too tall at the bottom, where Distance gives
        // no coverage anyway.
        case Kind::Arch:
            return {a[0] - a[2] - a[3], a[1] - a[2] - a[3], a[0] + a[2] + a[3], a[1] + a[2] + a[3]};
    }
    // The whole picture, the widest answer, for a kind without a case. A new kind needs its own
    // box here as well as its formula in Distance; a box that is too small would cut the shape
    // off.
    return {0.0f, 0.0f, 1.0f, 1.0f};
}

// [SECTION] painting

class Painter {
public:
    // Starts fully transparent, so what no shape covers stays see-through in the sprite.
    explicit Painter(int size)
        : size_(size), pixels_(static_cast<std::size_t>(size * size), Color::clear()) {}

    // Paints the shapes over what is there, each one grown by `grow` units.
    void Paint(std::initializer_list<Shape> shapes, float grow = 0.0f, const Color* only = nullptr) {
        // A non-null colour replaces the fill of every shape in the list; Figure uses this for the
        // ink pass.
        for (const Shape& s : shapes) Paint(s, grow, only ? *only : s.fill);
    }
    // Dark outlines under all of them first, so that touching shapes read as one figure.
    void Figure(std::initializer_list<Shape> shapes) {
        const Color ink = Ink();
        // All outlines are painted before any fill. Outlining shape by shape would leave ink lines
        // across the joints where one shape meets the next.
        Paint(shapes, kStroke, &ink);
        Paint(shapes);
    }

    std::shared_ptr<engine::Sprite> Sprite() {
        auto texture = std::make_shared<engine::Texture>(size_, size_, true);
        // Clamp keeps filtering at the border from mixing in pixels of the opposite edge.
        texture->wrapMode = engine::TextureWrapMode::Clamp;
        texture->SetPixels(pixels_);
        texture->Apply();
        return engine::Sprite::Create(texture);
    }

    static Color Ink() { return Color::FromBytes(0x2B, 0x2D, 0x42); }
    // Outline width in icon units, so it grows with the picture: at 100 pixels it is 2.8 pixels.
    static constexpr float kStroke = 0.028f;

private:
    // Only the pixels the grown shape can reach are looked at; the others would get no coverage.
    void Paint(const Shape& s, float grow, Color fill) {
        const float pixel = 1.0f / static_cast<float>(size_);
        const Reach r = ReachOf(s);
        // Soft edges reach half a pixel beyond the grown shape, so one whole pixel of margin loses
        // none of them.
        const float margin = std::max(grow, 0.0f) + pixel;
        // first gives the first pixel to visit and last the one after the final pixel. At 100
        // pixels, a circle at x = 0.5 with radius 0.2 and grow 0.028 spans 0.262 to 0.738 with its
        // margin, so columns 26 to 73 are visited. The clamp keeps indices inside the picture for
        // shapes that stick out.
        auto first = [&](float v) {
            return std::clamp(static_cast<int>(std::floor((v - margin) / pixel)), 0, size_);
        };
        auto last = [&](float v) {
            return std::clamp(static_cast<int>(std::ceil((v + margin) / pixel)), 0, size_);
        };
        const int x0 = first(r.x0), x1 = last(r.x1), y0 = first(r.y0), y1 = last(r.y1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Distances are measured from the pixel's centre. Row 0 is at y near 0, the bottom
                // in icon units.
                const Vector2 p{(static_cast<float>(x) + 0.5f) * pixel,
                                (static_cast<float>(y) + 0.5f) * pixel};
                // Subtracting grow moves the edge outwards; dividing by pixel measures the
                // distance in pixels. A centre right on the edge gets 0.5, half a pixel inside
                // gets 1, half a pixel outside gets 0, which smooths the edge over one pixel.
                const float coverage = std::clamp(0.5f - (Distance(s, p) - grow) / pixel, 0.0f, 1.0f);
                if (coverage > 0.0f) Blend(pixels_[static_cast<std::size_t>(y) * size_ + x], fill, coverage);
            }
    }
    static void Blend(Color& dst, Color src, float coverage) {
        // Paints src over dst with colours not multiplied by their alpha, hence the division by
        // out. White at half coverage over a transparent pixel gives alpha 0.5 and a colour of (1
        // * 0.5 + 0) / 0.5 = 1, so edges don't darken. Over an opaque pixel, half coverage gives
        // the plain average.
        const float a = src.a * coverage;
        const float out = a + dst.a * (1.0f - a);
        // Nothing visible on either side; going on would divide zero by zero.
        if (out <= 0.0f) return;
        auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1.0f - a)) / out; };
        dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), out};
    }

    int size_;
    std::vector<Color> pixels_;
};

Color Hex(unsigned rgb) {
    return Color::FromBytes(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                            static_cast<int>(rgb & 0xFF));
}

// These short builders fill Shape::a in the order in which Distance and ReachOf read it, so a
// change to one order has to be made in all three places.
Shape C(float x, float y, float r, unsigned c) {
    return {Kind::Circle, {x, y, r}, Hex(c)};
}
// hw and hh are half sizes, so 0.3 gives a box 0.6 wide; turn is in degrees.
Shape B(float x, float y, float hw, float hh, float radius, float turn, unsigned c) {
    return {Kind::Box, {x, y, hw, hh, radius, turn}, Hex(c)};
}
Shape L(float x0, float y0, float x1, float y1, float r, unsigned c) {
    return {Kind::Capsule, {x0, y0, x1, y1, r}, Hex(c)};
}
Shape T(float x0, float y0, float x1, float y1, float x2, float y2, unsigned c) {
    return {Kind::Triangle, {x0, y0, x1, y1, x2, y2}, Hex(c)};
}
Shape R(float x, float y, float r, float w, unsigned c) {
    return {Kind::Ring, {x, y, r, w}, Hex(c)};
}
Shape A(float x, float y, float r, float w, unsigned c) {
    return {Kind::Arch, {x, y, r, w}, Hex(c)};
}

// [SECTION] the DNA icons

constexpr unsigned kInk = 0x2B2D42, kBone = 0xF1EAD8, kSteel = 0xB8C2CC, kIron = 0x5A6270;

// sizes: drawing data (one figure per DNA)
void DrawDna(Painter& p, DNA d) {
    // Coordinates run from 0 to 1 with y up. The first call for a figure is p.Figure, because its
    // ink pass would cover details painted earlier; p.Paint then adds the details. A value without
    // a case draws nothing, leaving the bare disc from PaintDna.
    switch (d) {
        case DNA::None:
            break;
        case DNA::DinoHorn:
            p.Figure({B(0.5f, 0.24f, 0.24f, 0.06f, 0.04f, 0, 0x8D5A3B),
                      T(0.3f, 0.28f, 0.48f, 0.28f, 0.26f, 0.8f, kBone),
                      T(0.52f, 0.28f, 0.7f, 0.28f, 0.74f, 0.8f, kBone)});
            break;
        case DNA::DinoSkull:
            p.Figure({C(0.5f, 0.56f, 0.25f, kBone), B(0.5f, 0.31f, 0.14f, 0.09f, 0.03f, 0, kBone)});
            // The dark details are separate from the figure so that they get no outline, which
            // would make them 0.028 larger on each side.
            p.Paint({C(0.4f, 0.56f, 0.075f, kInk), C(0.6f, 0.56f, 0.075f, kInk),
                     T(0.46f, 0.42f, 0.54f, 0.42f, 0.5f, 0.49f, kInk),
                     L(0.44f, 0.25f, 0.44f, 0.33f, 0.012f, kInk), L(0.5f, 0.25f, 0.5f, 0.33f, 0.012f, kInk),
                     L(0.56f, 0.25f, 0.56f, 0.33f, 0.012f, kInk)});
            break;
        case DNA::DinoLego:
            p.Figure({B(0.5f, 0.42f, 0.3f, 0.16f, 0.03f, 0, 0xF2C12E),
                      B(0.34f, 0.62f, 0.08f, 0.06f, 0.02f, 0, 0xF2C12E),
                      B(0.66f, 0.62f, 0.08f, 0.06f, 0.02f, 0, 0xF2C12E)});
            break;
        case DNA::DinoPumpkin:
            // Corner radius 0.22 nearly equals the half height of 0.24, so the box reads as a
            // rounded body with short straight sides.
            p.Figure({B(0.5f, 0.44f, 0.3f, 0.24f, 0.22f, 0, 0xF28C28),
                      B(0.52f, 0.72f, 0.04f, 0.07f, 0.02f, -15, 0x2E7D32)});
            p.Paint({L(0.5f, 0.24f, 0.5f, 0.64f, 0.014f, 0xB85C10),
                     L(0.35f, 0.28f, 0.35f, 0.6f, 0.014f, 0xB85C10),
                     L(0.65f, 0.28f, 0.65f, 0.6f, 0.014f, 0xB85C10)});
            break;
        case DNA::DinoWolfHead:
            p.Figure({T(0.27f, 0.52f, 0.45f, 0.64f, 0.29f, 0.86f, 0x7A7F8C),
                      T(0.73f, 0.52f, 0.55f, 0.64f, 0.71f, 0.86f, 0x7A7F8C), C(0.5f, 0.46f, 0.24f, 0x7A7F8C),
                      C(0.5f, 0.34f, 0.11f, 0xC9CDD4)});
            p.Paint({C(0.5f, 0.39f, 0.04f, kInk), C(0.41f, 0.53f, 0.035f, 0xFFD54F),
                     C(0.59f, 0.53f, 0.035f, 0xFFD54F)});
            break;
        case DNA::DinoShark:
            p.Figure({T(0.28f, 0.34f, 0.74f, 0.34f, 0.56f, 0.84f, 0x3A7BD5),
                      L(0.14f, 0.3f, 0.86f, 0.3f, 0.05f, 0x6EC6FF)});
            break;
        case DNA::DinoCroco:
            p.Figure({B(0.5f, 0.44f, 0.34f, 0.13f, 0.08f, 0, 0x4F8A3C), C(0.3f, 0.6f, 0.08f, 0x4F8A3C)});
            p.Paint({C(0.3f, 0.62f, 0.035f, kInk), L(0.2f, 0.44f, 0.82f, 0.44f, 0.012f, kInk),
                     T(0.34f, 0.44f, 0.4f, 0.44f, 0.37f, 0.38f, 0xFFFFFF),
                     T(0.5f, 0.44f, 0.56f, 0.44f, 0.53f, 0.38f, 0xFFFFFF),
                     T(0.66f, 0.44f, 0.72f, 0.44f, 0.69f, 0.38f, 0xFFFFFF)});
            break;
        case DNA::DinoGorilla:
            p.Figure({B(0.5f, 0.42f, 0.22f, 0.18f, 0.08f, 0, 0x5B4636), C(0.36f, 0.6f, 0.075f, 0x5B4636),
                      C(0.5f, 0.63f, 0.075f, 0x5B4636), C(0.64f, 0.6f, 0.075f, 0x5B4636),
                      L(0.3f, 0.42f, 0.46f, 0.34f, 0.06f, 0x7A5C48)});
            break;
        case DNA::DinoRobotArm:
            p.Figure({L(0.24f, 0.3f, 0.5f, 0.56f, 0.07f, kSteel), L(0.5f, 0.56f, 0.74f, 0.4f, 0.06f, kSteel),
                      L(0.74f, 0.4f, 0.82f, 0.52f, 0.025f, kIron),
                      L(0.74f, 0.4f, 0.86f, 0.34f, 0.025f, kIron), C(0.5f, 0.56f, 0.085f, kIron)});
            break;
        case DNA::DinoWolfArm:
            p.Figure({L(0.38f, 0.5f, 0.32f, 0.76f, 0.03f, kBone), L(0.5f, 0.52f, 0.5f, 0.8f, 0.03f, kBone),
                      L(0.62f, 0.5f, 0.68f, 0.76f, 0.03f, kBone), C(0.5f, 0.38f, 0.19f, 0x6E6A75)});
            break;
        case DNA::DinoHulkArm:
            p.Figure({B(0.5f, 0.18f, 0.22f, 0.07f, 0.02f, 0, 0x6A1B9A),
                      B(0.5f, 0.44f, 0.27f, 0.21f, 0.1f, 0, 0x3FA34D), C(0.34f, 0.64f, 0.08f, 0x3FA34D),
                      C(0.5f, 0.67f, 0.08f, 0x3FA34D), C(0.66f, 0.64f, 0.08f, 0x3FA34D)});
            break;
        case DNA::DinoOctopus:
            p.Figure({L(0.34f, 0.46f, 0.2f, 0.2f, 0.05f, 0xC45BAA),
                      L(0.44f, 0.42f, 0.4f, 0.15f, 0.05f, 0xC45BAA),
                      L(0.56f, 0.42f, 0.6f, 0.15f, 0.05f, 0xC45BAA),
                      L(0.66f, 0.46f, 0.8f, 0.2f, 0.05f, 0xC45BAA), C(0.5f, 0.58f, 0.22f, 0xC45BAA)});
            p.Paint({C(0.42f, 0.6f, 0.04f, kInk), C(0.58f, 0.6f, 0.04f, kInk)});
            break;
        case DNA::DinoLong:
            p.Figure({B(0.34f, 0.26f, 0.2f, 0.09f, 0.08f, 0, 0x8BC34A),
                      L(0.4f, 0.28f, 0.58f, 0.72f, 0.065f, 0x8BC34A), C(0.63f, 0.76f, 0.09f, 0x8BC34A)});
            p.Paint({C(0.66f, 0.79f, 0.022f, kInk)});
            break;
        case DNA::DinoShell:
            // Middle radius 0.16 and half width 0.16 make the band run from 0 to 0.32, so this
            // arch is a filled half disc. The bar comes second and covers its flat lower edge.
            p.Figure(
                {A(0.5f, 0.34f, 0.16f, 0.16f, 0xA0522D), L(0.16f, 0.34f, 0.84f, 0.34f, 0.035f, 0x6D3A1F)});
            p.Paint({L(0.5f, 0.36f, 0.5f, 0.64f, 0.014f, 0x6D3A1F),
                     L(0.5f, 0.36f, 0.28f, 0.55f, 0.014f, 0x6D3A1F),
                     L(0.5f, 0.36f, 0.72f, 0.55f, 0.014f, 0x6D3A1F)});
            break;
        case DNA::DinoFly:
            p.Figure({B(0.46f, 0.6f, 0.3f, 0.09f, 0.09f, 20, 0x6EC6FF),
                      B(0.46f, 0.45f, 0.27f, 0.08f, 0.08f, 5, 0x6EC6FF),
                      B(0.46f, 0.31f, 0.21f, 0.07f, 0.07f, -10, 0x6EC6FF)});
            break;
        case DNA::DinoCyberWing:
            p.Figure({T(0.2f, 0.3f, 0.82f, 0.78f, 0.72f, 0.36f, 0x00E5FF),
                      T(0.2f, 0.3f, 0.72f, 0.36f, 0.62f, 0.14f, 0x00ACC1)});
            p.Paint({L(0.3f, 0.34f, 0.7f, 0.6f, 0.012f, kInk)});
            break;
        case DNA::DinoAngelWing:
            p.Figure({R(0.5f, 0.82f, 0.13f, 0.025f, 0xFFC93C),
                      B(0.46f, 0.56f, 0.3f, 0.09f, 0.09f, 20, 0xFFFFFF),
                      B(0.46f, 0.41f, 0.27f, 0.08f, 0.08f, 5, 0xFFFFFF),
                      B(0.46f, 0.27f, 0.21f, 0.07f, 0.07f, -10, 0xFFFFFF)});
            break;
        case DNA::DinoFireWing:
            p.Figure({T(0.26f, 0.18f, 0.74f, 0.18f, 0.5f, 0.86f, 0xFF3D00)});
            // Both inner triangles start at y = 0.2, slightly above the outer one's 0.18, and get
            // narrower and shorter, so each leaves a rim of the one before it visible.
            p.Paint({T(0.36f, 0.2f, 0.64f, 0.2f, 0.5f, 0.62f, 0xFF9100),
                     T(0.44f, 0.2f, 0.56f, 0.2f, 0.5f, 0.42f, 0xFFE082)});
            break;
        case DNA::DinoDemonWing:
            p.Figure({T(0.1f, 0.74f, 0.52f, 0.74f, 0.3f, 0.3f, 0x7B1FA2),
                      T(0.48f, 0.74f, 0.9f, 0.74f, 0.7f, 0.3f, 0x7B1FA2),
                      T(0.3f, 0.6f, 0.7f, 0.6f, 0.5f, 0.2f, 0x7B1FA2)});
            break;
        case DNA::DinoFoot:
            p.Figure({B(0.5f, 0.38f, 0.2f, 0.17f, 0.15f, 0, 0xFFB74D), C(0.35f, 0.62f, 0.075f, 0xFFB74D),
                      C(0.5f, 0.67f, 0.075f, 0xFFB74D), C(0.65f, 0.62f, 0.075f, 0xFFB74D)});
            break;
        case DNA::DinoRobotLeg:
            p.Figure({L(0.5f, 0.82f, 0.5f, 0.46f, 0.08f, kSteel), L(0.5f, 0.46f, 0.44f, 0.22f, 0.07f, kSteel),
                      B(0.48f, 0.17f, 0.19f, 0.05f, 0.03f, 0, kIron), C(0.5f, 0.46f, 0.09f, kIron)});
            break;
        case DNA::DinoDemonLeg:
            p.Figure({T(0.5f, 0.62f, 0.6f, 0.55f, 0.76f, 0.7f, kBone),
                      L(0.44f, 0.82f, 0.54f, 0.34f, 0.085f, 0xC62828),
                      B(0.55f, 0.21f, 0.16f, 0.08f, 0.04f, 0, kInk)});
            break;
        case DNA::DinoJump:
            p.Figure({L(0.3f, 0.2f, 0.7f, 0.3f, 0.03f, kSteel), L(0.7f, 0.3f, 0.3f, 0.4f, 0.03f, kSteel),
                      L(0.3f, 0.4f, 0.7f, 0.5f, 0.03f, kSteel), L(0.7f, 0.5f, 0.3f, 0.6f, 0.03f, kSteel),
                      L(0.3f, 0.6f, 0.7f, 0.7f, 0.03f, kSteel),
                      B(0.5f, 0.77f, 0.23f, 0.045f, 0.02f, 0, 0x8BC34A),
                      B(0.5f, 0.15f, 0.23f, 0.045f, 0.02f, 0, 0x8BC34A)});
            break;
        case DNA::DinoFrog:
            p.Figure({T(0.5f, 0.24f, 0.2f, 0.7f, 0.8f, 0.7f, 0x66BB6A), C(0.21f, 0.71f, 0.075f, 0x66BB6A),
                      C(0.5f, 0.79f, 0.075f, 0x66BB6A), C(0.79f, 0.71f, 0.075f, 0x66BB6A)});
            p.Paint({L(0.5f, 0.3f, 0.5f, 0.72f, 0.014f, 0x2E7D32),
                     L(0.5f, 0.3f, 0.27f, 0.66f, 0.014f, 0x2E7D32),
                     L(0.5f, 0.3f, 0.73f, 0.66f, 0.014f, 0x2E7D32)});
            break;
        case DNA::DinoSpider: {
            const unsigned legs = 0x424242;
            p.Figure({L(0.5f, 0.45f, 0.14f, 0.66f, 0.024f, legs), L(0.5f, 0.45f, 0.12f, 0.45f, 0.024f, legs),
                      L(0.5f, 0.45f, 0.15f, 0.26f, 0.024f, legs), L(0.5f, 0.45f, 0.27f, 0.12f, 0.024f, legs),
                      L(0.5f, 0.45f, 0.86f, 0.66f, 0.024f, legs), L(0.5f, 0.45f, 0.88f, 0.45f, 0.024f, legs),
                      L(0.5f, 0.45f, 0.85f, 0.26f, 0.024f, legs), L(0.5f, 0.45f, 0.73f, 0.12f, 0.024f, legs),
                      C(0.5f, 0.42f, 0.16f, legs), C(0.5f, 0.64f, 0.09f, legs)});
            p.Paint({C(0.46f, 0.66f, 0.022f, 0xE53935), C(0.54f, 0.66f, 0.022f, 0xE53935)});
            break;
        }
        case DNA::DinoTail:
            p.Figure({L(0.2f, 0.3f, 0.55f, 0.45f, 0.1f, 0x8D6E63),
                      L(0.55f, 0.45f, 0.8f, 0.74f, 0.055f, 0x8D6E63)});
            break;
        case DNA::DinoTailFish:
            p.Figure({T(0.5f, 0.46f, 0.18f, 0.82f, 0.44f, 0.74f, 0x29B6F6),
                      T(0.5f, 0.46f, 0.82f, 0.82f, 0.56f, 0.74f, 0x29B6F6),
                      L(0.5f, 0.46f, 0.5f, 0.18f, 0.08f, 0x29B6F6)});
            break;
        case DNA::DinoWolfTail:
            // Both boxes have a corner radius equal to their half height, so their ends are half
            // circles; the same turn of 35 degrees keeps the second in line with the first.
            p.Figure({B(0.44f, 0.44f, 0.3f, 0.12f, 0.12f, 35, 0x90A4AE),
                      B(0.67f, 0.61f, 0.11f, 0.075f, 0.075f, 35, 0xFFFFFF)});
            break;
    }
}

std::shared_ptr<engine::Sprite> PaintDna(DNA d) {
    Painter p(kSize);
    // The white disc covers all but a 0.04 wide ink rim. Outside radius 0.48 the picture stays
    // transparent, so the icon is round. This has to come before DrawDna, whose figure it would
    // otherwise hide.
    p.Paint({C(0.5f, 0.5f, 0.48f, kInk), C(0.5f, 0.5f, 0.44f, 0xFFFFFF)});
    DrawDna(p, d);
    return p.Sprite();
}

}  // namespace

std::shared_ptr<engine::Sprite> Dna(DNA d) {
    static std::array<std::shared_ptr<engine::Sprite>, kDnaCount> painted;
    const int i = static_cast<int>(d);
    // The range is checked before the value is used as an index. None has no icon, so callers must
    // be ready for a null pointer.
    if (d == DNA::None || i < 0 || i >= kDnaCount) return nullptr;
    auto& sprite = painted[static_cast<std::size_t>(i)];
    // Each kind is painted when first asked for; later calls return the same sprite, so changing
    // it would show wherever it is used.
    if (!sprite) sprite = PaintDna(d);
    return sprite;
}

std::shared_ptr<engine::Sprite> Hand() {
    // Painted once, on the first call. Unlike the DNA icons it has no disc behind it, so the
    // surroundings of the figure are transparent.
    static const std::shared_ptr<engine::Sprite> painted = [] {
        Painter p(kSize);
        p.Figure({B(0.5f, 0.11f, 0.19f, 0.06f, 0.02f, 0, 0x00A2FF),
                  B(0.52f, 0.33f, 0.2f, 0.17f, 0.08f, 0, 0xFFFFFF),
                  L(0.44f, 0.46f, 0.44f, 0.88f, 0.075f, 0xFFFFFF), C(0.59f, 0.48f, 0.075f, 0xFFFFFF),
                  C(0.68f, 0.42f, 0.07f, 0xFFFFFF), L(0.34f, 0.36f, 0.24f, 0.52f, 0.065f, 0xFFFFFF)});
        return p.Sprite();
    }();
    return painted;
}

std::shared_ptr<engine::Sprite> Padlock(bool open) {
    // The first call paints both states, whichever is asked for; index 0 is closed and 1 is open.
    static const std::array<std::shared_ptr<engine::Sprite>, 2> painted = [] {
        std::array<std::shared_ptr<engine::Sprite>, 2> out;
        for (int state = 0; state < 2; ++state) {
            Painter p(kSize);
            // Opening raises the bow by 0.12. Its left leg then ends at 0.62, and with its radius
            // of 0.05 reaches down to 0.57, above the body's top at 0.33 + 0.2 = 0.53, so it hangs
            // free. The right leg still runs to 0.46, inside the body.
            const float lift = state ? 0.12f : 0.0f;
            // The legs stand at 0.5 - 0.17 and 0.5 + 0.17, under the middle of the arch's band,
            // and share its half width of 0.05, so they join without a step. The body is last and
            // hides the leg ends within it.
            p.Figure({A(0.5f, 0.56f + lift, 0.17f, 0.05f, kSteel),
                      L(0.33f, 0.56f + lift, 0.33f, state ? 0.62f : 0.46f, 0.05f, kSteel),
                      L(0.67f, 0.56f + lift, 0.67f, 0.46f, 0.05f, kSteel),
                      B(0.5f, 0.33f, 0.28f, 0.2f, 0.05f, 0, state ? 0x00D258 : 0xFFB703)});
            p.Paint({C(0.5f, 0.37f, 0.05f, kInk), T(0.46f, 0.23f, 0.54f, 0.23f, 0.5f, 0.36f, kInk)});
            out[static_cast<std::size_t>(state)] = p.Sprite();
        }
        return out;
    }();
    return painted[open ? 1 : 0];
}

}  // namespace GenoSprint::LabIcons
