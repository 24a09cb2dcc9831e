#pragma once
// The race's look built from lit primitives: materials, placed shapes, surfaces along tracks and the
// particle effects of runners, hazards and the finish.
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/render/Mesh.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
class SplineComputer;
}  // namespace engine

namespace GenoSprint::RaceLook {

engine::Color Hex(unsigned rgb);
std::shared_ptr<engine::Material> Paint(const std::string& name, engine::Color c);

engine::GameObject& Child(const std::string& name, engine::Transform* parent,
                          engine::Vector3 localPosition = {});
engine::MeshRenderer& Draw(engine::GameObject& g, std::shared_ptr<const engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> m);
/// A primitive of its own object, placed, scaled and turned under the parent.
engine::GameObject& Shape(const std::string& name, engine::Transform* parent, engine::PrimitiveType type,
                          engine::Vector3 position, engine::Vector3 scale,
                          std::shared_ptr<engine::Material> m, engine::Vector3 euler = {});

/// A slab along the track: its top `halfWidth` to each side of the middle (plus a sideways shift), its
/// sides reaching down to groundY. Vertices in world space; draw it on an object at the origin.
std::shared_ptr<engine::Mesh> Slab(const engine::SplineComputer& track, float halfWidth, float shift,
                                   float groundY, float lift = 0.0f);

/// Stripes across a surface, for the treadmill belts (scrolled through the material's texture offset).
std::shared_ptr<engine::Material> BeltPaint();
/// Planks across a balance beam, with rails along its sides.
std::shared_ptr<engine::Material> PlankPaint();
/// A translucent water surface with crests, to be scrolled along the course.
std::shared_ptr<engine::Material> WaterPaint();

// Particle effects, stopped until played.
engine::ParticleSystem& Splash(engine::Transform* parent, engine::Vector3 at);
engine::ParticleSystem& Ripples(engine::Transform* parent, engine::Vector3 at);
engine::ParticleSystem& Stars(engine::Transform* parent, engine::Vector3 at);
engine::ParticleSystem& Blast(engine::Transform* parent, engine::Vector3 at);
engine::ParticleSystem& Confetti(engine::Transform* parent, engine::Vector3 at);
engine::ParticleSystem& Dust(engine::Transform* parent, engine::Vector3 at);

}  // namespace GenoSprint::RaceLook
