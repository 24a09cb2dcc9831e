/*
 * Collects simple shapes into one vertex-coloured mesh, and supplies the seeded random numbers and
 * seed hash for scenery. Shapes append corners through Vertex to four parallel lists and faces
 * through Triangle, which corrects the winding, so a shape only has to say which way is outward.
 * The round shapes first scale their face counts by the current detail, so a change of detail
 * affects only pieces added later. Build leaves the lists as they are, so more can be added and
 * built again.
 */
#include "presentation/WorldMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"

namespace GenoSprint {

using engine::Color;
using engine::Vector3;

namespace {

constexpr float kTau = 6.2831853f;

}  // namespace

std::uint64_t WorldRandom::Next() {
    // The state advances by an odd constant and so passes through all 2^64 values before
    // repeating; the following lines scramble only a copy of it.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float WorldRandom::Range(float a, float b) {
    // The top 24 bits fit a float exactly, which keeps unit below 1. A drawn value of 2^23 gives
    // 0.5, so Range(-8, 8) returns 0.
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
    return a + (b - a) * unit;
}

int WorldRandom::Below(int n) {
    // An n below 1 avoids the division by zero and returns without drawing, so the sequence does
    // not advance.
    return n < 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

std::uint64_t SceneryHash(const std::string& text, std::int32_t level) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    // Reading the bytes as unsigned gives the same hash whether or not the platform's char is
    // signed.
    for (unsigned char ch : text) h = (h ^ ch) * 1099511628211ull;
    return (h ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(level))) * 1099511628211ull;
}

int WorldMesh::Faces(int n, int least) const {
    // At detail 0.5, 8 sides become 4; at 0.25 they would be 2, so the minimum of 3 applies.
    return std::max(least, static_cast<int>(std::lround(static_cast<float>(n) * detail_)));
}

// Appending to all four lists together keeps them the same length, so one index serves position,
// normal, colour and texture coordinate.
std::uint32_t WorldMesh::Vertex(Vector3 p, Vector3 normal, Color c, engine::Vector2 uv) {
    vertices_.push_back(p);
    normals_.push_back(normal);
    colors_.push_back(c);
    uv_.push_back(uv);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

// The renderer takes a triangle as facing the side from which its corners run clockwise; in the world's
// left-handed frame that is the side the right-handed cross product points to.
void WorldMesh::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
    const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    // Only the sign counts, so outward may be rough and of any length other than zero.
    if (Vector3::Dot(n, outward) < 0.0f) std::swap(b, c);
    triangles_.insert(triangles_.end(), {a, b, c});
}

void WorldMesh::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, Color colour,
                     engine::Vector2 uvScale) {
    const Vector3 n = outward.normalized();
    // Each quad has its own four corners: sharing them with a neighbour would share the normals
    // and lose the hard edge.
    const std::uint32_t i = Vertex(a, n, colour, {0.0f, 0.0f});
    Vertex(b, n, colour, {uvScale.x, 0.0f});
    Vertex(c, n, colour, {uvScale.x, uvScale.y});
    Vertex(d, n, colour, {0.0f, uvScale.y});
    Triangle(i, i + 1, i + 2, n);
    Triangle(i, i + 2, i + 3, n);
}

void WorldMesh::Box(Vector3 centre, Vector3 size, Color c, engine::Quaternion turn) {
    const Vector3 h = size * 0.5f;
    // Half-edges of the turned box. For size (2, 4, 6) they are 1, 2 and 3 long, so the first axis
    // gives faces at x = -1 and 1 with corners at y = ±2 and z = ±3 from the centre.
    const Vector3 axes[3] = {turn * Vector3(h.x, 0, 0), turn * Vector3(0, h.y, 0), turn * Vector3(0, 0, h.z)};
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            const Vector3 n = axes[axis] * side;
            const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            const Vector3 mid = centre + n;
            Quad(mid - u - v, mid + u - v, mid + u + v, mid - u + v, n, c);
        }
}

void WorldMesh::Cylinder(Vector3 base, float radius, float topRadius, float height, Color c, int sides,
                         engine::Quaternion turn) {
    sides = Faces(sides, 3);
    const Vector3 up = turn * Vector3::up();
    const Vector3 top = base + up * height;
    // Tilts the normals to suit a tapering side: radius 1 narrowing to 0 over height 2 gives 0.5
    // up for each 1 outward. The floor on height prevents division by zero.
    const float slope = (radius - topRadius) / std::max(height, 1e-4f);
    std::vector<std::uint32_t> ring;
    // The first position is repeated at the end, so the faces below can use the next pair without
    // wrapping round.
    for (int i = 0; i <= sides; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(sides);
        const Vector3 out = turn * Vector3(std::cos(a), 0.0f, std::sin(a));
        const Vector3 n = (out + up * slope).normalized();
        ring.push_back(Vertex(base + out * radius, n, c));
        ring.push_back(Vertex(top + out * topRadius, n, c));
    }
    for (int i = 0; i < sides; ++i) {
        const std::uint32_t a = ring[2 * static_cast<std::size_t>(i)], b = a + 1, d = a + 2, e = a + 3;
        const Vector3 out = (vertices_[a] + vertices_[d]) * 0.5f - base;
        Triangle(a, d, b, out);
        // On a cone the top corners meet in one point, so this second triangle would have no area.
        if (topRadius > 0.0f) Triangle(b, d, e, out);
    }
    const std::uint32_t cap = Vertex(top, up, c);
    if (topRadius <= 0.0f) return;
    // The cap repeats the rim with normals along the axis, which keeps the edge sharp. The
    // underside gets no face and stays open.
    for (int i = 0; i <= sides; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(sides);
        Vertex(top + turn * Vector3(std::cos(a), 0.0f, std::sin(a)) * topRadius, up, c);
    }
    for (int i = 0; i < sides; ++i)
        Triangle(cap, cap + 1 + static_cast<std::uint32_t>(i), cap + 2 + static_cast<std::uint32_t>(i), up);
}

void WorldMesh::Sphere(Vector3 centre, Vector3 radii, Color c, int sides, int rings) {
    sides = Faces(sides, 3);
    rings = Faces(rings, 2);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (int r = 0; r <= rings; ++r) {
        const float polar = 3.1415927f * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= sides; ++s) {
            const float a = kTau * static_cast<float>(s) / static_cast<float>(sides);
            const Vector3 unit(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
            // Dividing by the radii gives the true normal of a stretched sphere, so no radius may
            // be zero.
            const Vector3 n = Vector3(unit.x / radii.x, unit.y / radii.y, unit.z / radii.z).normalized();
            Vertex(centre + Vector3::Scale(unit, radii), n, c);
        }
    }
    const auto row = static_cast<std::uint32_t>(sides + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s) {
            // Rows lie one after another, each with sides + 1 vertices: with 8 sides, row 2, step
            // 3 is first + 21, and the vertex below it is first + 30.
            const std::uint32_t a =
                first + static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
            const std::uint32_t b = a + 1, d = a + row, e = d + 1;
            const Vector3 out = (vertices_[a] + vertices_[e]) * 0.5f - centre;
            // The first and last rows each shrink to a single point, so the triangle with two
            // corners there is left out.
            if (r > 0) Triangle(a, b, d, out);
            if (r < rings - 1) Triangle(b, e, d, out);
        }
}

void WorldMesh::Disc(Vector3 centre, float radiusX, float radiusZ, Color c, int sides) {
    sides = Faces(sides, 3);
    const std::uint32_t middle = Vertex(centre, Vector3::up(), c);
    for (int i = 0; i <= sides; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(sides);
        Vertex(centre + Vector3(std::cos(a) * radiusX, 0.0f, std::sin(a) * radiusZ), Vector3::up(), c);
    }
    for (int i = 0; i < sides; ++i)
        Triangle(middle, middle + 1 + static_cast<std::uint32_t>(i),
                 middle + 2 + static_cast<std::uint32_t>(i), Vector3::up());
}

std::shared_ptr<engine::Mesh> WorldMesh::Build(const std::string& name) const {
    // Vertices alone do not make a mesh; without a triangle the result is null.
    if (triangles_.empty()) return nullptr;
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetColors(colors_);
    mesh->SetUVs(uv_);
    mesh->SetTriangles(triangles_);
    return mesh;
}

}  // namespace GenoSprint
