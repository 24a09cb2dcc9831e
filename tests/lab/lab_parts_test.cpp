// Lab dinosaur parts: slot replacement, abilities, reveal timing, silent rivals, the mended unknown-DNA case.
#include "lab/LabPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "race/GameResources.h"
#include "race/PlayerScript.h"
#include "tests/lab/LabFixture.h"

namespace GenoSprint::testing {
namespace {

using LabParts = LabTest;

// DinoFoot and DinoFrog share a slot. The part that loses its slot leaves myDnas and the new one
// goes to the end, so Foot, Tail becomes Tail, Frog; an overwrite in place would have left Frog at
// index 0.
TEST_F(LabParts, SameSlotKeepsOnlyTheNewerPart) {
    Build(SmallContent());
    LabPlayer& dino = *lab.player;
    dino.SetNewDNA(DNA::DinoFoot);
    dino.SetNewDNA(DNA::DinoTail);
    dino.SetNewDNA(DNA::DinoFrog);
    ASSERT_EQ(dino.myDnas.size(), 2u);
    EXPECT_EQ(dino.Part(0).dna, DNA::DinoTail);
    EXPECT_EQ(dino.Part(1).dna, DNA::DinoFrog);
    EXPECT_FALSE(dino.HaveDNA(DNA::DinoFoot));
}

TEST_F(LabParts, WingsGrantFlightUntilReplacedAndNothingGrantsJumping) {
    Build(SmallContent());
    PlayerScript& runner = *race.runners[0];
    // Set by hand beforehand, so the check below shows that growing a part clears canJump instead
    // of leaving it as it was.
    runner.abilities.canJump = true;
    lab.player->SetNewDNA(DNA::DinoFly);
    EXPECT_TRUE(runner.abilities.canFly);
    EXPECT_FALSE(runner.abilities.canJump);
    lab.player->SetNewDNA(DNA::DinoFoot);  // another slot: still flies
    EXPECT_TRUE(runner.abilities.canFly);
    // A non-wing part of the back slot replaces the wing.
    LabPlayer::DinoObjects shellOnBack = lab.player->dinoObjects[static_cast<std::size_t>(4)];
    ASSERT_EQ(shellOnBack.dna, DNA::DinoShell);
    // Retyping the catalogue entry makes the shell compete with the wing for the Back slot. The
    // index is fixed, so the assertion above stops the test if SmallContent orders its entries
    // differently.
    lab.player->dinoObjects[4].bodyType = BodyType::Back;
    lab.player->SetNewDNA(DNA::DinoShell);
    EXPECT_FALSE(runner.abilities.canFly);
}

TEST_F(LabParts, FastLegsSetTheRigsFastBoolOtherFeetClearItOtherSlotsLeaveIt) {
    Build(SmallContent());
    const struct {
        DNA grown;
        // Expected after this step on a dinosaur that keeps its earlier state, so the order
        // matters: DinoTail expects true because DinoRobotLeg set it, DinoFly because DinoFoot
        // did.
        bool fast;
    } steps[] = {{DNA::DinoRobotLeg, true},
                 {DNA::DinoTail, true},
                 {DNA::DinoFrog, false},
                 {DNA::DinoFoot, true},
                 {DNA::DinoFly, true}};
    for (const auto& step : steps) {
        lab.player->SetNewDNA(step.grown);
        Seconds(0.8f);
        EXPECT_EQ(lab.player->animRig->GetBool("fast"), step.fast) << "after " << ToString(step.grown);
    }
}

TEST_F(LabParts, AnUnknownDnaLogsOneLineAndChangesNothing) {
    Build(SmallContent());
    lab.player->SetNewDNA(DNA::DinoFoot);
    const float yaw = lab.player->y;
    // Opened after DinoFoot has grown, so the count covers the unknown DNA's call alone.
    engine::LogCapture log;
    lab.player->SetNewDNA(DNA::DinoOctopus);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("DinoOctopus"));
    ASSERT_EQ(lab.player->myDnas.size(), 1u);
    EXPECT_EQ(lab.player->Part(0).dna, DNA::DinoFoot);
    EXPECT_EQ(lab.player->y, yaw);
}

TEST_F(LabParts, MissingCatalogueEntryCountsAsHead) {
    Build(SmallContent());
    // DinoGorilla has no entry, so Head is a fallback here; the DinoFly check shows that a listed
    // DNA still gets its own slot.
    EXPECT_EQ(lab.player->GetBodyTypeOfDNA(DNA::DinoGorilla), BodyType::Head);
    EXPECT_EQ(lab.player->GetBodyTypeOfDNA(DNA::DinoFly), BodyType::Back);
}

TEST_F(LabParts, RevealDelayFollowsTheEntryAndTheTurnBackComesASecondLater) {
    Build(SmallContent());
    const struct {
        DNA dna;
        float delay;
    } cases[] = {{DNA::DinoFly, 0.7f}, {DNA::DinoTail, 0.2f}, {DNA::DinoShell, 0.4f}};
    for (const auto& c : cases) {
        const auto& entry = lab.player->dinoObjects[static_cast<std::size_t>(
            std::find_if(lab.player->dinoObjects.begin(), lab.player->dinoObjects.end(),
                         [&](const LabPlayer::DinoObjects& o) { return o.dna == c.dna; }) -
            lab.player->dinoObjects.begin())];
        EXPECT_FLOAT_EQ(LabPlayer::RevealDelay(entry), c.delay) << ToString(c.dna);
    }
    SoundManager::ClearRequests();
    lab.player->SetNewDNA(DNA::DinoTail);
    // The turn happens inside the call, before another frame has run.
    EXPECT_EQ(lab.player->y, 200.0f);
    // DinoTail's delay is 0.2 s: nothing may sound by 0.15 s, and exactly one sound is there at
    // 0.25 s.
    Seconds(0.15f);
    EXPECT_TRUE(SoundManager::requests().empty());
    Seconds(0.1f);
    ASSERT_EQ(SoundManager::requests().size(), 1u);
    EXPECT_EQ(SoundManager::requests()[0].sound, SoundManager::SoundType::BodyPart);
    EXPECT_FLOAT_EQ(SoundManager::requests()[0].volume, 0.2f);
    // The turn back is due at 0.2 + 1.0 = 1.2 s. This wait ends at 1.15 s, still turned; the next
    // one ends at 1.30 s.
    Seconds(0.9f);
    EXPECT_EQ(lab.player->y, 200.0f);
    Seconds(0.15f);
    EXPECT_EQ(lab.player->y, LabPlayer::kRestYaw);
}

TEST_F(LabParts, RivalsGrowSilently) {
    Build(SmallContent());
    SoundManager::ClearRequests();
    lab.leftRival->SetNewDNA(DNA::DinoFoot);
    lab.rightRival->SetNewDNA(DNA::DinoTail);
    Seconds(2.0f);
    EXPECT_TRUE(lab.leftRival->HaveDNA(DNA::DinoFoot));
    EXPECT_TRUE(lab.rightRival->HaveDNA(DNA::DinoTail));
    EXPECT_TRUE(SoundManager::requests().empty());
}

TEST_F(LabParts, LabDinosaursRegisterWithTheRaceAndTheirRunners) {
    Build(SmallContent());
    EXPECT_EQ(race.registry->labPlayers.size(), 3u);
    EXPECT_EQ(race.runners[0]->links.myLab.get(), lab.player);
    // The rivals are LabPlayers too, so the static must hold the player's dinosaur whatever the
    // order in which the three were set up.
    EXPECT_EQ(LabPlayer::scr, lab.player);
}

}  // namespace
}  // namespace GenoSprint::testing
