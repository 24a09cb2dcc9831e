// One seed and one steering script give the same race: the same finish order, at the same frames, with the
// runners standing at the same places.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "lab/LabHooks.h"
#include "lab/LabPlayer.h"
#include "lab/LabScene.h"
#include "platform/math/Random.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/runtime/Time.h"
#include "race/EndMechanic.h"
#include "race/GameResources.h"
#include "race/LevelValues.h"
#include "race/PlayerScript.h"
#include "race/RaceScene.h"

namespace GenoSprint::testing {
namespace {

// A finger that steers left, then right, then left again: the player crosses from one side to the other.
class Steering : public engine::InputSource {
public:
    // The finger's x swings between 200 and 520 around 360, and a full swing takes about 628
    // frames. It depends on the frame number alone, not on the time argument, so two races get the
    // same input. The press comes once, in frame 1, and every later frame only moves it.
    void Poll(engine::InputState& state, std::int64_t frame, double) override {
        const engine::Vector2 at{360.0f + 160.0f * std::sin(static_cast<float>(frame) * 0.01f), 300.0f};
        if (frame == 1)
            state.Press(at);
        else if (frame > 1)
            state.Move(at);
    }
};

// A runner and the frame in which its arrival was seen. The default comparison takes both, so the
// same order at different times still counts as a different race.
struct Arrival {
    std::string body;
    std::int64_t frame;
    friend bool operator==(const Arrival&, const Arrival&) = default;
};

struct Outcome {
    std::vector<Arrival> arrivals;
    std::vector<float> finalZ;
    bool won = false;
};

// The runner a podium body came from.
std::string RunnerName(const engine::Transform& body) {
    // Reads the name through the body's handle to its player; a body without one is known by its
    // own object's name.
    const AnimHandleDino* handle = body.gameObject().GetComponent<AnimHandleDino>();
    return handle && handle->playerScript ? handle->playerScript->gameObject().name()
                                          : body.gameObject().name();
}

Outcome Race(std::uint64_t seed) {
    // The race keeps its singletons and hooks in statics, so they are cleared before and after
    // each run; otherwise the second race would start from what the first one left.
    ResetProcess();
    // Seeded after the reset and before anything is built, so that random draws made while
    // building repeat as well.
    engine::Random::InitState(seed);
    Outcome out;
    engine::Engine engine;
    engine::HeadlessHost host(engine);
    Steering finger;
    engine.SetInputSource(&finger);
    // This sets LabHooks::handOver, which is called further down; without it that call would find
    // an empty hook.
    ConnectRace();
    engine.BeginBuild();
    const LabContent content = LoadShippedLabContent();
    const LabObjects lab = BuildLabObjects(content, nullptr);
    BuildRaceObjects(lab, content);
    engine.EndBuild();
    host.RunFrames(2);
    LevelValues::scr->SetValues();
    LabHooks::handOver();
    PlayerScript::scr->SetAnimActive(true);
    GameResources::scr->StartGame();
    EndMechanic& finish = *EndMechanic::scrEnd;
    // Runs until three runners have arrived, but for no more than 5400 frames, so a runner who
    // gets stuck ends in a failed assertion and not in an endless loop.
    for (int frame = 0; frame < 60 * 90 && finish.counter < 3; ++frame) {
        const int before = finish.counter;
        host.RunFrames(1);
        // The counter can rise by more than one in a single frame. Each new place is then recorded
        // with the same frame number, in podium order.
        for (int k = before; k < finish.counter; ++k)
            out.arrivals.push_back(
                {RunnerName(*finish.dinos[static_cast<std::size_t>(k)]), engine::Time::frameCount()});
    }
    host.RunFrames(300);  // the podium rises
    for (const auto& runner : GameResources::scr->players)
        out.finalZ.push_back(runner->links.trMesh->position().z);
    // The engine holds a pointer to the local finger, which is destroyed before the engine is, so
    // it is taken away first.
    engine.SetInputSource(nullptr);
    ResetProcess();
    return out;
}

TEST(RaceDeterminism, TheSameSeedAndSteeringGiveTheSameFinish) {
    const Outcome first = Race(11);
    const Outcome second = Race(11);
    // Two races in which nobody arrived would also be equal, so the full podium is required before
    // the comparison.
    ASSERT_EQ(first.arrivals.size(), 3u) << "every runner reaches the podium";
    EXPECT_EQ(first.arrivals, second.arrivals);
    // Exact equality of the floats: even a tiny drift between the two runs shows that something
    // besides the seed and the steering had a say.
    EXPECT_EQ(first.finalZ, second.finalZ);
}

}  // namespace
}  // namespace GenoSprint::testing
