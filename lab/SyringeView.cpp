#include "lab/SyringeView.h"

#include "lab/LabPlayer.h"
#include "lab/RayCheck.h"
#include "lab/SyringScript.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/runtime/Time.h"

namespace GenoSprint {

bool SyringeView::Aiming() {
    const SyringScript* syringe = SyringScript::scr;
    return syringe && syringe->haveDNA && syringe->r;
}

bool SyringeView::WillInject() {
    const SyringScript* syringe = SyringScript::scr;
    return Aiming() && syringe->canSyring && syringe->r->enabled() && syringe->r->onBody;
}

void SyringeView::Start() {
    if (const engine::Transform* drawn = model.get()) restRotation_ = drawn->rotation();
}

void SyringeView::LateUpdate() {
    const float f = engine::Mathf::Clamp01(engine::Time::deltaTime() * kFollowRate);
    if (Aiming())
        FollowAim(f);
    else
        Rest(f);
    ShowMarker();
}

// The drawn syringe keeps the look it has at rest, needle down to the left, and moves so that the needle's
// tip stops on the aimed point, or level with the dinosaur when the aim passes it by (so that it never flies
// off to the wall).
void SyringeView::FollowAim(float f) {
    engine::Transform* drawn = model.get();
    const RayCheck* aim = SyringScript::scr->r.get();
    const engine::Transform* shooter = aim->trShooter.get();
    if (!drawn || !shooter) return;
    const engine::Vector3 from = shooter->position();
    const engine::Vector3 along = shooter->forward();
    float reach =
        LabPlayer::scr ? engine::Vector3::Dot(LabPlayer::scr->transform().position() - from, along) : 3.0f;
    if (const engine::Transform* point = aim->point.get(); point && aim->onBody)
        reach = engine::Mathf::Min(reach, engine::Vector3::Dot(point->position() - from, along));
    const engine::Vector3 tipAt = from + along * (reach - kTipGap);
    drawn->SetRotation(engine::Quaternion::Slerp(drawn->rotation(), restRotation_, f));
    drawn->SetPosition(engine::Vector3::Lerp(drawn->position(), tipAt - restRotation_ * tip, f));
}

// Fetching, the drawn syringe goes with the syringe (needle into the container); idle, it stands upright
// again wherever the syringe was last turned.
void SyringeView::Rest(float f) {
    engine::Transform* drawn = model.get();
    if (!drawn) return;
    drawn->SetLocalPosition(engine::Vector3::Lerp(drawn->localPosition(), engine::Vector3::zero(), f));
    const SyringScript* syringe = SyringScript::scr;
    if (syringe && syringe->gettingDNA)
        drawn->SetLocalRotation(
            engine::Quaternion::Slerp(drawn->localRotation(), engine::Quaternion::identity(), f));
    else
        drawn->SetRotation(engine::Quaternion::Slerp(drawn->rotation(), restRotation_, f));
}

void SyringeView::ShowMarker() {
    engine::GameObject* m = marker.get();
    if (!m) return;
    const bool aiming = Aiming();
    if (m->activeSelf() != aiming) m->SetActive(aiming);
    if (!aiming) return;
    const bool inject = WillInject();
    if (markerLook) markerLook->color = inject ? ready : idle;
    const float size = inject ? 1.0f : 0.7f;
    m->transform().SetLocalScale({size, size, size});
}

}  // namespace GenoSprint
