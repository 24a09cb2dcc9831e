/*
 * Hands out carriers by index and moves each one in use towards the shared end point every frame,
 * placing its runner at the carrier's position. The vectors zipline, follower and m run in
 * parallel; Start sizes the last two, so Enter refuses runners before it.
 */
#include "race/ZiplineScript.h"

#include "platform/core/Log.h"
#include "platform/runtime/Time.h"
#include "race/PlayerScript.h"

namespace GenoSprint {

void ZiplineScript::Start() {
    m.assign(zipline.size(), false);
    follower.assign(zipline.size(), {});
}

void ZiplineScript::Enter(PlayerScript& p) {
    if (used < 0 || static_cast<std::size_t>(used) >= zipline.size() || m.size() != zipline.size()) {
        engine::Log::Warning("ZiplineScript " + gameObject().name() + ": no free carrier for " +
                             p.gameObject().name() + "; ignored");
        return;
    }
    const auto i = static_cast<std::size_t>(used);
    follower[i] = &p;
    m[i] = true;
    ++used;
}

void ZiplineScript::MoveZip() {
    engine::Transform* end = trZiplineEnd.get();
    if (!end) return;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (!m[i]) continue;
        engine::Transform* carrier = zipline[i].get();
        if (!carrier) continue;
        // At the default speed a frame of 0.02 s covers 0.2 units. MoveTowards does not overshoot,
        // which lets the exact comparison below succeed.
        carrier->SetPosition(engine::Vector3::MoveTowards(carrier->position(), end->position(),
                                                          speed * engine::Time::deltaTime()));
        if (PlayerScript* p = follower[i].get()) p->transform().SetPosition(carrier->position());
        if (carrier->position() == end->position()) EndZip();
    }
}

void ZiplineScript::EndZip() {
    engine::Log::Info("SDG");
}

}  // namespace GenoSprint
