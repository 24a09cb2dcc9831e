#pragma once
// A runner as the race scene makes one, without a dinosaur: a track follower at a sideways offset, a
// kinematic rigid body, and the sideways mover carrying the runner's "Player" volume (its body).
#include <string>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/spline/SplineFollower.h"
#include "race/PlayerScript.h"
#include "race/RaceNames.h"

namespace RaceRunner {

inline GenoSprint::PlayerScript& WithBody(const std::string& name, float side) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.AddComponent<engine::SplineFollower>().motion.offset.x = side;
    g.AddComponent<engine::Rigidbody>().isKinematic = true;
    engine::GameObject& lateral = engine::GameObject::Create("Side");
    lateral.transform().SetParent(&g.transform(), false);
    lateral.SetTag(GenoSprint::RaceNames::kPlayerTag);
    auto& volume = lateral.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize({1.0f, 1.6f, 1.4f});
    volume.SetCenter({0.0f, 0.8f, -0.5f});
    auto& runner = g.AddComponent<GenoSprint::PlayerScript>();
    runner.links.trMoveLeftRight = &lateral.transform();
    return runner;
}

}  // namespace RaceRunner
