#pragma once
// Static scenery built by the game: many small coloured pieces (boxes, cylinders and cones, spheres, discs)
// merged into one mesh whose colour is in its vertices, so a whole stretch of scenery is one draw.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Mesh;
}

namespace GenoSprint {

/// A generator of the world's own (splitmix64): the scenery of a level follows from its seed and never
/// draws from the game's random sequence, which the race's rules use.
class WorldRandom {
public:
    explicit WorldRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    /// Float in [a, b).
    float Range(float a, float b);
    /// Integer in [0, n); 0 when n < 1.
    int Below(int n);

private:
    std::uint64_t state_;
};

/// The seed of a course's scenery: the same course and level always get the same world.
std::uint64_t SceneryHash(const std::string& text, std::int32_t level);

class WorldMesh {
public:
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;

    /// A box of `size` around `centre`, turned by `turn`, one flat colour per face (lit by its normal).
    void Box(Vector3 centre, Vector3 size, engine::Color c, Quaternion turn = Quaternion::identity());
    /// A cylinder standing on `base` (a cone when `topRadius` is 0), with `sides` faces round it.
    void Cylinder(Vector3 base, float radius, float topRadius, float height, engine::Color c, int sides = 8,
                  Quaternion turn = Quaternion::identity());
    /// An ellipsoid of the given radii.
    void Sphere(Vector3 centre, Vector3 radii, engine::Color c, int sides = 8, int rings = 5);
    /// A flat disc facing up, for pools and patches on the ground.
    void Disc(Vector3 centre, float radiusX, float radiusZ, engine::Color c, int sides = 12);
    /// A quad between four corners (given round its edge), facing `outward`.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, engine::Color colour,
              engine::Vector2 uvScale = {1.0f, 1.0f});

    /// Adds a vertex; returns its index.
    std::uint32_t Vertex(Vector3 p, Vector3 normal, engine::Color c, engine::Vector2 uv = {});
    /// A triangle wound so that it faces `outward`.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward);

    /// Scales the faces round every later cylinder, sphere and disc (at least 3 sides and 2 rings stay): a
    /// detail below 1 builds the same pieces coarser, for seeing them from afar.
    void SetDetail(float detail) { detail_ = detail; }

    bool empty() const { return triangles_.empty(); }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    /// The mesh of everything added so far (null when nothing was).
    std::shared_ptr<engine::Mesh> Build(const std::string& name) const;

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<engine::Color> colors_;
    std::vector<engine::Vector2> uv_;
    std::vector<std::uint32_t> triangles_;
    float detail_ = 1.0f;

    int Faces(int n, int least) const;
};

}  // namespace GenoSprint
