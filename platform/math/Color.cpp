/*
 * Converts between RGB and HSV, with hue as a fraction of a full turn from 0 to 1 rather than in
 * degrees.
 */
#include "platform/math/Color.h"

#include <cmath>

namespace engine {

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    float scaled = (h - std::floor(h)) * 6.0f;  // hue 1 wraps to 0
    // The remainder matters when a tiny negative hue rounds up to a full 6.0, which must land in
    // sector 0. Hue 0.5 at full saturation and value gives sector 3, f 0 and the colour (0, 1, 1).
    int sector = static_cast<int>(std::floor(scaled)) % 6;
    float f = scaled - std::floor(scaled);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float maxC = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
    float minC = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
    float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // Greys have no hue, so 0 is reported and the divisions by delta are skipped.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    if (maxC == c.r)
        hue = (c.g - c.b) / delta;
    else if (maxC == c.g)
        hue = 2.0f + (c.b - c.r) / delta;
    else
        hue = 4.0f + (c.r - c.g) / delta;
    hue /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
    // wraps to 0.917.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

}  // namespace engine
