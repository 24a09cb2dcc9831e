#pragma once
// Triangle meshes: the built-in primitives and meshes built from vertex data. Shared between renderers
// and colliders by shared_ptr; the version tells a back end when to upload again.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Bounds.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

// Up to four bones per vertex; weights of a vertex add up to 1. A rigid vertex has one bone of weight 1.
struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{1.0f, 0.0f, 0.0f, 0.0f};
    static BoneWeight Rigid(int bone) { return BoneWeight{{bone, 0, 0, 0}, {1.0f, 0.0f, 0.0f, 0.0f}}; }
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string n) : name(std::move(n)) {}

    // A new mesh of the primitive: cube of side 1, sphere of diameter 1, cylinder and capsule of height 2 and
    // diameter 1 along y, plane of 10 x 10 in x/z facing up, quad of 1 x 1 in x/y facing -z.
    static std::shared_ptr<Mesh> Create(PrimitiveType type);
    // One shared, unchanging mesh per primitive, for renderers that only draw it.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
    // What to draw for `mesh` where it spans `pixelsAcross` on screen: for the shared sphere and capsule a
    // shared copy with fewer faces when it is small enough that its outline stays within a pixel of the
    // full one's (same size, same normals and texture coordinates on fewer vertices); else `mesh`.
    static const Mesh& PrimitiveForSize(const Mesh& mesh, float pixelsAcross);

    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    // Per bone: the inverse of the bone's matrix relative to the mesh at bind time.
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    const Bounds& bounds() const { return bounds_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    unsigned version() const { return version_; }

    // Setting vertices recomputes the bounds. Normals, uvs, colours and bone weights are per vertex; a back
    // end ignores an array whose length differs from the vertex count.
    void SetVertices(std::vector<Vector3> v);
    void SetNormals(std::vector<Vector3> n);
    void SetUVs(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> c);
    // Rejects (logs, keeps the old triangles) a list that is not a multiple of 3 or names a missing vertex.
    bool SetTriangles(std::vector<std::uint32_t> t);
    void SetBoneWeights(std::vector<BoneWeight> w);
    void SetBindposes(std::vector<Matrix4x4> b);
    void RecalculateNormals();
    void RecalculateBounds();
    void Clear();

private:
    void Changed() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    Bounds bounds_;
    unsigned version_ = 0;
};

}  // namespace engine
