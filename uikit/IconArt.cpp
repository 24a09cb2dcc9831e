/*
 * Draws the kit's icons as vector art in a unit square with y pointing up, in a look that depends
 * on the version. The version selects a style, the pen applies it to strokes, bodies and cuts, and
 * the drawing functions place these by fixed coordinates, branching on the style where a hollow
 * body needs other marks than a solid one. The finished art is moved out of the pen once, at the
 * end, and IconSet wraps it in named sprites for a whole version.
 */
#include "uikit/IconArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace StandardAssets {

namespace {

using engine::Vector2;
using engine::VectorArt;

// How one version draws: stroke weight, whether strokes are round or square, and whether bodies are hollow.
struct IconStyle {
    float stroke = 0.09f;
    bool sharp = false;
    bool hollow = false;
    float corner = 0.08f;  // corner radius of boxes
};

IconStyle StyleOf(Version version) {
    switch (version) {
        case Version::Koala:
            return {0.115f, false, false, 0.14f};
        case Version::Viper:
            return {0.07f, true, false, 0.0f};
        case Version::Cat:
            return {0.085f, false, true, 0.1f};
        default:
            return {0.09f, false, false, 0.08f};
    }
}

class Pen {
public:
    explicit Pen(IconStyle style) : s_(style) {}

    void Line(Vector2 a, Vector2 b, float weight = 1.0f) {
        const float r = s_.stroke * 0.5f * weight;
        if (!s_.sharp) {
            art_.Capsule(a, b, r);
            return;
        }
        // Sharp styles use a rotated box, lengthened by r at both ends so that strokes reach as
        // far as with round caps. With stroke 0.07 and weight 1.4, r is 0.049, and a level line
        // from x 0.24 to 0.78 becomes a box centred at 0.51 with half length 0.319.
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        const float angle = std::atan2(dy, dx) * 57.2957795f;
        art_.Box({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}, {len * 0.5f + r, r}, 0.0f, angle);
    }
    // A filled body; hollow styles draw it as an outline with a light tint cut inside.
    void Body(Vector2 centre, Vector2 half, float corner = -1.0f) {
        // A negative corner asks for the style's own radius.
        const float c = corner < 0.0f ? s_.corner : corner;
        art_.Box(centre, half, c);
        if (s_.hollow) {
            // Both half sizes must exceed the stroke, or no opening is left. The inner radius
            // shrinks with the inset to keep the rim even: corner 0.1 and stroke 0.085 leave
            // 0.015.
            const float t = s_.stroke;
            art_.Box(centre, {half.x - t, half.y - t}, std::max(c - t, 0.0f), 0.0f, true);
        }
    }
    void Disc(Vector2 centre, float radius) {
        art_.Circle(centre, radius);
        if (s_.hollow) art_.Circle(centre, radius - s_.stroke, true);
    }
    void Ring(Vector2 centre, float radius, float from = 0.0f, float to = 360.0f, float weight = 1.0f) {
        art_.Ring(centre, radius, s_.stroke * weight, from, to);
    }
    void Shape(std::vector<Vector2> points) {
        if (s_.hollow) {
            // An outlined polygon: its edges as strokes.
            for (std::size_t i = 0; i < points.size(); ++i) Line(points[i], points[(i + 1) % points.size()]);
            return;
        }
        // Round styles soften the corners with a stroke along the edges.
        if (!s_.sharp)
            for (std::size_t i = 0; i < points.size(); ++i)
                Line(points[i], points[(i + 1) % points.size()], 0.6f);
        // The strokes above still read points, so the move into the polygon has to come last.
        art_.Polygon(std::move(points));
    }
    void Cut(Vector2 centre, float radius) { art_.Circle(centre, radius, true); }
    void CutBox(Vector2 centre, Vector2 half, float corner = 0.0f) {
        art_.Box(centre, half, corner, 0.0f, true);
    }
    void CutShape(std::vector<Vector2> points) { art_.Polygon(std::move(points), true); }

    const IconStyle& style() const { return s_; }
    std::shared_ptr<const VectorArt> Done() { return std::make_shared<const VectorArt>(std::move(art_)); }

private:
    IconStyle s_;
    VectorArt art_;
};

void Lock(Pen& p) {
    // The half ring ends at x 0.33 and 0.67, where the two legs carry on down to 0.45, below the
    // body's top edge at 0.53, so no gap shows.
    p.Ring({0.5f, 0.58f}, 0.17f, 0.0f, 180.0f, 1.2f);
    p.Line({0.33f, 0.58f}, {0.33f, 0.45f}, 1.2f);
    p.Line({0.67f, 0.58f}, {0.67f, 0.45f}, 1.2f);
    p.Body({0.5f, 0.32f}, {0.28f, 0.21f});
    p.Cut({0.5f, 0.35f}, 0.055f);
    p.CutBox({0.5f, 0.27f}, {0.025f, 0.06f});
}

void Ad(Pen& p) {
    // A video plate with a play mark: watching an ad.
    p.Body({0.5f, 0.5f}, {0.4f, 0.3f}, p.style().corner + 0.04f);
    // A hollow plate is already open inside, so the play mark is drawn there; a solid plate has it
    // cut out.
    if (p.style().hollow)
        p.Shape({{0.42f, 0.36f}, {0.64f, 0.5f}, {0.42f, 0.64f}});
    else
        p.CutShape({{0.42f, 0.35f}, {0.66f, 0.5f}, {0.42f, 0.65f}});
}

void Shop(Pen& p) {
    p.Line({0.1f, 0.8f}, {0.22f, 0.8f});
    p.Line({0.22f, 0.8f}, {0.3f, 0.36f});
    p.Shape({{0.26f, 0.7f}, {0.88f, 0.7f}, {0.8f, 0.4f}, {0.31f, 0.4f}});
    p.Line({0.3f, 0.36f}, {0.8f, 0.36f});
    p.Disc({0.36f, 0.2f}, 0.075f);
    p.Disc({0.74f, 0.2f}, 0.075f);
}

void Settings(Pen& p) {
    const float teeth = 8.0f;
    for (int i = 0; i < static_cast<int>(teeth); ++i) {
        // Teeth sit 45 degrees apart as short strokes from radius 0.27 to 0.33; the second runs
        // from about (0.69, 0.69) to (0.73, 0.73).
        const float a = static_cast<float>(i) * 360.0f / teeth;
        const float rad = a / 57.2957795f;
        const Vector2 at{0.5f + std::cos(rad) * 0.33f, 0.5f + std::sin(rad) * 0.33f};
        if (p.style().sharp)
            p.Line({0.5f + std::cos(rad) * 0.27f, 0.5f + std::sin(rad) * 0.27f}, at, 1.4f);
        else
            p.Line({0.5f + std::cos(rad) * 0.27f, 0.5f + std::sin(rad) * 0.27f}, at, 1.6f);
    }
    p.Ring({0.5f, 0.5f}, 0.22f, 0.0f, 360.0f, p.style().hollow ? 1.4f : 2.2f);
}

void Sound(Pen& p) {
    p.Body({0.24f, 0.5f}, {0.09f, 0.12f}, 0.03f);
    p.Shape({{0.22f, 0.6f}, {0.46f, 0.8f}, {0.46f, 0.2f}, {0.22f, 0.4f}});
    // Both waves are centred on the cone's wide edge at x 0.46 and spread to the right.
    p.Ring({0.46f, 0.5f}, 0.16f, -45.0f, 45.0f);
    p.Ring({0.46f, 0.5f}, 0.3f, -45.0f, 45.0f);
}

void Haptic(Pen& p) {
    p.Body({0.5f, 0.5f}, {0.17f, 0.32f}, p.style().corner + 0.02f);
    // Body has already opened hollow styles, so only solid ones need the screen cut.
    if (!p.style().hollow) p.CutBox({0.5f, 0.53f}, {0.11f, 0.22f}, 0.02f);
    p.Line({0.5f - 0.05f, 0.23f}, {0.5f + 0.05f, 0.23f}, 0.7f);
    for (float side : {-1.0f, 1.0f}) {
        // Mirrors one zigzag: x swings between 0.23 and 0.14 on the left and between 0.77 and 0.86
        // on the right, outside the body's edges at 0.33 and 0.67.
        const float x = 0.5f + side * 0.27f, x2 = 0.5f + side * 0.36f;
        p.Line({x, 0.66f}, {x2, 0.58f}, 0.8f);
        p.Line({x2, 0.58f}, {x, 0.5f}, 0.8f);
        p.Line({x, 0.5f}, {x2, 0.42f}, 0.8f);
        p.Line({x2, 0.42f}, {x, 0.34f}, 0.8f);
    }
}

void Back(Pen& p) {
    p.Line({0.24f, 0.5f}, {0.78f, 0.5f}, 1.4f);
    p.Line({0.24f, 0.5f}, {0.48f, 0.74f}, 1.4f);
    p.Line({0.24f, 0.5f}, {0.48f, 0.26f}, 1.4f);
}

void Restart(Pen& p) {
    // Leaves a 60 degree gap at the upper right; the arc starts near (0.64, 0.74), inside the
    // arrowhead that covers its end.
    p.Ring({0.5f, 0.5f}, 0.28f, 60.0f, 360.0f, 1.3f);
    // The arrowhead at the arc's start, pointing along the turn.
    p.Shape({{0.5f + 0.06f, 0.5f + 0.47f}, {0.5f + 0.3f, 0.5f + 0.22f}, {0.5f + 0.0f, 0.5f + 0.16f}});
}

void Alert(Pen& p) {
    if (p.style().hollow) {
        p.Shape({{0.5f, 0.88f}, {0.9f, 0.15f}, {0.1f, 0.15f}});
    } else {
        p.Shape({{0.5f, 0.9f}, {0.93f, 0.13f}, {0.07f, 0.13f}});
        p.CutBox({0.5f, 0.5f}, {0.045f, 0.15f}, 0.04f);
        p.Cut({0.5f, 0.25f}, 0.05f);
        // The solid sign has its mark cut out, so the mark drawn below must not run and fill it
        // again.
        return;
    }
    p.Line({0.5f, 0.62f}, {0.5f, 0.4f});
    p.Disc({0.5f, 0.27f}, 0.045f);
}

void Cross(Pen& p) {
    p.Line({0.24f, 0.24f}, {0.76f, 0.76f}, 1.6f);
    p.Line({0.24f, 0.76f}, {0.76f, 0.24f}, 1.6f);
}

void Timer(Pen& p) {
    p.Ring({0.5f, 0.44f}, 0.32f, 0.0f, 360.0f, 1.2f);
    p.Line({0.42f, 0.9f}, {0.58f, 0.9f}, 1.2f);
    // The stem stops at 0.78, close enough to the ring's top at 0.76 for the strokes to join.
    p.Line({0.5f, 0.9f}, {0.5f, 0.78f});
    p.Line({0.5f, 0.44f}, {0.5f, 0.64f});
    p.Line({0.5f, 0.44f}, {0.63f, 0.36f});
}

}  // namespace

std::shared_ptr<const engine::VectorArt> IconArt(UIIcon icon, Version version) {
    Pen pen(StyleOf(version));
    switch (icon) {
        case UIIcon::Lock:
            Lock(pen);
            break;
        case UIIcon::Shop:
            Shop(pen);
            break;
        case UIIcon::Settings:
            Settings(pen);
            break;
        case UIIcon::Sound:
            Sound(pen);
            break;
        case UIIcon::Haptic:
            Haptic(pen);
            break;
        case UIIcon::Back:
            Back(pen);
            break;
        case UIIcon::Restart:
            Restart(pen);
            break;
        case UIIcon::Alert:
            Alert(pen);
            break;
        case UIIcon::x:
            Cross(pen);
            break;
        case UIIcon::Timer:
            Timer(pen);
            break;
        // Ad, None and values without a case all get the ad plate, so a new icon shows that plate
        // until it has its own case here.
        default:
            Ad(pen);
            break;
    }
    return pen.Done();
}

Resources::Icons IconSet(Version version) {
    auto sprite = [version](UIIcon icon) {
        // The version is part of the name, so the same icon drawn for two versions gets two
        // different names.
        return engine::Sprite::FromArt(std::string(ToString(version)) + "/" + std::string(ToString(icon)),
                                       IconArt(icon, version));
    };
    Resources::Icons set;
    set.ad = sprite(UIIcon::Ad);
    set.shop = sprite(UIIcon::Shop);
    set.lock = sprite(UIIcon::Lock);
    set.settings = sprite(UIIcon::Settings);
    set.haptic = sprite(UIIcon::Haptic);
    set.sound = sprite(UIIcon::Sound);
    set.back = sprite(UIIcon::Back);
    set.restart = sprite(UIIcon::Restart);
    set.alert = sprite(UIIcon::Alert);
    set.x = sprite(UIIcon::x);
    set.timer = sprite(UIIcon::Timer);
    return set;
}

}  // namespace StandardAssets
