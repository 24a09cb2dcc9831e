// Appearance animations: the popup curve on real time, the popup list's groups at its interval, the fade-in.
#include "uikit/Animations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "tests/uikit/UikitTestSupport.h"

using namespace StandardAssets;

namespace {

// Drives the appearance animations through single steps or a headless host and checks the scale,
// visibility and alpha they leave behind. Each animated object is built inactive and filled in
// before it is activated, because activation starts the animation. Most popup tests call Step with
// a chosen frame time and watch startAnimation and animationUp, while the list tests enable the
// holder and note when each group becomes visible. Tests that change the time scale or the log
// sink put them back themselves.
class PopupTest : public UikitTest::KitFixture {
protected:
    AnimationPopup& Make(float restingScale = 1.0f) {
        engine::GameObject& go = engine::GameObject::Create("Popup");
        go.SetActive(false);
        // The scale goes in while the object is inactive, so the popup takes it as its resting
        // scale; once activated, the live scale is already zero.
        go.transform().SetLocalScale({restingScale, restingScale, restingScale});
        auto& popup = go.AddComponent<AnimationPopup>();
        go.SetActive(true);
        return popup;
    }
};

TEST_F(PopupTest, GrowsPastItsScaleAndSettlesBackExactlyThenStops) {
    AnimationPopup& popup = Make();
    EXPECT_EQ(popup.transform().localScale(), engine::Vector3::zero());
    float largest = 0.0f;
    int frames = 0;
    // The cap of 600 frames, ten seconds at this step, ends the loop even if startAnimation is
    // never cleared.
    for (; popup.startAnimation && frames < 600; ++frames) {
        popup.Step(1.0f / 60.0f);
        largest = std::max(largest, popup.transform().localScale().x);
    }
    EXPECT_FALSE(popup.startAnimation);
    EXPECT_TRUE(popup.animationUp);
    EXPECT_NEAR(largest, 1.1f, 1e-5f);
    EXPECT_NEAR(popup.transform().localScale().x, 1.0f, 1e-5f);
    EXPECT_LT(frames, 60) << "a popup settles within a second";
}

TEST_F(PopupTest, ALongFrameReachesTheCurrentTargetAtOnce) {
    AnimationPopup& popup = Make(2.0f);
    // The first step lands on the overshoot target, 2.0 x 1.1 = 2.2, and turns animationUp off;
    // the second returns to 2.0 and ends the run.
    popup.Step(0.1334f);  // dt x speed >= 1
    EXPECT_NEAR(popup.transform().localScale().x, 2.2f, 1e-5f);
    EXPECT_FALSE(popup.animationUp);
    popup.Step(0.2f);
    EXPECT_NEAR(popup.transform().localScale().x, 2.0f, 1e-5f);
    EXPECT_FALSE(popup.startAnimation);
}

TEST_F(PopupTest, UpOnlyNeverExceedsTheRestingScale) {
    ConfigOverride style(Config::AnimationSettings.animationStyle, AnimationStyle::PopupUpOnly);
    AnimationPopup& popup = Make();
    float largest = 0.0f;
    for (int i = 0; i < 120 && popup.startAnimation; ++i) {
        popup.Step(1.0f / 60.0f);
        largest = std::max(largest, popup.transform().localScale().x);
    }
    EXPECT_FALSE(popup.startAnimation);
    EXPECT_LE(largest, 1.0f);
    EXPECT_NEAR(popup.transform().localScale().x, 1.0f, 1e-5f);
}

TEST_F(PopupTest, UnderTheFadeStyleTheElementShowsAtItsOwnSize) {
    // The style must be set before Make, since Make activates the popup and its size is checked
    // with no step in between.
    ConfigOverride style(Config::AnimationSettings.animationStyle, AnimationStyle::Fade);
    AnimationPopup& popup = Make(1.5f);
    EXPECT_EQ(popup.transform().localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
}

TEST_F(PopupTest, RunsOnRealTimeWhileTheGameIsPaused) {
    AnimationPopup& popup = Make();
    // At scale zero game time stands still, so only an animation fed with real time can finish
    // within this second.
    engine::Time::SetTimeScale(0.0f);
    host.RunSeconds(1.0f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(popup.startAnimation);
    EXPECT_NEAR(popup.transform().localScale().x, 1.0f, 1e-5f);
}

class PopupListTest : public UikitTest::KitFixture {
protected:
    AnimationPopupList& Make(int groups) {
        holder = &engine::GameObject::Create("List");
        holder->SetActive(false);
        auto& list = holder->AddComponent<AnimationPopupList>();
        for (int g = 0; g < groups; ++g) {
            AnimationPopupList::Child group;
            for (int k = 0; k < 2; ++k)
                group.childElement.emplace_back(&engine::GameObject::Create("Element" + std::to_string(g)));
            list.parentList.childList.push_back(group);
        }
        return list;
    }
    // The game time at which each group turned visible.
    // Frames of 25 ms, so the interval falls on frame boundaries.
    std::vector<float> Reveal(AnimationPopupList& list, float seconds) {
        // -1 marks a group not seen yet, so only its first sighting is stored and a group that
        // never shows keeps -1.
        std::vector<float> shown(list.parentList.childList.size(), -1.0f);
        const float start = engine::Time::time();
        holder->SetActive(true);
        // The loop is bounded by game time, so the time scale must be above zero here or it would
        // not end.
        while (engine::Time::time() - start < seconds) {
            fine.RunFrames(1);
            for (std::size_t g = 0; g < shown.size(); ++g)
                if (shown[g] < 0.0f && list.parentList.childList[g].childElement.back()->activeSelf())
                    shown[g] = engine::Time::time() - start;
        }
        return shown;
    }
    engine::GameObject* holder = nullptr;
    // The bare name engine is the inherited fixture object, while engine:: still finds the
    // namespace, because lookup before :: ignores variables.
    engine::HeadlessHost fine{engine, 0.025f};
};

TEST_F(PopupListTest, GroupsShowOneIntervalApart) {
    AnimationPopupList& list = Make(3);
    const std::vector<float> shown = Reveal(list, 0.5f);
    // With 25 ms frames the groups appear after 3, 6 and 9 frames: 0.075, 0.15 and 0.225 s.
    for (int g = 0; g < 3; ++g)
        EXPECT_NEAR(shown[static_cast<std::size_t>(g)], 0.075f * static_cast<float>(g + 1), 1e-4f);
}

TEST_F(PopupListTest, TheIntervalIsGameTime) {
    AnimationPopupList& list = Make(1);
    engine::Time::SetTimeScale(0.5f);
    holder->SetActive(true);
    host.RunSeconds(0.12f);
    EXPECT_FALSE(list.parentList.childList[0].childElement[0]->activeSelf()) << "0.06 s of game time passed";
    // At half speed the total is now 0.18 s x 0.5 = 0.09 s of game time, past the 0.075 s
    // interval.
    host.RunSeconds(0.06f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(list.parentList.childList[0].childElement[0]->activeSelf());
}

TEST_F(PopupListTest, WithoutTheListSwitchEverythingShowsAtOnce) {
    ConfigOverride active(Config::AnimationSettings.animationPopupListActive, false);
    AnimationPopupList& list = Make(3);
    holder->SetActive(true);
    for (auto& group : list.parentList.childList)
        for (auto& element : group.childElement) EXPECT_TRUE(element->activeSelf());
}

TEST_F(PopupListTest, AMissingObjectIsWarnedAboutAndTheRestOfItsGroupShows) {
    AnimationPopupList& list = Make(1);
    engine::GameObject::Destroy(*list.parentList.childList[0].childElement[0]);
    // One frame lets the destruction take effect, so the list meets a dead reference in its first
    // slot.
    host.RunFrames(1);
    std::vector<std::string> warnings;
    // The sink captures a local vector by reference, so it is removed before the ASSERT below,
    // which could leave the test early.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view message, std::string_view) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    });
    Reveal(list, 0.2f);
    engine::Log::SetSink(nullptr);
    EXPECT_TRUE(list.parentList.childList[0].childElement[1]->activeSelf());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("SA: AnimationPopupList - Null", 0), 0u);
}

TEST_F(PopupListTest, DisablingHidesAllAndEnablingStartsFromTheFirstGroup) {
    AnimationPopupList& list = Make(2);
    Reveal(list, 0.3f);
    holder->SetActive(false);
    for (auto& group : list.parentList.childList) EXPECT_FALSE(group.childElement[0]->activeSelf());
    // Had the groups stayed visible, Reveal would have seen the first one after one frame, at
    // 0.025 s instead of 0.075 s.
    const std::vector<float> again = Reveal(list, 0.3f);
    EXPECT_NEAR(again[0], 0.075f, 1e-4f);
}

TEST_F(PopupListTest, FadeInGainsFivePerSecondOfRealTimeAndCanBeSwitchedOff) {
    engine::GameObject& go = engine::GameObject::Create("Cover");
    go.SetActive(false);
    auto& group = go.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.7f);
    go.AddComponent<ImageFadeIn>();
    {
        ConfigOverride off(Config::AnimationSettings.animationFadeInOn, false);
        go.SetActive(true);
        host.RunFrames(3);
        EXPECT_FLOAT_EQ(group.alpha(), 0.7f);
        // Switching the object off makes the next SetActive a new activation, which starts the
        // fade at alpha zero.
        go.SetActive(false);
    }
    go.SetActive(true);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    engine::Time::SetTimeScale(0.0f);
    host.RunSeconds(0.1f);
    // 0.1 s x 5 = 0.5; the tolerance leaves room for one frame more or less, which at 1/60 s is
    // worth 0.083.
    EXPECT_NEAR(group.alpha(), 0.5f, 0.09f);
    host.RunSeconds(0.2f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
}

}  // namespace
