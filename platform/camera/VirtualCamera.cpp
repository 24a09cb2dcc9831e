/*
 * Keeps a static list of enabled virtual cameras, picks the live one from it and computes where a
 * camera stands. Enabling stamps a rising number that settles equal priorities. UpdateState writes
 * its result back to the object, so the next call starts from the rotation this one left.
 */
#include "platform/camera/VirtualCamera.h"

#include <algorithm>

#include "platform/object/GameObject.h"

namespace engine {

unsigned VirtualCamera::nextActivation_ = 0;

std::vector<Ref<VirtualCamera>>& VirtualCamera::Enabled() {
    static std::vector<Ref<VirtualCamera>> enabled;
    return enabled;
}

void VirtualCamera::OnEnable() {
    activation_ = ++nextActivation_;
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), Ref<VirtualCamera>(this)) == list.end()) list.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    // Also drops references whose camera no longer exists.
    std::erase_if(Enabled(), [this](const Ref<VirtualCamera>& r) { return !r || r.get() == this; });
}

VirtualCamera* VirtualCamera::Active() {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : Enabled()) {
        VirtualCamera* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->activation_ > best->activation_))
            best = c;
    }
    return best;
}

FramingTransposer* VirtualCamera::framing() const {
    return gameObject().GetComponent<FramingTransposer>();
}

CameraState VirtualCamera::UpdateState() {
    Transform& t = transform();
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    Transform* target = follow.get();
    FramingTransposer* transposer = framing();
    // Uses the facing from before the look-at step: at distance 10 the camera sits 10 units behind
    // the offset target.
    if (target && transposer)
        position = target->position() + transposer->trackedObjectOffset -
                   rotation * Vector3::forward() * transposer->cameraDistance;
    else if (target)
        position = target->position();
    if (Transform* aim = lookAt.get()) {
        Vector3 toAim = aim->position() - position;
        // Closer than about 0.00001 units there is no usable direction, so the old rotation stays.
        if (toAim.sqrMagnitude() > 1e-10f) rotation = Quaternion::LookRotation(toAim, Vector3::up());
    }
    t.SetPositionAndRotation(position, rotation);
    return {position, rotation, lens};
}

}  // namespace engine
