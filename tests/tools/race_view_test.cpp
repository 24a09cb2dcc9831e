// The race as the player sees it, over the first ten levels played by the headless player: the player's
// dinosaur and its marker stay on the screen, the HUD never covers the course the next two seconds bring
// (both read through the screen probe, as a tool would), and no two bodies run through each other.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/ScreenProbe.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Screen.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"
#include "race/GameResources.h"
#include "race/PlayerScript.h"
#include "race/RunnerSpacing.h"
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

// Two runners' bodies overlapping across by more than a tenth of a body's width, while side by side.
std::optional<std::string> Overlapping(const GenoSprint::GameResources& race) {
    using GenoSprint::RunnerSpacing;
    const auto& runners = race.players;
    for (std::size_t i = 0; i < runners.size(); ++i)
        for (std::size_t j = i + 1; j < runners.size(); ++j) {
            const GenoSprint::PlayerScript* a = runners[i].get();
            const GenoSprint::PlayerScript* b = runners[j].get();
            if (!a || !b || a->ranking.end || b->ranking.end || !a->links.follower) continue;
            const engine::SplineSample& road = a->links.follower->result();
            const Vector3 d = b->links.trMoveLeftRight->position() - a->links.trMoveLeftRight->position();
            const float along = std::fabs(Vector3::Dot(d, road.forward));
            const float across = std::fabs(Vector3::Dot(d, road.right()));
            if (along < RunnerSpacing::kBodyLength && across < 0.9f * RunnerSpacing::kBodyWidth)
                return "runners " + std::to_string(i) + " and " + std::to_string(j) + " overlap (" +
                       std::to_string(across) + " apart across, " + std::to_string(along) + " along)";
        }
    return std::nullopt;
}

void Look(std::int64_t frame, Findings& f) {
    const GenoSprint::GameResources* race = GenoSprint::GameResources::scr;
    const GenoSprint::PlayerScript* player = GenoSprint::PlayerScript::scr;
    if (frame % 10 != 0 || !race || !race->isGame || !player || player->ranking.end) return;
    ++f.raceLines;
    if (const auto overlap = Overlapping(*race)) f.Fault(frame, *overlap);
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
