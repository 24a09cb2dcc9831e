/*
 * Keeps a strip of skin icons in step with the chosen skin. CheckCurrentDino sets the lock state
 * of the icons and stores a target in xPos, and Update moves the strip towards that target frame
 * by frame.
 */
#include "lab/DinoSkinAnzeige.h"

#include "core/Values.h"
#include "lab/LabAnim.h"
#include "platform/core/Log.h"
#include "platform/runtime/Time.h"

namespace GenoSprint {

void DinoSkinAnzeige::Awake() {
    scr = this;
}

void DinoSkinAnzeige::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void DinoSkinAnzeige::CheckCurrentDino(DinoColorType s,
                                       const std::vector<DinoCondition::ConditionObjects>& c) {
    for (const DinoSkins& entry : dinoSkins) {
        // A skin without an entry leaves the old target in place.
        if (entry.skin == s) xPos = entry.posX;
        if (entry.anim) LabAnim::SetBool(entry.anim.get(), "scale", entry.skin == s);
    }
    const int next = StandardAssets::Values::currentLevel + 1;
    // Icons and pages are paired by index, not by skin, so both lists need the same order.
    for (std::size_t i = 0; i < dinoSkins.size(); ++i) {
        if (i >= c.size()) {
            engine::Log::Error("DinoSkinAnzeige: skin entry " + std::to_string(i) +
                               " has no page; left as it was");
            continue;
        }
        const bool open = next >= c[i].levelUnlock;
        if (dinoSkins[i].unlocked) dinoSkins[i].unlocked->SetActive(open);
        if (dinoSkins[i].locked) dinoSkins[i].locked->SetActive(!open);
    }
}

void DinoSkinAnzeige::Update() {
    engine::Transform* strip = trMove.get();
    if (!strip) return;
    // A frame of 0.02 s covers 16 percent of the remaining distance, so the slide slows down near
    // its target.
    strip->SetLocalPosition(
        engine::Vector3::Lerp(strip->localPosition(), {xPos, 0.0f, 0.0f}, engine::Time::deltaTime() * 8.0f));
}

}  // namespace GenoSprint
