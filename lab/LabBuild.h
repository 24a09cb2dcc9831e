#pragma once
// Building blocks the lab's assembly, look and UI share: placed child objects, hit boxes, animators with the
// lab's controllers, plain materials and primitive shapes.
#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace GenoSprint::LabBuild {

/// A new object under parent (null: at the top of the scene) at the given local position.
engine::GameObject& Child(const std::string& name, engine::Transform* parent,
                          engine::Vector3 localPosition = {});

/// A box hit shape on the object, which also moves to the given layer.
engine::BoxCollider& AddBox(engine::GameObject& g, engine::Vector3 size, engine::Vector3 center, int layer);

/// An animator driven by the lab's controller of that name (read once per process; a missing one leaves the
/// animator without a controller).
engine::Animator& AddAnimator(engine::GameObject& g, const std::string& controller);

std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, engine::Color c);

/// An opaque colour from 0xRRGGBB.
engine::Color Hex(unsigned rgb);

/// A primitive baked to its size, for objects whose own scale the animations drive.
std::shared_ptr<const engine::Mesh> SizedPrimitive(engine::PrimitiveType type, engine::Vector3 size,
                                                   engine::Vector3 offset = {});

/// Draws the mesh on the object (reusing its renderer if it has one); a null material keeps the renderer's.
engine::MeshRenderer& Draw(engine::GameObject& g, std::shared_ptr<const engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> m);

/// A shape of its own object, placed, scaled and turned under the parent.
engine::GameObject& Shape(const std::string& name, engine::Transform* parent, engine::PrimitiveType type,
                          engine::Vector3 position, engine::Vector3 scale,
                          std::shared_ptr<engine::Material> m, engine::Vector3 euler = {});

}  // namespace GenoSprint::LabBuild
