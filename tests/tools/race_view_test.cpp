// The race as the player sees it, over the first ten levels played by the headless player: the player's
// dinosaur and its marker stay on the screen, and the HUD never covers the course the next two seconds
// bring. Everything is read through the screen probe, as a tool would.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/ScreenProbe.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Screen.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"
#include "race/GameResources.h"
#include "race/PlayerScript.h"
#include "tests/core/save/SaveTestSupport.h"
#include "tools/autopilot/Autopilot.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

bool InsideScreen(const Rect& r) {
    return r.xMin() >= 0.0f && r.yMin() >= 0.0f && r.xMax() <= static_cast<float>(engine::Screen::width()) &&
           r.yMax() <= static_cast<float>(engine::Screen::height());
}

// The first point of the course ahead of the player (its middle, at the ground and at a body's height,
// every quarter second for two seconds at the player's running speed) that the HUD covers.
std::optional<std::string> CoveredAhead(const GenoSprint::PlayerScript& player, const Rect& hud) {
    const engine::SplineFollower* follower = player.links.follower.get();
    const engine::SplineComputer* track = follower ? follower->spline() : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    if (!track || !camera) return std::nullopt;
    for (int quarter = 0; quarter <= 8; ++quarter) {
        const float seconds = 0.25f * static_cast<float>(quarter);
        const double at = track->Travel(follower->result().percent, player.speeds.runSpeed * seconds);
        for (float height : {0.0f, 1.5f}) {
            const Vector3 s =
                camera->WorldToScreenPoint(track->EvaluatePosition(at) + Vector3::up() * height);
            if (s.z > 0.0f && hud.Contains({s.x, s.y}))
                return std::to_string(seconds) + " s ahead, " + std::to_string(height) + " up, at (" +
                       std::to_string(s.x) + ", " + std::to_string(s.y) + ")";
        }
    }
    return std::nullopt;
}

struct Findings {
    int raceLines = 0;
    std::string firstFault;
    void Fault(std::int64_t frame, const std::string& what) {
        if (firstFault.empty()) firstFault = "frame " + std::to_string(frame) + ": " + what;
    }
};

void Look(std::int64_t frame, Findings& f) {
    const GenoSprint::GameResources* race = GenoSprint::GameResources::scr;
    const GenoSprint::PlayerScript* player = GenoSprint::PlayerScript::scr;
    if (frame % 10 != 0 || !race || !race->isGame || !player || player->ranking.end) return;
    ++f.raceLines;
    const auto runner = GenoSprint::Probe::ScreenRectOf("runner");
    const auto marker = GenoSprint::Probe::ScreenRectOf("marker");
    if (!runner || !InsideScreen(*runner)) f.Fault(frame, "the player's runner is not inside the screen");
    if (!marker || !InsideScreen(*marker)) f.Fault(frame, "the player's marker is not on the screen");
    if (const auto hud = GenoSprint::Probe::ScreenRectOf("hud"))
        if (const auto covered = CoveredAhead(*player, *hud))
            f.Fault(frame, "the HUD covers the course " + *covered);
}

class RaceView : public testing::TestWithParam<int> {};

TEST_P(RaceView, PlayerAndMarkerOnScreenAndTheHudLeavesTheCourseAheadClear) {
    SaveTest::TempFolder folder;
    Autopilot::PlayRequest request;
    request.level = GetParam();
    Findings findings;
    request.afterFrame = [&findings](float, std::int64_t frame) { Look(frame, findings); };
    const Autopilot::PlayResult result = Autopilot::Play(request, folder.path());
    EXPECT_TRUE(result.finished) << result.stuck;
    EXPECT_GT(findings.raceLines, 0) << "no race frames seen";
    EXPECT_EQ(findings.firstFault, "");
}

INSTANTIATE_TEST_SUITE_P(FirstTenLevels, RaceView, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& level) {
                             return "Level" + std::to_string(level.param + 1);
                         });

}  // namespace
