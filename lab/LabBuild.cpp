/*
 * Creates and equips scene objects in small steps that build on each other: a placed child, then a
 * hit box, an animator or a drawn mesh on it. The functions that touch an object return a
 * reference to what they made or set up, so a caller can go on adjusting it. The one state kept
 * between calls is the cache of animation controllers; the rest depends on the arguments alone.
 */
#include "lab/LabBuild.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/content/Resources.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"

namespace GenoSprint::LabBuild {
namespace {

// Controllers of the lab's animation assets, read once per process.
engine::ControllerPtr LabController(const std::string& name) {
    static std::map<std::string, engine::ControllerPtr> loaded;
    auto it = loaded.find(name);
    if (it != loaded.end()) return it->second;
    std::string error;
    engine::ControllerPtr c = engine::AnimatorController::LoadFile(
        engine::Resources::root() + "/lab/anim/" + name + ".json", error);
    // A null result is stored as well, so a name that failed to load is not read again in this
    // process.
    loaded[name] = c;
    return c;
}

}  // namespace

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

GameObject& Child(const std::string& name, Transform* parent, Vector3 localPosition) {
    GameObject& g = GameObject::Create(name, parent);
    g.transform().SetLocalPosition(localPosition);
    return g;
}

engine::BoxCollider& AddBox(GameObject& g, Vector3 size, Vector3 center, int layer) {
    auto& box = g.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    g.SetLayer(layer);
    return box;
}

engine::Animator& AddAnimator(GameObject& g, const std::string& controller) {
    auto& a = g.AddComponent<engine::Animator>();
    if (engine::ControllerPtr c = LabController(controller)) a.SetController(c);
    return a;
}

std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, engine::Color c) {
    return std::make_shared<engine::Material>(name, c);
}

engine::Color Hex(unsigned rgb) {
    // Each byte is shifted down, masked and divided by 255: 0xFFB703 gives 1.0, about 0.718 and
    // about 0.012.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

std::shared_ptr<const engine::Mesh> SizedPrimitive(engine::PrimitiveType type, Vector3 size, Vector3 offset) {
    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::Create(type);
    std::vector<Vector3> vertices = mesh->vertices();
    // Scaling comes before the offset, so the offset is in final units: y = 0.5 with size 2 and
    // offset 1 ends at 2.
    for (Vector3& v : vertices) v = Vector3{v.x * size.x, v.y * size.y, v.z * size.z} + offset;
    mesh->SetVertices(std::move(vertices));
    // Unequal sizes change the slant of the faces, so the normals have to follow the new vertices.
    mesh->RecalculateNormals();
    return mesh;
}

engine::MeshRenderer& Draw(GameObject& g, std::shared_ptr<const engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> m) {
    g.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    auto* renderer = g.GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &g.AddComponent<engine::MeshRenderer>();
    // With a null material, a newly added renderer stays as it was constructed.
    if (m) renderer->SetSharedMaterial(std::move(m));
    return *renderer;
}

GameObject& Shape(const std::string& name, Transform* parent, engine::PrimitiveType type, Vector3 position,
                  Vector3 scale, std::shared_ptr<engine::Material> m, Vector3 euler) {
    GameObject& g = Child(name, parent, position);
    g.transform().SetLocalScale(scale);
    g.transform().SetLocalRotation(engine::Quaternion::Euler(euler.x, euler.y, euler.z));
    Draw(g, engine::Mesh::Primitive(type), std::move(m));
    return g;
}

}  // namespace GenoSprint::LabBuild
