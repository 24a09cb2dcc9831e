/*
 * Runs a row of containers that slides past a fixed centre: input changes the target v, and Update
 * eases the parent toward it, pushes the centred container forward and tracks which one is
 * nearest. Awake builds the limits and snaps before SetCurrentContainers copies one list's set
 * into the working fields. Dragging goes through ScrollBy, and its release through CheckSnap,
 * which settles on the nearest container and decides whether the unlock button is offered. Click
 * then starts the rewarded ad that unlocks the container in ContainerScript::clickThis.
 */
#include "lab/ContainerHolder.h"

#include "core/SA.h"
#include "core/Values.h"
#include "core/save/EndItemState.h"
#include "lab/LabAnim.h"
#include "lab/LabHooks.h"
#include "lab/LabRender.h"
#include "lab/SyringScript.h"
#include "lab/TafelScript.h"
#include "monetization/AdScript.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "uikit/Buttons.h"

namespace GenoSprint {

namespace {

// Without the unlock progress the DNA is still owned and saved at once: an item bought with an ad must
// survive a crash or a kill of the app right after.
void UnlockItem(std::string_view dnaName) {
    if (LabHooks::unlock && LabHooks::unlock(dnaName)) return;
    EndItemState::AddItem(dnaName);
    StandardAssets::SA::Hide::Save();
}

}  // namespace

void ContainerHolder::InitList(std::vector<ContainerScript*>& list, std::vector<float>& snapList) {
    snapList.clear();
    snapList.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        ContainerScript* c = list[i];
        c->index = static_cast<std::int32_t>(i);
        c->tr = &c->transform();
        // A snap is the parent's x that centres this container: one at local x 2 is centred with
        // the parent at -2.
        snapList.push_back(-c->tr->localPosition().x);
    }
}

void ContainerHolder::Awake() {
    scr = this;
    // The limit is the lowest x the row may scroll to, so it is zero or negative: five containers
    // at dist 1 give -4, which centres the last one.
    maxCommon = containersCommon.empty() ? 0.0f : -dist * static_cast<float>(containersCommon.size() - 1);
    maxEpic = containersEpic.empty() ? 0.0f : -dist * static_cast<float>(containersEpic.size() - 1);
    InitList(containersCommon, snapsCommon);
    InitList(containersEpic, snapsEpic);
    SetCurrentContainers(epicMode);
    LabAnim::SetObjectActive(animFade.get(), StandardAssets::Values::currentLevel > 0);
}

void ContainerHolder::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void ContainerHolder::Start() {
    // Starting the target at the present position keeps the row still until CheckSnap picks a
    // snap.
    if (trContainers) v = trContainers->localPosition();
    for (std::size_t i = 0; i < containersCommon.size(); ++i)
        containersCommon[i]->transform().SetLocalPosition({static_cast<float>(i) * dist, 0, 0});
    for (std::size_t i = 0; i < containersEpic.size(); ++i)
        containersEpic[i]->transform().SetLocalPosition({static_cast<float>(i) * dist, 0, 0});
    if (TafelScript::scr) TafelScript::scr->NextValues();
    cam = engine::Camera::main();
    if (engine::Transform* t = trUnlockButton.get())
        if (auto* button = t->gameObject().GetComponent<StandardAssets::ButtonClick>())
            button->onClick.Add([this] { Click(); });
    CheckSnap();
}

ContainerScript* ContainerHolder::Current() const {
    if (currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= containers.size()) return nullptr;
    return containers[static_cast<std::size_t>(currentIndex)];
}

void ContainerHolder::ScrollBy(float amount) {
    v.x = engine::Mathf::Clamp(v.x + amount, max, 0.0f);
}

void ContainerHolder::Update() {
    if (!trContainers) return;
    const float dt = engine::Time::deltaTime();
    trContainers->SetLocalPosition(engine::Vector3::Lerp(trContainers->localPosition(), v, dt * 12.0f));
    const float x = trContainers->localPosition().x;
    const bool tracking = !SyringScript::Busy();
    for (std::size_t i = 0; i < containers.size() && i < snaps.size(); ++i) {
        const float d = engine::Mathf::Abs(snaps[i] - x);
        engine::Transform& t = containers[i]->transform();
        engine::Vector3 p = t.localPosition();
        // d is the distance from the centre: 0 puts the container dist forward, half of
        // kForwardRange (0.0875) half that far, and 0.175 back in the row.
        p.z = engine::Mathf::Lerp(-dist, 0.0f, d / kForwardRange);
        t.SetLocalPosition(p);
        if (tracking) UpdateIndex(static_cast<int>(i), d);
    }
    engine::Camera* camera = cam.get();
    // Repeated each frame because the row, and clickThis with it, may still be sliding.
    if (ContainerScript::clickThis && camera && trUnlockButton) {
        const engine::Vector3 above =
            ContainerScript::clickThis->transform().position() + engine::Vector3::up() * 0.5f;
        const engine::Vector3 screen = camera->WorldToScreenPoint(above);
        // On the screen plane, where the overlay draws; the projection's z is a depth.
        trUnlockButton->SetPosition({screen.x, screen.y, 0.0f});
    }
}

void ContainerHolder::UpdateIndex(int i, float d) {
    // The cast turns a negative index into a huge one, so this one test rejects both ends and an
    // empty list.
    if (static_cast<std::size_t>(currentIndex) >= snaps.size()) return;
    const float currentDistance =
        engine::Mathf::Abs(snaps[static_cast<std::size_t>(currentIndex)] - trContainers->localPosition().x);
    // Needs a strictly smaller distance, so the current container itself and ties change nothing,
    // and the board is refreshed just when the centre passes to another container.
    if (!(d < currentDistance)) return;
    currentIndex = i;
    TafelScript* board = TafelScript::scr;
    if (!board) return;
    if (containers[static_cast<std::size_t>(i)]->used)
        board->SetToCurrentValues();
    else
        board->NextValues();
}

void ContainerHolder::CheckSnap() {
    if (!trContainers || snaps.empty()) return;
    const float x = trContainers->localPosition().x;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < snaps.size(); ++i)
        if (engine::Mathf::Abs(snaps[i] - x) < engine::Mathf::Abs(snaps[nearest] - x)) nearest = i;
    // Epic containers are numbered after the common ones: with six common, the third epic one is 2
    // + 6 = 8 and matches a saveNextID of 7.
    const int combined =
        static_cast<int>(nearest) + (epicMode ? static_cast<int>(containersCommon.size()) : 0);
    if (EndItemState::nextItem.itemName != "None" && combined == EndItemState::saveNextID + 1 &&
        epicMode == EndItemState::nextIsEpic) {
        ContainerScript::clickThis = containers[nearest];
        ShowUnlockButton(true);
    } else {
        ContainerScript::clickThis = nullptr;
        ShowUnlockButton(false);
    }
    // Sets just the target; currentIndex follows in UpdateIndex as the row slides.
    v.x = snaps[nearest];
}

void ContainerHolder::SetSnap(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= snaps.size()) return;
    currentIndex = i;
    v.x = snaps[static_cast<std::size_t>(i)];
    if (TafelScript::scr) TafelScript::scr->NextValues();
}

void ContainerHolder::ShowUnlockButton(bool show) {
    if (engine::Transform* t = trUnlockButton.get()) t->gameObject().SetActive(show);
}

void ContainerHolder::Click() {
    engine::Ref<ContainerScript> target = ContainerScript::clickThis;
    if (!target) return;
    // The reward arrives later, when clickThis may point elsewhere and either object may be gone,
    // so the callback holds its own target and tests both Refs before use.
    StandardAssets::AdScript::StartReward("unlock",
                                          [self = engine::Ref<ContainerHolder>(this), target] {
                                              ContainerScript* c = target.get();
                                              if (!c) return;
                                              // The unlock goes first, because CheckUnlock reads
                                              // the ownership to decide whether the container
                                              // opens.
                                              UnlockItem(ToString(c->currentSet.dna));
                                              c->CheckUnlock();
                                              if (ContainerHolder* holder = self.get())
                                                  holder->ShowUnlockButton(false);
                                          },
                                          {});
}

void ContainerHolder::SetCurrentContainers(bool epic) {
    // Refused while the syringe holds a container; epicMode and the list in force then stay as
    // they were.
    if (SyringScript::scr && SyringScript::scr->currentContainer) return;
    const bool changed = epicMode != epic;
    // On a real change the target and index are put away under the old epicMode before it flips,
    // and the other list's are fetched further down. Awake calls with the mode unchanged, which
    // keeps v and currentIndex.
    if (changed) {
        (epicMode ? vEpic : vCommon) = v;
        (epicMode ? indexEpic : indexCommon) = currentIndex;
    }
    epicMode = epic;
    containers = epic ? containersEpic : containersCommon;
    trContainers = epic ? trContainersEpic.get() : trContainersCommon.get();
    max = epic ? maxEpic : maxCommon;
    snaps = epic ? snapsEpic : snapsCommon;
    if (changed) {
        currentIndex = epic ? indexEpic : indexCommon;
        v = epic ? vEpic : vCommon;
    }
    ApplyLock();
}

void ContainerHolder::SetPageOpen(bool open) {
    pageOpen = open;
    ApplyLock();
}

void ContainerHolder::ApplyLock() {
    for (bool epicList : {false, true}) {
        // With epicMode false and the page open, common containers stand and epic ones sink; with
        // the page closed, stands is false for both lists. The state and colliders change at once,
        // while the height follows in ContainerScript::MoveToHeight.
        const bool stands = pageOpen && epicList == epicMode;
        for (ContainerScript* c : epicList ? containersEpic : containersCommon) {
            c->m = stands ? ContainerScript::DownType::Normal : ContainerScript::DownType::DownFull;
            if (engine::Collider* col = c->boxCollider.get()) col->SetEnabled(stands);
        }
    }
}

// Switches the colliders of the list in force and leaves m alone, so the containers keep their
// height; the next ApplyLock sets the colliders anew.
void ContainerHolder::SetActive(bool on) {
    engine::Log::Info(on ? "COLLIDER: True" : "COLLIDER: False");
    for (ContainerScript* c : containers)
        if (engine::Collider* col = c->boxCollider.get()) col->SetEnabled(on);
}

}  // namespace GenoSprint
