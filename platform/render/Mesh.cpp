/*
 * Generates the primitive meshes and keeps vertex data, triangles and bounds of a mesh consistent.
 * Each generator fills a MeshData with positions, normals and texture coordinates, and Build fixes
 * the winding before handing the arrays to the Mesh setters. Create makes a new mesh per call,
 * while Primitive and CoarseRound build on first use and then share one copy for the rest of the
 * run. PrimitiveForSize swaps the shared sphere or capsule for a coarser one when it is small on
 * screen. Vertices have to be set before triangles, because SetTriangles checks the indices
 * against them.
 */
#include "platform/render/Mesh.h"

#include <cmath>
#include <iterator>
#include <string>

#include "platform/core/Log.h"

namespace engine {

namespace {

// Collects vertex data of a primitive while it is generated.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;

    // Keeps the three arrays the same length, so the returned index is valid in each of them.
    std::uint32_t Add(Vector3 p, Vector3 n, Vector2 t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    // Takes the corners in order around the edge and splits along the a-c diagonal. Either
    // direction round will do, since OrientOutwards settles the winding later.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
    // Front faces wind clockwise seen from outside (left-handed): flip triangles that face inwards.
    void OrientOutwards() {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            Vector3 a = vertices[triangles[i]], b = vertices[triangles[i + 1]],
                    c = vertices[triangles[i + 2]];
            // The summed vertex normals stand for the outward side, so every normal must point
            // outwards before this runs. A negative dot product means the winding disagrees with
            // them, and swapping two corners reverses it.
            Vector3 n = normals[triangles[i]] + normals[triangles[i + 1]] + normals[triangles[i + 2]];
            if (Vector3::Dot(Vector3::Cross(b - a, c - a), n) < 0.0f)
                std::swap(triangles[i + 1], triangles[i + 2]);
        }
    }
    // Moves the arrays out, so a MeshData can be built only once.
    std::shared_ptr<Mesh> Build(std::string name) {
        OrientOutwards();
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

// A face of a box: four corners around centre c with normal n and up direction v.
void AddBoxFace(MeshData& d, Vector3 c, Vector3 n, Vector3 v, float half) {
    // n and v must be perpendicular unit vectors, which makes u a unit vector along the face's
    // other edge. With half = 0.5 the corners lie 0.5 from c along both.
    Vector3 u = Vector3::Cross(n, v);
    std::uint32_t a = d.Add(c + (-u - v) * half, n, {0, 0});
    std::uint32_t b = d.Add(c + (-u + v) * half, n, {0, 1});
    std::uint32_t e = d.Add(c + (u + v) * half, n, {1, 1});
    std::uint32_t f = d.Add(c + (u - v) * half, n, {1, 0});
    d.Quad(a, b, e, f);
}

std::shared_ptr<Mesh> MakeCube() {
    MeshData d;
    const Vector3 axes[6] = {Vector3::forward(), Vector3::back(), Vector3::right(),
                             Vector3::left(),    Vector3::up(),   Vector3::down()};
    for (Vector3 n : axes) {
        // The up direction may not be parallel to the normal, or the cross product in AddBoxFace
        // would be zero; the top and bottom faces therefore use forward. Faces share no vertices,
        // which gives 24 in all and keeps the edges sharply shaded.
        Vector3 v = (n.y != 0.0f) ? Vector3::forward() : Vector3::up();
        AddBoxFace(d, n * 0.5f, n, v, 0.5f);
    }
    return d.Build("Cube");
}

// Rings of a body of revolution about y: each ring is a polar angle and a height offset of its centre.
struct Ring {
    float theta;
    float yOffset;
};

// Needs at least two rings, as v divides by rings.size() - 1. Rings run from the top down, so v
// falls from vOffset + vScale at the first ring to vOffset at the last.
void AddLatLong(MeshData& d, const std::vector<Ring>& rings, float radius, int segments, float vScale,
                float vOffset) {
    const std::uint32_t first = static_cast<std::uint32_t>(d.vertices.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        float st = std::sin(rings[i].theta), ct = std::cos(rings[i].theta);
        // One vertex more than there are segments: the last repeats the first position with u = 1
        // instead of 0, so the texture does not run backwards across the seam.
        for (int j = 0; j <= segments; ++j) {
            float phi = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            Vector3 n{st * std::cos(phi), ct, st * std::sin(phi)};
            Vector3 p = n * radius + Vector3{0, rings[i].yOffset, 0};
            float v =
                vOffset + vScale * (1.0f - static_cast<float>(i) / static_cast<float>(rings.size() - 1));
            d.Add(p, n, {static_cast<float>(j) / static_cast<float>(segments), v});
        }
    }
    const std::uint32_t stride = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t i = 0; i + 1 < rings.size(); ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            // a and b are neighbours on one ring, e and c the ones below them. With 24 segments
            // the stride is 25, so a = 0 joins 1, 26 and 25. At a pole the ring shrinks to a
            // point, and one triangle of each quad there has practically no area.
            std::uint32_t a = first + i * stride + j, b = a + 1, c = a + stride + 1, e = a + stride;
            d.Quad(a, b, c, e);
        }
}

// The round primitives' faces: segments around the axis and latitudes from pole to pole (a capsule has
// half of them on each end).
struct RoundDetail {
    int segments;
    int latitudes;
};
constexpr RoundDetail kFullDetail{24, 16};

std::shared_ptr<Mesh> MakeSphere(RoundDetail detail = kFullDetail) {
    MeshData d;
    std::vector<Ring> rings;
    for (int i = 0; i <= detail.latitudes; ++i)
        rings.push_back({Mathf::PI * static_cast<float>(i) / static_cast<float>(detail.latitudes), 0.0f});
    AddLatLong(d, rings, 0.5f, detail.segments, 1.0f, 0.0f);
    return d.Build("Sphere");
}

std::shared_ptr<Mesh> MakeCapsule(RoundDetail detail = kFullDetail) {
    MeshData d;
    std::vector<Ring> rings;
    // An odd number of latitudes rounds down, and fewer than 2 would divide by zero below.
    const int halfRings = detail.latitudes / 2;  // latitudes per end
    const auto half = static_cast<float>(halfRings);
    for (int i = 0; i <= halfRings; ++i)
        rings.push_back({0.5f * Mathf::PI * static_cast<float>(i) / half, 0.5f});
    // The equator is added a second time, now shifted down: the two rings at half PI, at y = 0.5
    // and y = -0.5, enclose the straight side. With the caps' radius of 0.5 the capsule spans y =
    // -1 to 1.
    for (int i = 0; i <= halfRings; ++i)
        rings.push_back({0.5f * Mathf::PI + 0.5f * Mathf::PI * static_cast<float>(i) / half, -0.5f});
    AddLatLong(d, rings, 0.5f, detail.segments, 1.0f, 0.0f);
    return d.Build("Capsule");
}

void AddDisc(MeshData& d, float y, Vector3 n, int segments) {
    // The rim follows the centre directly in the vertex list, which is what lets first be centre +
    // 1.
    std::uint32_t centre = d.Add({0, y, 0}, n, {0.5f, 0.5f});
    std::uint32_t first = centre + 1;
    for (int j = 0; j <= segments; ++j) {
        float phi = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
        float cx = std::cos(phi), sz = std::sin(phi);
        d.Add({0.5f * cx, y, 0.5f * sz}, n, {0.5f + 0.5f * cx, 0.5f + 0.5f * sz});
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j)
        d.triangles.insert(d.triangles.end(), {centre, first + j, first + j + 1});
}

std::shared_ptr<Mesh> MakeCylinder() {
    MeshData d;
    const int segments = 24;
    const std::uint32_t stride = segments + 1;
    // The side goes in before the discs so that its vertices start at index 0 and the quads below
    // can use j and j + stride directly. The discs bring their own rim vertices, whose normals
    // point along y, so the edge stays sharp.
    for (int ring = 0; ring < 2; ++ring) {
        float y = ring == 0 ? 1.0f : -1.0f;
        for (int j = 0; j <= segments; ++j) {
            float phi = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            Vector3 n{std::cos(phi), 0, std::sin(phi)};
            d.Add(Vector3{n.x * 0.5f, y, n.z * 0.5f}, n,
                  {static_cast<float>(j) / segments, ring == 0 ? 1.0f : 0.0f});
        }
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j)
        d.Quad(j, j + 1, j + 1 + stride, j + stride);
    AddDisc(d, 1.0f, Vector3::up(), segments);
    AddDisc(d, -1.0f, Vector3::down(), segments);
    return d.Build("Cylinder");
}

std::shared_ptr<Mesh> MakePlane() {
    MeshData d;
    const int cells = 10;
    for (int iz = 0; iz <= cells; ++iz)
        for (int ix = 0; ix <= cells; ++ix) {
            float u = static_cast<float>(ix) / cells, v = static_cast<float>(iz) / cells;
            d.Add({u * 10.0f - 5.0f, 0.0f, v * 10.0f - 5.0f}, Vector3::up(), {u, v});
        }
    for (std::uint32_t iz = 0; iz < static_cast<std::uint32_t>(cells); ++iz)
        for (std::uint32_t ix = 0; ix < static_cast<std::uint32_t>(cells); ++ix) {
            // Rows are 11 vertices long: the cell at ix = 2, iz = 1 starts at a = 13 and also uses
            // 24, 25 and 14.
            std::uint32_t a = iz * (cells + 1) + ix;
            d.Quad(a, a + cells + 1, a + cells + 2, a + 1);
        }
    return d.Build("Plane");
}

std::shared_ptr<Mesh> MakeQuad() {
    MeshData d;
    const Vector3 n = Vector3::back();
    std::uint32_t a = d.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    std::uint32_t b = d.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    std::uint32_t c = d.Add({0.5f, 0.5f, 0}, n, {1, 1});
    std::uint32_t e = d.Add({0.5f, -0.5f, 0}, n, {1, 0});
    d.Quad(a, b, c, e);
    return d.Build("Quad");
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Create(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return MakeCube();
        case PrimitiveType::Sphere:
            return MakeSphere();
        case PrimitiveType::Cylinder:
            return MakeCylinder();
        case PrimitiveType::Capsule:
            return MakeCapsule();
        case PrimitiveType::Plane:
            return MakePlane();
        case PrimitiveType::Quad:
            return MakeQuad();
    }
    // Reached only by a value outside the listed types, which yields an empty mesh.
    return std::make_shared<Mesh>();
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    static std::shared_ptr<const Mesh> cache[6];
    // The type's numeric value is the index, so a new primitive type needs a larger cache.
    auto& slot = cache[static_cast<int>(type)];
    if (!slot) slot = Create(type);
    return slot;
}

namespace {

// The coarser copies of the shared sphere and capsule, finest first, each with the most pixels across it
// may cover on screen: up to there no face sinks more than a pixel below the round surface (the full
// sphere's faces stay within a pixel up to about 170 pixels across). The sizes a renderer passes are those
// of a ball round its bounds, larger than the shape itself.
struct CoarseLevel {
    RoundDetail detail;
    float maxPixels;
};
// Limits must keep falling from entry to entry, because PrimitiveForSize stops at the first one
// that is too small.
constexpr CoarseLevel kCoarseLevels[] = {
    {{20, 12}, 108.0f}, {{16, 10}, 72.0f}, {{12, 8}, 42.0f}, {{8, 6}, 20.0f}};
constexpr int kCoarseLevelCount = static_cast<int>(std::size(kCoarseLevels));

// The level must be a valid index into kCoarseLevels, and any type but Sphere is treated as a
// capsule. The static slots keep each mesh alive, so the returned reference stays valid.
const Mesh& CoarseRound(PrimitiveType type, int level) {
    static std::shared_ptr<const Mesh> spheres[kCoarseLevelCount], capsules[kCoarseLevelCount];
    const bool sphere = type == PrimitiveType::Sphere;
    std::shared_ptr<const Mesh>& slot = (sphere ? spheres : capsules)[level];
    if (!slot)
        slot = sphere ? MakeSphere(kCoarseLevels[level].detail) : MakeCapsule(kCoarseLevels[level].detail);
    return *slot;
}

}  // namespace

const Mesh& Mesh::PrimitiveForSize(const Mesh& mesh, float pixelsAcross) {
    static const Mesh* const sphere = Primitive(PrimitiveType::Sphere).get();
    static const Mesh* const capsule = Primitive(PrimitiveType::Capsule).get();
    // Compares addresses, not contents: a sphere made by Create is returned unchanged at any size.
    if (&mesh != sphere && &mesh != capsule) return mesh;
    const PrimitiveType type = &mesh == sphere ? PrimitiveType::Sphere : PrimitiveType::Capsule;
    // Level -1 means full detail. At 60 pixels the limits 108 and 72 pass and 42 does not, which
    // leaves level 1 with 16 segments; at 150 none passes and the mesh itself is returned.
    int level = -1;
    while (level + 1 < kCoarseLevelCount && pixelsAcross <= kCoarseLevels[level + 1].maxPixels) ++level;
    return level < 0 ? mesh : CoarseRound(type, level);
}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    Changed();
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Changed();
}

void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    Changed();
}

// Both checks come before the assignment, so a rejected list leaves the old triangles in place. An
// empty list is accepted and removes them.
bool Mesh::SetTriangles(std::vector<std::uint32_t> t) {
    if (t.size() % 3 != 0) {
        Log::Error("Mesh '" + name + "': triangle list of " + std::to_string(t.size()) +
                   " indices is not a multiple of 3");
        return false;
    }
    for (std::uint32_t index : t)
        if (index >= vertices_.size()) {
            Log::Error("Mesh '" + name + "': triangle index " + std::to_string(index) + " names no vertex (" +
                       std::to_string(vertices_.size()) + " vertices)");
            return false;
        }
    triangles_ = std::move(t);
    Changed();
    return true;
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> w) {
    boneWeights_ = std::move(w);
    Changed();
}

void Mesh::SetBindposes(std::vector<Matrix4x4> b) {
    bindposes_ = std::move(b);
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        std::uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger faces pull the shared normal further their way.
        Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (Vector3& v : n) v = v.normalized();
    normals_ = std::move(n);
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out of the box: vertices at
    // x = 3 and x = 5 give centre 4 and extent 1.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    boneWeights_.clear();
    bindposes_.clear();
    bounds_ = Bounds{};
    Changed();
}

}  // namespace engine
