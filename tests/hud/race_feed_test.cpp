// The race feeds the level HUD: one stage per section of the course, switched on as the player passes each
// section's end, and a fill that only rises, from 0 at the start to 1 at the finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "core/SA.h"
#include "core/Values.h"
#include "core/session/SessionHooks.h"
#include "hud/LevelDisplay.h"
#include "hud/LevelHud.h"
#include "hud/StageScript.h"
#include "lab/LabHooks.h"
#include "lab/LabScene.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "race/Course.h"
#include "race/GameResources.h"
#include "race/LevelManager.h"
#include "race/LevelValues.h"
#include "race/PlayerScript.h"
#include "race/RaceProgress.h"
#include "race/RaceScene.h"
#include "uikit/KitWidgets.h"

namespace GenoSprint::testing {
namespace {

using StandardAssets::SA;
using StandardAssets::StageScript;
using StandardAssets::Values;

// Where each top-level section of a course ends along z.
std::vector<float> SectionEnds(const Course& course) {
    // Adds up lengths from the start's z, so the ends are absolute positions: a start at 40 with
    // lengths 10, 14, 6 and 10 gives 50, 64, 70 and 80. A fork's own length is not read; its left
    // branch stands for both ways round.
    std::vector<float> ends;
    float z = course.start.z;
    for (const CourseSection& s : course.sections) {
        z += s.kind == SectionKind::Fork ? LengthOf(s.left) : s.length;
        ends.push_back(z);
    }
    return ends;
}

// Plain values copied out of one race, because the engine and its scene end with RaceWithHud.
// Departures from the rules are gathered as text, so one run reports them all instead of stopping
// at the first.
struct Watched {
    std::size_t sections = 0;
    std::vector<std::string> faults;
    int stagesAtFinish = 0;
    int pointsAtFinish = 0;
    float fillAtFinish = 0.0f;
    float barAtFinish = 0.0f;
    bool finished = false;
};

// Plays one whole race and compares the HUD with the player's z after each frame. The level is an
// index from 0, so 5 is level 6.
Watched RaceWithHud(int level) {
    ResetProcess();
    // The fixed seed makes each run draw the same random numbers. Seed and level are set after the
    // reset, so it cannot undo them, and before the scene is built.
    engine::Random::InitState(5);
    Values::currentLevel = level;
    Watched out;
    engine::Engine engine;
    engine::HeadlessHost host(engine);
    ConnectRace();
    ConnectHud();
    engine.BeginBuild();
    StandardAssets::KitResources();
    engine::GameObject& canvas = engine::RectTransform::CreateObject("LevelCanvas").gameObject();
    canvas.AddComponent<engine::Canvas>();
    const LevelHud hud = BuildLevelHud(canvas);
    const LabContent content = LoadShippedLabContent();
    const LabObjects lab = BuildLabObjects(content, nullptr);
    BuildRaceObjects(lab, content);
    engine.EndBuild();
    host.RunFrames(2);

    const Course& course = *LevelManager::scr->obj;
    const std::vector<float> ends = SectionEnds(course);
    out.sections = ends.size();
    // Capturing starts only after the build, so warnings from setting up the scene are not counted
    // against the race.
    engine::LogCapture log;
    // No frame runs between these calls: the hand-over from lab to race is complete before the
    // first frame that is checked.
    LevelValues::scr->SetValues();
    LabHooks::handOver();
    SA::IsGame(true);
    PlayerScript::scr->SetAnimActive(true);
    GameResources::scr->StartGame();

    StageScript& row = *hud.stages;
    const PlayerScript& player = *PlayerScript::scr;
    if (row.stagePointScripts.size() != ends.size()) out.faults.push_back("not one point per section");
    // The starting values are read after StartGame and before any race frame; each pass of the
    // loop then compares with the frame before it.
    float lastFill = Values::fillBar;
    float lastZ = player.transform().position().z;
    int lastStage = row.currentStage;
    if (lastFill != 0.0f || lastStage != 0) out.faults.push_back("the race does not start empty");
    // The limit of 7200 frames turns a stuck player into a failed "finished" check instead of a
    // test that hangs.
    for (int frame = 0; frame < 60 * 120 && !player.ranking.end; ++frame) {
        host.RunFrames(1);
        const float z = player.transform().position().z;
        // An equal fill is allowed, since z stands still while the runner goes up a climb.
        if (Values::fillBar < lastFill)
            out.faults.push_back("the fill went back at frame " + std::to_string(frame));
        // Each stage gained in this frame must belong to an end crossed in this same frame: for an
        // end at 50, lastZ 49.9 and z 50.1 pass, while lastZ 50.0 means the stage came late and z
        // 49.9 that it came early. The loop covers several stages gained at once.
        for (int k = lastStage; k < row.currentStage && !player.ranking.end; ++k) {
            const float end = ends[static_cast<std::size_t>(k)];
            if (z < end || lastZ >= end)
                out.faults.push_back("stage " + std::to_string(k + 1) + " came away from its section's end");
        }
        // The opposite check: an end was reached but no stage came. The last section is left out
        // because it ends with the crossing, not with a position; of four sections, only stages 0
        // to 2 are checked here.
        if (row.currentStage == lastStage && !player.ranking.end &&
            row.currentStage < static_cast<int>(ends.size()) - 1 &&
            z >= ends[static_cast<std::size_t>(row.currentStage)])
            out.faults.push_back("a section was passed without its stage at frame " + std::to_string(frame));
        lastFill = Values::fillBar;
        lastZ = z;
        lastStage = row.currentStage;
    }
    host.RunFrames(1);  // the HUD sees the crossing
    out.finished = player.ranking.end;
    out.stagesAtFinish = row.currentStage;
    // The lit points are counted on their own, so a stage counter that rises without switching its
    // point on is noticed.
    for (const auto& point : row.stagePointScripts)
        if (point->stageON->activeSelf()) ++out.pointsAtFinish;
    // The value and the drawn bar are read separately: the first shows what the race reported, the
    // second what the player sees.
    out.fillAtFinish = Values::fillBar;
    out.barAtFinish = hud.fillBar->image->fillAmount();
    if (log.Count(engine::LogLevel::Warning) != 0) out.faults.push_back("warnings were logged");
    // The static hooks are cleared while the local engine still exists, so none is left from this
    // race once its objects are gone.
    LabHooks::Clear();
    ResetProcess();
    return out;
}

TEST(RaceFeedsHud, StagesFollowTheSectionsAndTheFillRisesToOneAtTheFinish) {
    // Level 1 has a fork, level 6 two climbs (the runner goes up, not along), level 12 climbs and a fork.
    for (int level : {0, 5, 11}) {
        SCOPED_TRACE("level index " + std::to_string(level));
        const Watched w = RaceWithHud(level);
        // Without a crossing the values below mean nothing, so the test stops here.
        ASSERT_TRUE(w.finished) << "the player never crossed the finish";
        EXPECT_GE(w.sections, 6u);
        EXPECT_EQ(w.faults, std::vector<std::string>{});
        // The finish counts as a stage too, so the row ends at the full number of sections.
        EXPECT_EQ(w.stagesAtFinish, static_cast<int>(w.sections));
        EXPECT_EQ(w.pointsAtFinish, static_cast<int>(w.sections));
        EXPECT_FLOAT_EQ(w.fillAtFinish, 1.0f);
        EXPECT_FLOAT_EQ(w.barAtFinish, 1.0f) << "the bar shows the full fill";
    }
}

// [SECTION] the share of a course

CourseSection Section(SectionKind kind, float length) {
    // Sets only kind and length; a climb's height and a fork's branches are left to the caller.
    CourseSection section;
    section.kind = kind;
    section.length = length;
    return section;
}

// A start at 40 shows whether the start is subtracted, and the climb's height of 3 whether it
// wrongly adds to the length. Both branches are 14 long, so the fork ends at 64 either way.
Course SmallCourse() {
    Course course;
    course.file = "small";
    course.start = {0.0f, 0.0f, 40.0f};
    CourseSection fork = Section(SectionKind::Fork, 0.0f);
    fork.left = {Section(SectionKind::Swim, 14.0f)};
    fork.right = {Section(SectionKind::Run, 14.0f)};
    CourseSection climb = Section(SectionKind::Climb, 6.0f);
    climb.height = 3.0f;
    course.sections = {Section(SectionKind::Run, 10.0f), fork, climb,
                       Section(SectionKind::Finish, 10.0f)};  // ends at 50, 64, 70, 80
    return course;
}

// One position along z, the fill expected there from 0 to 1, and the number of sections ended, the
// finish not counted.
struct ShareCase {
    float z;
    float share;
    int passed;
};

// The share is (z - 40) / 40, held between 0 and 1: 64 gives 24 / 40 = 0.6, 30 gives 0 and 95
// gives 1. An end belongs to the passed side, so 49.9 counts no section and 50.0 counts one.
TEST(RaceFeedsHud, ShareAndSectionsPassedAlongACourse) {
    ResetProcess();
    engine::Engine engine;
    engine.BeginBuild();
    RaceProgress& progress = engine::GameObject::Create("Progress").AddComponent<RaceProgress>();
    engine.EndBuild();
    progress.Begin(SmallCourse());
    const ShareCase cases[] = {{30.0f, 0.0f, 0}, {40.0f, 0.0f, 0},    {49.9f, 0.2475f, 0}, {50.0f, 0.25f, 1},
                               {64.0f, 0.6f, 2}, {79.9f, 0.9975f, 3}, {80.0f, 1.0f, 3},    {95.0f, 1.0f, 3}};
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_NEAR(progress.ShareAt(c.z), c.share, 1e-5f);
        EXPECT_EQ(progress.SectionsPassedAt(c.z), c.passed) << "the finish section ends with the crossing";
    }
}

TEST(RaceFeedsHud, TheStagesAreSetOncePerRace) {
    ResetProcess();
    std::vector<int> stagesSet;
    // The hook is static but refers to a local vector, so it must not be called after this test
    // has ended.
    StandardAssets::SA::Hooks::stages = [&](int stages) { stagesSet.push_back(stages); };
    engine::Engine engine;
    engine.BeginBuild();
    RaceProgress& progress = engine::GameObject::Create("Progress").AddComponent<RaceProgress>();
    engine.EndBuild();
    progress.Begin(SmallCourse());
    progress.Begin(SmallCourse());
    EXPECT_EQ(stagesSet, std::vector<int>{4}) << "a second set would double the row's points";
    ResetProcess();
}

// With no sections the total length is 0 and a share would divide by it. Begin warns once instead,
// and even z = 100, far past the start, gives an empty fill and no passed section.
TEST(RaceFeedsHud, ACourseWithoutLengthWarnsAndKeepsTheFillEmpty) {
    ResetProcess();
    engine::Engine engine;
    engine.BeginBuild();
    RaceProgress& progress = engine::GameObject::Create("Progress").AddComponent<RaceProgress>();
    engine.EndBuild();
    engine::LogCapture log;
    Course empty;
    empty.file = "empty";
    progress.Begin(empty);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(progress.ShareAt(100.0f), 0.0f);
    EXPECT_EQ(progress.SectionsPassedAt(100.0f), 0);
}

}  // namespace
}  // namespace GenoSprint::testing
