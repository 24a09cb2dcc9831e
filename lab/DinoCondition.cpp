/*
 * Applies the lab page chosen by CameraScroll::index. CheckConditions compares the page's unlock
 * level with the current level, then switches its objects, moves the anchors and hands colour,
 * stat board and lock state to the other lab components. It keeps no link to the page or level, so
 * a change of either shows after the next call.
 */
#include "lab/DinoCondition.h"

#include <string>

#include "core/Values.h"
#include "lab/CameraScroll.h"
#include "lab/ContainerHolder.h"
#include "lab/DinoColor.h"
#include "lab/DinoSkinAnzeige.h"
#include "lab/LabAnim.h"
#include "lab/LabRender.h"
#include "lab/TafelScript.h"
#include "lab/TutorialScript.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"

namespace GenoSprint {

void DinoCondition::Awake() {
    scr = this;
}

void DinoCondition::OnDestroy() {
    // Another instance may have registered since; its entry must stay.
    if (scr == this) scr = nullptr;
}

bool DinoCondition::IsUnlocked(const ConditionObjects& page) {
    // currentLevel counts from 0, unlock levels from 1: levelUnlock 5 opens at currentLevel 4.
    return StandardAssets::Values::currentLevel + 1 >= page.levelUnlock;
}

int DinoCondition::GetNext() const {
    const int next = StandardAssets::Values::currentLevel + 1;
    // Takes the first match in list order, so the nearest page is found if unlock levels rise:
    // with 1, 5, 10 and currentLevel 4, the result is index 1.
    for (std::size_t i = 0; i < conditionObjects.size(); ++i)
        if (conditionObjects[i].levelUnlock >= next) return static_cast<int>(i);
    return 0;
}

int DinoCondition::PageUnlockLevel(int page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= conditionObjects.size()) return -1;
    return conditionObjects[static_cast<std::size_t>(page)].levelUnlock;
}

void DinoCondition::CheckConditions() {
    if (conditionObjects.empty()) return;
    const int i = engine::Mathf::Clamp(CameraScroll::index, 0, static_cast<int>(conditionObjects.size()) - 1);
    ConditionObjects& page = conditionObjects[static_cast<std::size_t>(i)];
    const int level = StandardAssets::Values::currentLevel;
    const bool open = IsUnlocked(page);
    // True when a page opens at exactly this level. GetNext's fallback 0 cannot match, as every
    // unlock level is then below level + 1.
    if (!tutonce && PageUnlockLevel(GetNext()) == level + 1) {
        if (TutorialScript::scr)
            TutorialScript::scr->StartTutorial(TutorialScript::Tutorial::SwipeLeftNeuSkin);
        tutonce = true;
    }
    ContainerHolder* holder = ContainerHolder::scr;
    if (holder) LabAnim::SetObjectActive(holder->animFade.get(), open && level > 0);
    for (const auto& o : page.locked)
        if (o) o->SetActive(!open);
    for (const auto& o : page.unlocked)
        if (o) o->SetActive(open);
    if (tr) tr->SetLocalPosition(page.pos);
    if (trRay) trRay->SetLocalPosition({kPageSpacing * static_cast<float>(i), 0.0f, 0.0f});
    if (DinoColor* color = dinoColor.get()) color->ChangeColor(page.skin);
    if (page.tafel) {
        TafelScript::scr = page.tafel;
        page.tafel->NextValues();
    }
    if (DinoSkinAnzeige::scr) DinoSkinAnzeige::scr->CheckCurrentDino(page.skin, conditionObjects);
    if (page.txtLevel) LabRender::SetText(page.txtLevel.get(), std::to_string(page.levelUnlock) + lvl);
    if (holder) holder->SetPageOpen(open);
}

}  // namespace GenoSprint
