/*
 * Sets off the course's hazards. PlayerScript calls Explode on the mine or obstacle it has
 * touched; the hazard then switches off its collider, so the same one cannot be hit twice. Each
 * Start collects the components that Explode needs later, while Explosion works on its own from a
 * key press.
 */
#include "race/Hazards.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Input.h"

namespace GenoSprint {

namespace {
constexpr engine::NameHash kQ = engine::HashName("q");
}  // namespace

void MineScript::Start() {
    mr = gameObject().GetComponent<engine::MeshRenderer>();
    boxCol = gameObject().GetComponent<engine::BoxCollider>();
}

void MineScript::Explode() {
    if (engine::ParticleSystem* ps = psExplode.get()) ps->Play();
    // Only the renderer and the collider go off; the object itself stays active.
    if (engine::MeshRenderer* r = mr.get()) r->SetEnabled(false);
    if (engine::BoxCollider* c = boxCol.get()) c->SetEnabled(false);
}

void ObstacleScript::Start() {
    tr = &transform();
    std::vector<engine::Rigidbody*> bodies;
    gameObject().GetComponentsInChildren(bodies, true);
    rbs.assign(bodies.begin(), bodies.end());
}

void ObstacleScript::Explode() {
    if (engine::BoxCollider* c = col.get()) c->SetEnabled(false);
    const engine::Transform& t = tr ? *tr : transform();
    // The blast starts a quarter unit behind the obstacle, so the pieces fly forward along its
    // facing.
    const engine::Vector3 centre = t.position() - t.forward() * kBurstBehind;
    for (const auto& ref : rbs) {
        engine::Rigidbody* body = ref.get();
        if (!body) continue;
        // The pieces are held in place as kinematic bodies, which ignore forces, so this has to
        // come before the push.
        body->isKinematic = false;
        body->AddExplosionForce(kBurstForce, centre, kBurstRadius);
    }
}

void Explosion::Update() {
    if (!engine::Input::GetKeyDown(kQ)) return;
    if (engine::GameObject* g = setoff.get()) g->SetActive(false);
    const engine::Vector3 centre = transform().position();
    engine::Physics::OverlapSphere(centre, 2.0f, hits_);
    for (engine::Collider* c : hits_)
        if (engine::Rigidbody* body = c->attachedRigidbody())
            body->AddExplosionForce(force, centre, 2.0f, 3.0f);
}

}  // namespace GenoSprint
