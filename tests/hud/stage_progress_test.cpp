// The stage progress row: points created per stage from the version's template, popping in one after
// another, switched on in order, and shaped by the stage point design.
#include <string>
#include <vector>

#include "core/SA.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Graphic.h"
#include "tests/hud/HudTestSupport.h"
#include "uikit/Animations.h"

namespace HudTest {
namespace {

using StandardAssets::Config;
using StandardAssets::ConfigOverride;
using StandardAssets::SA;
using StandardAssets::StagePointScript;
using StandardAssets::StageScript;

// Each point as a letter: '-' not shown yet, 'o' shown and off, 'X' shown and on.
std::string States(const StageScript& row) {
    // One letter per point in stage order, so a single string comparison checks the whole row. 'X'
    // needs the on plate active and the off plate inactive; a point showing both plates reads 'o'
    // and so fails a test expecting it on.
    std::string states;
    for (const auto& ref : row.stagePointScripts) {
        const StagePointScript* point = ref.get();
        if (point == nullptr || !point->gameObject().activeSelf())
            states += '-';
        else
            states += point->stageON->activeSelf() && !point->stageOFF->activeSelf() ? 'X' : 'o';
    }
    return states;
}

// Counts the groups the popup animation currently holds, which can be fewer than the points in the
// row.
std::size_t PopupGroups(const StageScript& row) {
    return row.gameObject().GetComponent<StandardAssets::AnimationPopupList>()->parentList.childList.size();
}

class StageRow : public HudFixture {
protected:
    // Builds the HUD and returns the row through its static pointer. No frame runs here, so a test
    // sees the row as the build left it.
    StageScript& Row() {
        BuildHud();
        EXPECT_NE(StageScript::scr, nullptr) << "the row registers itself";
        return *StageScript::scr;
    }
};

TEST_F(StageRow, InitializeCreatesHiddenPointsThatPopInOneAfterAnother) {
    StageScript& row = Row();
    SA::Stages(3);
    // Read before any frame has run, so the points exist but none has popped in yet.
    EXPECT_EQ(States(row), "---");
    EXPECT_EQ(row.currentStage, 0);
    EXPECT_EQ(row.parent->childCount(), 3);

    // Holds the first frame in which each point was seen, with -1 for not yet. The strict
    // comparisons at the end also fail when two points appear in the same frame.
    std::vector<int> shownAt(3, -1);
    for (int frame = 0; frame < 60; ++frame) {
        host.RunFrames(1);
        const std::string states = States(row);
        for (std::size_t i = 0; i < 3; ++i)
            if (shownAt[i] < 0 && states[i] != '-') shownAt[i] = frame;
    }
    EXPECT_EQ(States(row), "ooo");
    EXPECT_LT(shownAt[0], shownAt[1]) << "one point per interval, in order";
    EXPECT_LT(shownAt[1], shownAt[2]);
}

TEST_F(StageRow, ThreeStagesSwitchOnInOrderAndAFourthOnlyWarns) {
    StageScript& row = Row();
    SA::Stages(3);
    // Half a second lets all three points pop in; before that they would read '-' whatever their
    // plates show.
    host.RunSeconds(0.5f);
    const std::vector<std::string> expected{"Xoo", "XXo", "XXX"};
    for (const std::string& states : expected) {
        SA::ActivateNextStage();
        EXPECT_EQ(States(row), states);
    }
    engine::LogCapture log;
    // The count must stay at 3 as well as the states, because currentStage is also the index of
    // the next point to switch on.
    SA::ActivateNextStage();
    EXPECT_EQ(States(row), "XXX");
    EXPECT_EQ(row.currentStage, 3);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "Nächste Stage aktivieren nicht möglich ");
}

// Goes from 3 points with one on to 5 points: the new ones are appended hidden, giving "Xoo--",
// and currentStage stays 1, so the next activation lights the second point and not the first
// again.
TEST_F(StageRow, ASecondInitializeAddsPointsAndKeepsTheCountOfThoseOn) {
    StageScript& row = Row();
    SA::Stages(3);
    host.RunSeconds(0.5f);
    SA::ActivateNextStage();
    SA::Stages(2);
    EXPECT_EQ(row.stagePointScripts.size(), 5u);
    EXPECT_EQ(row.parent->childCount(), 5);
    // The popup list starts over with each call of Stages, so it holds the 2 new points and not
    // all 5.
    EXPECT_EQ(PopupGroups(row), 2u) << "the popup list knows only the last two groups";
    EXPECT_EQ(row.currentStage, 1);
    EXPECT_EQ(States(row), "Xoo--");
    host.RunSeconds(0.5f);
    EXPECT_EQ(States(row), "Xoooo");
    SA::ActivateNextStage();
    EXPECT_EQ(States(row), "XXooo");
}

// With no points the first activation is already one too many and warns, just as the fourth does
// in a row of three.
TEST_F(StageRow, NoStagesCreateNoPointAndRestartTheListEmpty) {
    StageScript& row = Row();
    SA::Stages(0);
    EXPECT_TRUE(row.stagePointScripts.empty());
    EXPECT_EQ(PopupGroups(row), 0u);
    engine::LogCapture log;
    SA::ActivateNextStage();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(StageRow, PointsStandSideBySideAboutTheRowsMiddle) {
    StageScript& row = Row();
    SA::Stages(3);
    std::vector<float> xs;
    // The order of the children is the order of the stages, so xs can be checked from left to
    // right. Three points stand at -1, 0 and 1 times the spacing.
    for (engine::Transform* copy : row.parent->children())
        xs.push_back(engine::RectTransform::Of(copy->gameObject()).anchoredPosition().x);
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_FLOAT_EQ(xs[0], -row.pointSpacing);
    EXPECT_FLOAT_EQ(xs[1], 0.0f);
    EXPECT_FLOAT_EQ(xs[2], row.pointSpacing);
}

// Pairs a version with the row's member that holds its template, so the test can compare objects
// and not just their looks.
struct VersionCase {
    StandardAssets::Version version;
    engine::Ref<engine::GameObject> StageScript::*templateOf;
};

TEST_F(StageRow, TheTemplateFollowsTheDesignVersion) {
    // The value 7 is no named version and falls back to stagePointB, the same template as Amur.
    const VersionCase cases[] = {{StandardAssets::Version::Amur, &StageScript::stagePointB},
                                 {StandardAssets::Version::Koala, &StageScript::stagePointK},
                                 {StandardAssets::Version::Viper, &StageScript::stagePointV},
                                 {StandardAssets::Version::Cat, &StageScript::stagePointL},
                                 {static_cast<StandardAssets::Version>(7), &StageScript::stagePointB}};
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.version));
        Reset();
        // Must come before Row(), because the template is already chosen when the build ends; the
        // check below runs no frame.
        ConfigOverride version(Config::DesignSettings.version, c.version);
        StageScript& row = Row();
        ASSERT_TRUE(row.stagePoint);
        EXPECT_EQ(row.stagePoint.get(), (row.*c.templateOf).get());
    }
}

// The corner radius expected on every image of a point, and the Euler angles expected for the
// point itself.
struct DesignCase {
    StandardAssets::StagePointDesign design;
    float radius;
    engine::Vector3 rotation;
};

TEST_F(StageRow, ThePointDesignRoundsOrTiltsEveryPoint) {
    const DesignCase cases[] = {{StandardAssets::StagePointDesign::round, 1000.0f, {0.0f, 0.0f, 0.0f}},
                                {StandardAssets::StagePointDesign::diagonal, 0.0f, {33.75f, 11.25f, 0.0f}}};
    for (const DesignCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.design));
        Reset();
        ConfigOverride design(Config::DesignSettings.stagePointDesign, c.design);
        StageScript& row = Row();
        SA::Stages(2);
        for (const auto& ref : row.stagePointScripts) {
            engine::GameObject& point = ref->gameObject();
            // Takes the point's own image and one from each child, 1 + 2 = 3. A child without such
            // an image adds a null pointer, which the check in the loop reports.
            std::vector<engine::RoundedImage*> images{point.GetComponent<engine::RoundedImage>()};
            for (engine::Transform* child : point.transform().children())
                images.push_back(child->gameObject().GetComponent<engine::RoundedImage>());
            ASSERT_EQ(images.size(), 3u) << "the rim and the on and off plates";
            for (const engine::RoundedImage* image : images) {
                ASSERT_NE(image, nullptr);
                EXPECT_FLOAT_EQ(image->radius(), c.radius);
            }
            // Only the point is turned; its rotation is compared with one built from the same
            // angles, so no angles need to be read back from a quaternion.
            EXPECT_TRUE(point.transform().localRotation() == engine::Quaternion::Euler(c.rotation));
        }
    }
}

TEST_F(StageRow, ARowWithoutItsTemplateWarnsAndShowsNothing) {
    StageScript& row = Row();
    // Cleared after the build has chosen it, so Stages(3) meets a row without a template. One
    // warning is expected for the call, not one per stage.
    row.stagePoint = nullptr;
    engine::LogCapture log;
    SA::Stages(3);
    EXPECT_TRUE(row.stagePointScripts.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace HudTest
