#pragma once
// Renderers draw meshes with materials: MeshRenderer draws the mesh of the MeshFilter beside it,
// SkinnedMeshRenderer deforms its mesh by bones and can bake the current pose into a plain mesh.
#include <memory>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Registry.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Behaviour {
public:
    ~Renderer() override { Registry<Renderer>::Remove(this); }

    // Every renderer alive, in creation order (back ends skip those not active and enabled).
    static const std::vector<Renderer*>& all() { return Registry<Renderer>::all(); }

    // The shared materials; a renderer draws one sub-mesh per entry (one mesh: every entry over it).
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) { materials_ = std::move(m); }
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of the first material, made on first use so changes do not reach others.
    Material* material();
    // Own copies of every material, made on first use.
    const std::vector<std::shared_ptr<Material>>& materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> m) { SetSharedMaterials(std::move(m)); }
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // World-space box around what this renderer draws.
    virtual Bounds bounds() const = 0;
    // The mesh to draw this frame (null: nothing).
    virtual const Mesh* drawnMesh() const = 0;
    // Whether bounds() holds the drawn mesh however it is posed (skinned meshes follow their bones).
    virtual bool boundsAreExact() const { return true; }
    // Scaled down to a point or a line (a body part not grown yet): covers no pixel.
    bool drawsNothing() const;

protected:
    Renderer() { Registry<Renderer>::Add(this); }
    Renderer(const Renderer& other)
        : Behaviour(other),
          shadowCastingMode(other.shadowCastingMode),
          receiveShadows(other.receiveShadows),
          materials_(other.materials_) {
        Registry<Renderer>::Add(this);
    }

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<const Material*> instanced_;  // materials already copied for this renderer
};

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<const Mesh> sharedMesh;
    // This filter's own copy of the mesh, made on first use.
    Mesh* mesh();

private:
    std::shared_ptr<Mesh> own_;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
    Bounds bounds() const override;
    const Mesh* drawnMesh() const override;
};

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

    std::shared_ptr<const Mesh> sharedMesh;
    Ref<Transform> rootBone;
    // Bone i moves the vertices weighted to bone index i; the mesh's bind pose i belongs to it.
    std::vector<Ref<Transform>> bones;

    // Writes the current pose into `out` relative to this object. With `useScale` the vertices are in its
    // full local space (drawn or collided under this object they match the pose exactly); without it only
    // its position and rotation are taken out, so its world scale stays in the vertices. Vertices whose
    // bones are all missing stay where the mesh has them.
    void BakeMesh(Mesh& out, bool useScale = false) const;

    Bounds bounds() const override;
    const Mesh* drawnMesh() const override { return sharedMesh.get(); }
    bool boundsAreExact() const override { return bones.empty(); }
    void RemapReferences(const CloneMap& map) override;
};

}  // namespace engine
