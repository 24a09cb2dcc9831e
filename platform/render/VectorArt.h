#pragma once
// Artwork made of filled shapes on a unit square (x right, y up, 0..1), rasterised at whatever pixel size it
// is shown, so it stays crisp on every screen. Shapes are drawn in order; a cut shape removes coverage from
// what was drawn before it (the hole of a ring, the keyhole of a lock).
#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"

namespace engine {

class VectorArt {
public:
    enum class Kind : std::uint8_t { Circle, Ring, Box, Capsule, Polygon };

    struct Shape {
        Kind kind = Kind::Circle;
        bool cut = false;
        Vector2 a;              // circle/ring centre, box centre, capsule start
        Vector2 b;              // box half size, capsule end
        float radius = 0.0f;    // circle/ring radius, box corner radius, capsule radius
        float width = 0.0f;     // ring thickness
        float rotation = 0.0f;  // box rotation in degrees, anticlockwise
        // Ring arc: the ring is kept where the angle from +x (degrees, anticlockwise) lies in [from, to].
        float arcFrom = 0.0f;
        float arcTo = 360.0f;
        std::vector<Vector2> points;   // polygon corners in order
        Vector2 boundsMin, boundsMax;  // a box around the shape: points outside it are not covered
    };

    VectorArt& Circle(Vector2 centre, float radius, bool cut = false);
    VectorArt& Ring(Vector2 centre, float radius, float thickness, float arcFrom = 0.0f, float arcTo = 360.0f,
                    bool cut = false);
    VectorArt& Box(Vector2 centre, Vector2 halfSize, float cornerRadius = 0.0f, float rotation = 0.0f,
                   bool cut = false);
    VectorArt& Capsule(Vector2 from, Vector2 to, float radius, bool cut = false);
    VectorArt& Polygon(std::vector<Vector2> points, bool cut = false);

    const std::vector<Shape>& shapes() const { return shapes_; }
    bool empty() const { return shapes_.empty(); }

    // Coverage 0..1 at a point of the unit square, for a pixel footprint of `pixel` units (the edge blend).
    float CoverageAt(Vector2 p, float pixel) const;
    // Coverage of every pixel of a width x height raster, row 0 at the bottom, sampled at pixel centres.
    void Rasterize(int width, int height, std::vector<std::uint8_t>& coverage) const;

    // Signed distance from p to one shape's edge (negative inside).
    static float Distance(const Shape& shape, Vector2 p);

private:
    VectorArt& Add(Shape shape);
    std::vector<Shape> shapes_;
};

}  // namespace engine
