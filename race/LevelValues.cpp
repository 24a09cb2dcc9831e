/*
 * Ties a built course to its runners, from the parts the rivals wear to the handover at the
 * finish. Init publishes the record and puts a trigger at the end of the last track; a runner
 * crossing it loses its follower, gives up its body and is passed to EndMechanic. Separately,
 * SetValues draws random parts for both rivals, as many as the player has, and has the rival lab
 * dinosaurs set up from them.
 */
#include "race/LevelValues.h"

#include "core/SA.h"
#include "core/save/EndItemState.h"
#include "lab/LabPlayer.h"
#include "lab/TutorialScript.h"
#include "lab/ValuesScript.h"
#include "platform/math/Random.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"
#include "race/EndMechanic.h"
#include "race/GameResources.h"
#include "race/PlayerScript.h"

namespace GenoSprint {

void LevelValues::Init() {
    scr = this;
    SetEndTrigger();
}

void LevelValues::SetEndTrigger() {
    engine::SplineComputer* track = lastSpline.get();
    if (!track) return;
    engine::SplineTriggerGroup group;
    group.enabled = true;
    // Position 1.0 is the end of the track, and Forward limits the trigger to runners travelling
    // towards it.
    engine::SplineTrigger& end = group.triggers.emplace_back(1.0, engine::SplineTrigger::Type::Forward);
    // The track keeps the listener, so it holds a Ref that is checked on each call instead of a
    // bare pointer to this record.
    engine::Ref<LevelValues> self(this);
    end.AddListener([self](engine::SplineFollower& f) {
        if (LevelValues* values = self.get()) values->LevelValues_onUserCross(f);
    });
    std::vector<engine::SplineTriggerGroup> groups;
    groups.push_back(std::move(group));
    track->SetTriggerGroups(std::move(groups));
}

void LevelValues::SetBodyList() {
    bodyTypes = {BodyType::Arm, BodyType::Back, BodyType::Foot, BodyType::Head, BodyType::Tail};
}

std::vector<DNA> LevelValues::ChooseRivalParts(std::size_t parts) {
    std::vector<DNA> chosen;
    SetBodyList();
    while (chosen.size() < parts && !bodyTypes.empty()) {
        const int a = engine::Random::Range(0, static_cast<int>(bodyTypes.size()));
        const ValuesScript::Body* body =
            ValuesScript::scr ? ValuesScript::scr->GetBody(bodyTypes[static_cast<std::size_t>(a)]) : nullptr;
        if (body && ValuesScript::GetBodyAvariable(*body)) {
            const int n = static_cast<int>(body->dnas.size());
            // Draws again until an owned DNA comes up. The loop has no other exit, so it depends
            // on GetBodyAvariable accepting only bodies with at least one owned DNA.
            for (;;) {
                const DNA d = ValuesScript::GetDNA(*body, engine::Random::Range(0, n)).dna;
                if (!EndItemState::HaveItem(ToString(d))) continue;
                chosen.push_back(d);
                break;
            }
        }
        // The slot goes whether or not it yielded a part: no slot is used twice, and each pass
        // shortens the list, so the outer loop ends.
        bodyTypes.erase(bodyTypes.begin() + a);
    }
    return chosen;
}

void LevelValues::SetValues() {
    playerLeftDNA.clear();
    playerRightDNA.clear();
    const std::size_t parts = LabPlayer::scr ? LabPlayer::scr->myDnas.size() : 0;
    playerLeftDNA = ChooseRivalParts(parts);
    playerRightDNA = ChooseRivalParts(parts);
    SetLabPlayer();
}

void LevelValues::SetLabPlayer() {
    GameResources* race = GameResources::scr;
    if (!race) return;
    for (const auto& ref : race->labPlayers)
        if (LabPlayer* lab = ref.get(); lab && !lab->isPlayer) race->SetLabPlayer(*lab);
}

void LevelValues::LevelValues_onUserCross(engine::SplineFollower& follower) {
    PlayerScript* runner = follower.gameObject().GetComponent<PlayerScript>();
    // The end flag lets a runner finish only once, even if the trigger fires for it again.
    if (!runner || runner->ranking.end) return;
    follower.follow = false;
    engine::Transform* body = runner->links.trMesh.get();
    // The body leaves the runner first; crown and marker then join it, so all three move to the
    // podium together.
    if (body) body->SetParent(nullptr, true);
    runner->ranking.end = true;
    runner->SetEnabled(false);
    if (engine::Transform* crown = runner->ranking.crown.get(); crown && body) crown->SetParent(body, true);
    // The player's marker goes with the body onto the podium.
    if (engine::Transform* marker = runner->ranking.marker.get(); marker && body)
        marker->SetParent(body, true);
    EndMechanic* finish = EndMechanic::scrEnd;
    if (runner->isPlayer) {
        // A steering hint still up (a player who never steered) goes at the finish.
        TutorialScript* hint = TutorialScript::scr;
        if (hint && hint->currentTutorial == TutorialScript::Tutorial::DragLR)
            hint->StartTutorial(TutorialScript::Tutorial::None);
        if (finish)
            if (engine::GameObject* camera = finish->objEndCamera.get()) camera->SetActive(true);
        StandardAssets::SA::PlayHaptic(StandardAssets::HapticKind::MediumImpact);
    }
    if (finish && body) finish->ReachedEnd(*body);
}

}  // namespace GenoSprint
