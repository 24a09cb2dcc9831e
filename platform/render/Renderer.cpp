/*
 * Gives renderers private copies of materials and meshes on demand, works out their world boxes,
 * and bakes a skinned pose into a plain mesh. Shared assets stay untouched because the first
 * non-const access swaps the shared pointer for a copy, which is then what gets drawn. BakeMesh
 * takes each vertex to world space through its bones and then back into the space of the object.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace engine {

// ---------------------------------------------------------------------------------------------- Renderer

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_[0] = std::move(m);
}

Material* Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    return materials()[0].get();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::shared_ptr<Material>& m : materials_) {
        // Entries already copied are skipped, so repeated calls return the same materials and
        // earlier changes to them survive.
        if (!m || std::find(instanced_.begin(), instanced_.end(), m.get()) != instanced_.end()) continue;
        m = Material::InstanceOf(*m);
        instanced_.push_back(m.get());
    }
    return materials_;
}

// ---------------------------------------------------------------------------------------------- MeshFilter

Mesh* MeshFilter::mesh() {
    // Assigning another sharedMesh makes the two pointers differ, so the next call copies the new
    // mesh; without a shared mesh the filter gets an empty one.
    if (!own_ || own_ != sharedMesh) {
        own_ = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        sharedMesh = own_;
    }
    return own_.get();
}

// ---------------------------------------------------------------------------------------------- MeshRenderer

const Mesh* MeshRenderer::drawnMesh() const {
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

bool Renderer::drawsNothing() const {
    if (!boundsAreExact()) return false;
    const Vector3 e = bounds().extents;
    constexpr float kNone = 1e-6f;
    // A surface needs extent along two axes: a flat quad with extents (0.5, 0.5, 0) counts 2 and
    // is drawn, a line with (0, 0.5, 0) counts 1 and is not.
    return (e.x > kNone) + (e.y > kNone) + (e.z > kNone) < 2;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = drawnMesh();
    if (!mesh) return Bounds{transform().position(), {}};
    return mesh->bounds().Transformed(transform().localToWorldMatrix());
}

// ----------------------------------------------------------------------------------------------
// SkinnedMeshRenderer

void SkinnedMeshRenderer::BakeMesh(Mesh& out, bool useScale) const {
    // Clearing comes first, so a missing sharedMesh leaves `out` empty; `out` must not be the
    // source mesh itself.
    out.Clear();
    if (!sharedMesh) return;
    const Mesh& src = *sharedMesh;
    const Matrix4x4& objectToWorld = transform().localToWorldMatrix();
    // For an object scaled by 2, an unposed vertex at local x = 1 comes out at 1 with useScale and
    // at 2 without.
    const Matrix4x4 worldToOut =
        useScale ? objectToWorld.inverse()
                 : Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one()).inverse();

    // Bone i carries a mesh-space vertex to world space by its current matrix times its bind pose.
    std::vector<Matrix4x4> skin(bones.size());
    // Unusable bones keep their slot, since the vertex weights refer to bones by index.
    std::vector<bool> live(bones.size(), false);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Transform* bone = bones[i].get();
        if (!bone || i >= src.bindposes().size()) continue;
        skin[i] = bone->localToWorldMatrix() * src.bindposes()[i];
        live[i] = true;
    }

    const auto& verts = src.vertices();
    const bool hasNormals = src.normals().size() == verts.size();
    const bool hasWeights = src.boneWeights().size() == verts.size();
    std::vector<Vector3> positions(verts.size());
    std::vector<Vector3> normals(hasNormals ? verts.size() : 0);
    for (std::size_t v = 0; v < verts.size(); ++v) {
        Vector3 p, n;
        float total = 0.0f;
        if (hasWeights) {
            const BoneWeight& w = src.boneWeights()[v];
            for (int k = 0; k < 4; ++k) {
                int b = w.boneIndex[static_cast<std::size_t>(k)];
                float weight = w.weight[static_cast<std::size_t>(k)];
                if (weight <= 0.0f || b < 0 || static_cast<std::size_t>(b) >= live.size() ||
                    !live[static_cast<std::size_t>(b)])
                    continue;
                p += skin[static_cast<std::size_t>(b)].MultiplyPoint3x4(verts[v]) * weight;
                if (hasNormals)
                    n += skin[static_cast<std::size_t>(b)].MultiplyVector(src.normals()[v]) * weight;
                total += weight;
            }
        }
        // Dividing by the weight actually used makes up for skipped bones: if 0.6 and 0.2 remain,
        // they count as 0.75 and 0.25. Normals need no division because they are normalized below.
        if (total > 0.0f) {
            p = p / total;
        } else {
            p = objectToWorld.MultiplyPoint3x4(verts[v]);
            if (hasNormals) n = objectToWorld.MultiplyVector(src.normals()[v]);
        }
        positions[v] = worldToOut.MultiplyPoint3x4(p);
        if (hasNormals) normals[v] = worldToOut.MultiplyVector(n).normalized();
    }

    out.name = src.name;
    out.SetVertices(std::move(positions));
    out.SetNormals(std::move(normals));
    out.SetUVs(src.uv());
    out.SetColors(src.colors());
    // Triangles go last: SetTriangles rejects indices beyond the vertices already set.
    out.SetTriangles(src.triangles());
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!sharedMesh) return Bounds{transform().position(), {}};
    // This is the box of the undeformed mesh and ignores the bones, hence boundsAreExact() is
    // false once there are any.
    return sharedMesh->bounds().Transformed(transform().localToWorldMatrix());
}

void SkinnedMeshRenderer::RemapReferences(const CloneMap& map) {
    map.Remap(rootBone);
    map.Remap(bones);
}

}  // namespace engine
