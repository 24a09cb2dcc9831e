// The level events of the game scene name the course the scene races: the level counter runs through every
// course once, tutorials included, then the tutorial courses drop out and the rest cycle.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "lab/LabContent.h"
#include "lab/LabScene.h"
#include "monetization/Monetization.h"
#include "race/Course.h"
#include "race/LevelManager.h"
#include "race/RaceScene.h"
#include "tests/monetization/MonetizationTestSupport.h"

using namespace StandardAssets;
using engine::ParameterMap;
using GenoSprint::LevelManager;

namespace {

struct CourseCase {
    const char* name;
    std::int32_t level;   // Values::currentLevel
    std::int32_t course;  // the course raced, Levels/L<course>
    std::int32_t loop;    // level_loop: the pass through the courses, counted from 1
};

void PrintTo(const CourseCase& c, std::ostream* os) {
    *os << c.name;
}

// For the shipped 30 courses, of which L0 to L8 are the tutorial courses: once every course was played,
// 21 courses cycle, and the counter keeps its place in that shorter list.
const CourseCase kCases[] = {
    {"FirstLevel", 0, 0, 1},
    {"LastTutorialCourse", 8, 8, 1},
    {"FirstCourseAfterTheTutorials", 9, 9, 1},
    {"LastCourse", 29, 29, 1},
    {"FirstLevelPastEveryCourse", 30, 18, 2},
    {"EndOfTheFirstCycle", 41, 29, 2},
    {"CycleStartsOverWithoutTutorials", 42, 9, 3},
    {"InsideTheThirdCycle", 50, 17, 3},
    {"FourthCycle", 63, 9, 4},
};

class LoadedCourseEventsTest : public MoneyTest::MonetizationFixture,
                               public ::testing::WithParamInterface<CourseCase> {
protected:
    LoadedCourseEventsTest() {
        GenoSprint::ConnectMonetization();
        GenoSprint::ConnectRace();
    }

    void BuildGameScene(std::int32_t level) {
        Values::currentLevel = level;
        engine.BeginBuild();
        GenoSprint::BuildRaceObjects({}, {});
        GenoSprint::AddAnalytics();
        engine.EndBuild();
        host.RunFrames(1);
    }

    static std::int32_t Int(const ParameterMap& map, const char* key) {
        const auto* value = map.Find(key);
        return value ? std::get<std::int32_t>(*value) : -1;
    }
};

TEST_P(LoadedCourseEventsTest, LevelStartAndFinishNameTheCourseRaced) {
    const CourseCase& c = GetParam();
    ASSERT_EQ(GenoSprint::CountShippedLevels(), 30) << "the table is written for the shipped courses";
    BuildGameScene(c.level);
    ASSERT_TRUE(LevelManager::scr && LevelManager::scr->obj) << "no course was raced";
    EXPECT_EQ(LevelManager::scr->obj->file, "Levels/L" + std::to_string(c.course) + ".json");

    SA::Hooks::levelStart();
    SA::Hooks::levelEnd(true);
    ASSERT_EQ(SocialEvents().size(), 2u);
    for (const engine::AnalyticsEvent& event : sdk.social.events()) {
        EXPECT_EQ(Int(event.parameters, "level_number"), c.level + 1) << event.name;
        EXPECT_EQ(Int(event.parameters, "level_name"), c.course) << event.name;
        EXPECT_EQ(Int(event.parameters, "level_loop"), c.loop) << event.name;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedCourses, LoadedCourseEventsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CourseCase>& p) { return p.param.name; });

}  // namespace
