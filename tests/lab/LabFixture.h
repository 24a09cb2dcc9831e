/*
 * Builds a lab and its race scene in a headless engine and advances them by frames or seconds. A
 * test starts from a LabContent, calls Build, then acts on the objects directly or queues pointer
 * events on the hand, which the engine polls as frames run. Process-wide state is reset in the
 * constructor and in TearDown but not in Build, so what a test stores in static classes beforehand
 * still holds while the lab is built. Build may run again within one test; it replaces the engine
 * and all the objects taken from the former one.
 */
#pragma once
// A lab built into a fresh engine from a small content set, with a hand that presses, moves and releases.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "app/Subsystems.h"
#include "core/Values.h"
#include "core/save/EndItemState.h"
#include "lab/CameraScroll.h"
#include "lab/ContainerHolder.h"
#include "lab/ContainerScript.h"
#include "lab/DeltaScript.h"
#include "lab/LabHooks.h"
#include "lab/LabScene.h"
#include "lab/TutorialScript.h"
#include "platform/runtime/HeadlessHost.h"
#include "presentation/SoundManager.h"
#include "race/RaceScene.h"

namespace GenoSprint::testing {

// Pointer events applied at the next frame's input poll.
class Hand : public engine::InputSource {
public:
    enum class Kind { Down, Move, Up };
    void Press(engine::Vector2 p) { queue_.push_back({Kind::Down, p}); }
    void Move(engine::Vector2 p) { queue_.push_back({Kind::Move, p}); }
    void Release(engine::Vector2 p) { queue_.push_back({Kind::Up, p}); }
    void Poll(engine::InputState& state, std::int64_t, double) override {
        // One poll applies at most one event, so a press and a release queued together take two
        // polls, and a poll with an empty queue leaves the input state as it was.
        if (queue_.empty()) return;
        const auto [kind, p] = queue_.front();
        queue_.pop_front();
        if (kind == Kind::Down)
            state.Press(p);
        else if (kind == Kind::Move)
            state.Move(p);
        else
            state.Release(p);
    }

private:
    std::deque<std::pair<Kind, engine::Vector2>> queue_;
};

inline DnaKind Kind(DNA d, BodyType slot, StatList bonuses, bool bodyScale = false, bool transition = true) {
    DnaKind k;
    k.dna = d;
    k.bodyType = slot;
    k.stats = std::move(bonuses);
    k.bodyScale = bodyScale;
    k.transition = transition;
    // The same turn for all kinds, so a test can expect a yaw of 200 after any part is grown.
    k.rotate = 200;
    return k;
}

inline LabContent SmallContent() {
    LabContent c;
    c.startStats = {{StatType::Strength, 30},
                    {StatType::Climb, 20},
                    {StatType::Swim, 20},
                    {StatType::Fly, 20},
                    {StatType::Run, 20}};
    c.rivalStartStats = c.startStats;
    c.dnas = {Kind(DNA::DinoTail, BodyType::Tail, {{StatType::Run, 10}}),
              Kind(DNA::DinoFoot, BodyType::Foot, {{StatType::Run, 20}}),
              Kind(DNA::DinoFrog, BodyType::Foot, {{StatType::Swim, 20}, {StatType::Run, -5}}),
              Kind(DNA::DinoFly, BodyType::Back, {{StatType::Fly, 20}}, true),
              Kind(DNA::DinoShell, BodyType::Chest, {{StatType::Strength, 15}}, false, false),
              Kind(DNA::DinoRobotLeg, BodyType::Foot, {{StatType::Run, 25}})};
    // The number is the level index at which the container opens: with level 0 only the first two
    // are open, which leaves DinoFrog and DinoFly as locked examples.
    c.common = {{DNA::DinoTail, 0}, {DNA::DinoFoot, 0}, {DNA::DinoFrog, 3}, {DNA::DinoFly, 5}};
    c.epic = {{DNA::DinoShell, 2}, {DNA::DinoRobotLeg, 8}};
    c.rivals = {{BodyType::Foot, {{0, DNA::DinoFoot}, {3, DNA::DinoFrog}}},
                {BodyType::Tail, {{0, DNA::DinoTail}}}};
    SkinPage p0, p1, p2;
    p0.levelUnlock = 0;
    p1.levelUnlock = 5;
    p1.skin = DinoColorType::Red;
    p2.levelUnlock = 6;
    p2.skin = DinoColorType::Orange;
    for (SkinPage* p : {&p0, &p1, &p2})
        for (int t = 0; t < kStatTypeCount; ++t) p->board.push_back(static_cast<StatType>(t));
    c.pages = {p0, p1, p2};
    return c;
}

class LabTest : public ::testing::Test {
protected:
    LabTest() { ResetProcess(); }
    // page: the page index the game kept from the level before.
    void Build(const LabContent& content, int level = 0, int page = 0) {
        // The level and page index are statics read during the build, so they must be set before
        // BuildLabObjects.
        StandardAssets::Values::currentLevel = level;
        CameraScroll::index = page;
        SoundManager::ClearRequests();
        // The host refers to the engine, so it has to go first, here and in TearDown.
        host_.reset();
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        engine_->SetInputSource(&hand);
        host_ = std::make_unique<engine::HeadlessHost>(*engine_);
        ConnectRace();
        engine_->BeginBuild();
        lab = BuildLabObjects(content, nullptr);
        race = BuildRaceObjects(lab, content);
        engine_->EndBuild();
        host_->RunFrames(1);
    }
    void TearDown() override {
        host_.reset();
        engine_.reset();
        ResetProcess();
    }
    void Frames(int n) { host_->RunFrames(n); }
    void Seconds(float s) { host_->RunSeconds(s); }
    // Indexes the list in force, so the same number means another container once the carousel
    // shows the epic list. The index is not checked.
    ContainerScript& Container(int i) { return *lab.carousel->containers[static_cast<std::size_t>(i)]; }

    Hand hand;
    LabObjects lab;
    RaceObjects race;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessHost> host_;
};

}  // namespace GenoSprint::testing
