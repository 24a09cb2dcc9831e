// genosprint_icon: draws the game's desktop icon, a green dinosaur before a DNA strand on the lab's blue,
// and writes it as a PNG of the size asked for.
//   genosprint_icon FILE.png [SIZE]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/GameHost.h"
#include "desktop/Png.h"

namespace {

// Paints the picture by testing points against shape formulas, with no stored artwork. main checks
// the arguments and calls DrawIcon, which takes a grid of sample points in every pixel, drops
// those outside the rounded square and asks Shade for the colour of the rest. Shade evaluates the
// distance functions and lets the last layer that contains the point win. Coordinates are
// fractions of the icon's side, so the same shapes serve every size.
struct Color {
    float r, g, b;
};
// Linear from a at t = 0 to b at t = 1. t is not clamped here, so callers pass it already limited
// to that range.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

constexpr Color kLabLight{0.37f, 0.82f, 0.94f};
constexpr Color kLabDark{0.11f, 0.37f, 0.62f};
constexpr Color kSkinLight{0.56f, 0.88f, 0.29f};
constexpr Color kSkinDark{0.24f, 0.60f, 0.16f};
constexpr Color kOutline{0.12f, 0.35f, 0.09f};
constexpr Color kStrandA{1.0f, 0.82f, 0.25f};
constexpr Color kStrandB{1.0f, 0.44f, 0.57f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f};
constexpr Color kPupil{0.09f, 0.13f, 0.16f};

// Shapes in a 1 x 1 square, y down; each is a distance, negative inside.
float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}
// A thick line whose radius runs from ra at end a to rb at end b. t is the nearest position along
// the axis, clamped so the ends come out round. The two ends must differ, or the division is by
// zero.
float Capsule(float x, float y, float ax, float ay, float bx, float by, float ra, float rb) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - (ax + dx * t), y - (ay + dy * t)) - (ra + (rb - ra) * t);
}
// The sign is exact but the size is only an estimate, too small along the longer axis: 0.05 beyond
// the body's right end gives (1.25 - 1) * 0.13 = 0.0325.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float u = (x - cx) / rx, v = (y - cy) / ry;
    return (std::sqrt(u * u + v * v) - 1.0f) * std::min(rx, ry);
}
float RoundedSquare(float x, float y, float inset, float radius) {
    const float qx = std::max(std::abs(x - 0.5f) - (0.5f - inset - radius), 0.0f);
    const float qy = std::max(std::abs(y - 0.5f) - (0.5f - inset - radius), 0.0f);
    return std::hypot(qx, qy) - radius;
}

// The smallest distance joins the parts into one silhouette, so the outline runs round the whole
// animal and not round each limb.
float Dinosaur(float x, float y) {
    float d = Ellipse(x, y, 0.40f, 0.62f, 0.20f, 0.13f);                         // body
    d = std::min(d, Capsule(x, y, 0.50f, 0.56f, 0.56f, 0.30f, 0.075f, 0.055f));  // neck
    d = std::min(d, Ellipse(x, y, 0.60f, 0.24f, 0.10f, 0.075f));                 // head
    d = std::min(d, Capsule(x, y, 0.63f, 0.28f, 0.69f, 0.29f, 0.045f, 0.04f));   // snout
    d = std::min(d, Capsule(x, y, 0.24f, 0.62f, 0.08f, 0.50f, 0.07f, 0.015f));   // tail
    d = std::min(d, Capsule(x, y, 0.33f, 0.68f, 0.30f, 0.84f, 0.045f, 0.04f));   // back leg
    d = std::min(d, Capsule(x, y, 0.48f, 0.68f, 0.52f, 0.84f, 0.045f, 0.04f));   // front leg
    return d;
}

constexpr float kStrandX = 0.81f;
constexpr float kTwist = 18.0f;  // radians of the backbones' curve per icon height

// The DNA strand's two backbones: sine curves a half turn apart, drawn as thick lines.
float Strand(float x, float y, float phase) {
    // Any positive value means outside; this cuts the strand off at top and bottom.
    if (y < 0.12f || y > 0.88f) return 1.0f;
    const float centre = kStrandX + 0.07f * std::sin(y * kTwist + phase);
    return std::abs(x - centre) - 0.018f;
}
// A rung where the backbones are furthest apart.
float Rungs(float x, float y) {
    constexpr float kPi = 3.14159265f;
    // The sines peak where y * kTwist is an odd multiple of half pi. For y = 0.44, the rounding
    // gives 2, so the nearest rung is at 2.5 * pi / 18 = 0.436.
    const float nearest = (std::round(y * kTwist / kPi - 0.5f) + 0.5f) * kPi / kTwist;
    if (std::abs(y - nearest) > 0.012f || nearest < 0.12f || nearest > 0.88f) return 1.0f;
    return std::abs(x - kStrandX) - 0.06f;
}

struct Layer {
    float distance;
    Color color;
};

Color Shade(float x, float y) {
    const float glow = std::clamp(std::hypot(x - 0.35f, y - 0.3f) / 0.85f, 0.0f, 1.0f);
    const Color skin = Mix(kSkinLight, kSkinDark, std::clamp((y - 0.2f) / 0.65f, 0.0f, 1.0f));
    const float body = Dinosaur(x, y);
    // Painted from back to front, so order matters: the strands cover the rungs' ends, and the
    // outline, which is the body grown by 0.018, must come before the skin or it would hide it.
    const Layer layers[] = {
        {Rungs(x, y), kWhite},
        {Strand(x, y, 0.0f), kStrandA},
        {Strand(x, y, 3.14159f), kStrandB},
        {body - 0.018f, kOutline},
        {body, skin},
        {Circle(x, y, 0.60f, 0.22f, 0.030f), kWhite},
        {Circle(x, y, 0.607f, 0.22f, 0.015f), kPupil},
    };
    Color out = Mix(kLabLight, kLabDark, glow);
    for (const Layer& layer : layers)
        if (layer.distance < 0.0f) out = layer.color;
    return out;
}

engine::desktop::RgbaImage DrawIcon(int size) {
    constexpr int kSamples = 4;  // per axis, for smooth edges
    engine::desktop::RgbaImage image{size, size, std::vector<std::uint8_t>(std::size_t(size) * size * 4)};
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = (px + (sx + 0.5f) / kSamples) / size;
                    const float y = (py + (sy + 0.5f) / kSamples) / size;
                    // Skipped samples add neither colour nor coverage, which leaves the corners
                    // transparent.
                    if (RoundedSquare(x, y, 0.03f, 0.19f) > 0.0f) continue;
                    const Color c = Shade(x, y);
                    r += c.r, g += c.g, b += c.b, a += 1.0f;
                }
            }
            std::uint8_t* pixel = &image.pixels[(std::size_t(py) * size + px) * 4];
            const float n = kSamples * kSamples;
            // Colour is averaged over the covered samples only, while alpha counts all 16. With 4
            // covered, alpha is 64 and the colour keeps full strength, so edges don't darken. A
            // pixel with none divides by 1 instead of 0.
            const float alpha = a > 0 ? a : 1.0f;
            pixel[0] = static_cast<std::uint8_t>(std::lround(255.0f * r / alpha));
            pixel[1] = static_cast<std::uint8_t>(std::lround(255.0f * g / alpha));
            pixel[2] = static_cast<std::uint8_t>(std::lround(255.0f * b / alpha));
            pixel[3] = static_cast<std::uint8_t>(std::lround(255.0f * a / n));
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc > 2 ? std::atoi(argv[2]) : 256;
    // Text that is not a number becomes 0 in atoi and is refused here with the other sizes out of
    // range.
    if (argc < 2 || size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: genosprint_icon FILE.png [SIZE 16..1024]\n");
        return 2;
    }
    std::string error;
    if (!engine::desktop::WritePngFile(argv[1], DrawIcon(size), &error)) {
        std::fprintf(stderr, "genosprint_icon: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
