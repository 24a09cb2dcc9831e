/*
 * Shows a dinosaur in the colour held in colorType. Start and ChangeColor run the same three
 * steps, which swap materials, switch particle effects and toggle colour-bound objects, so
 * ChangeColor stores the new colour before it runs them.
 */
#include "lab/DinoColor.h"

#include "lab/LabRender.h"
#include "platform/math/Quaternion.h"

namespace GenoSprint {

void DinoColor::Start() {
    SetMaterials();
    SetParticles();
    SetObjects();
}

void DinoColor::ChangeColor(ColorType c) {
    colorType = c;
    SetMaterials();
    SetParticles();
    SetObjects();
}

void DinoColor::SetMaterials() {
    for (const MaterialClass& set : mats) {
        // The first entry of the colour wins; without one the renderers keep their present
        // materials.
        if (set.color != colorType) continue;
        for (const auto& renderer : mr) LabRender::SetMaterials(renderer.get(), set.m);
        for (const auto& renderer : skin) LabRender::SetMaterials(renderer.get(), set.m);
        return;
    }
}

void DinoColor::SetParticles() {
    for (const MaterialClass& set : mats)
        if (engine::GameObject* ps = set.ps.get()) ps->SetActive(set.color == colorType);
}

void DinoColor::SetObjects() {
    for (const auto& o : allObjects)
        if (ActivObject* obj = o.get()) obj->gameObject().SetActive(obj->skin == colorType);
}

void DinoColor::SetTail(bool swim) {
    for (TailClass& tail : tails) {
        // The flags are set ahead of the transform check, so they also change for an entry that
        // has no transform.
        tail.move = true;
        tail.swim = swim;
        engine::Transform* t = tail.t.get();
        if (!t) continue;
        t->SetLocalPosition(swim ? tail.posSwim : tail.posNormal);
        t->SetLocalRotation(engine::Quaternion::Euler(swim ? tail.rotSwim : tail.rotNormal));
    }
}

}  // namespace GenoSprint
