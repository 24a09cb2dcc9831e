// The race countdown: "3", "2", "1" for 0.8 s each in game time, then "GO!", its actions, and its fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screens/CountdownScript.h"
#include "platform/animation/Animator.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/ui/Text.h"

using namespace StandardAssets;
using engine::GameObject;

namespace {

class CountdownTest : public ::testing::Test {
protected:
    // Builds the countdown object with a hidden text child and an animator, then runs one frame,
    // so each test starts from a scene that has already been updated once.
    CountdownTest() {
        engine.BeginBuild();
        GameObject& go = GameObject::Create("Countdown");
        text = &GameObject::Create("Text", &go.transform()).AddComponent<engine::Text>();
        text->color = engine::Color(1, 0.5f, 0, 1);
        text->gameObject().SetActive(false);
        animator = &go.AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        const int layer = controller->AddLayer("Base");
        controller->AddState(layer, "idle", nullptr);
        auto clip = std::make_shared<engine::AnimationClip>();
        // The clip is shorter than the 0.8 s step, so a bounce that was not restarted would be
        // past its end when the next number appears.
        clip->length = 0.3f;
        controller->AddState(layer, "bounce", clip);
        animator->SetController(controller);
        countdown = &go.AddComponent<CountdownScript>();
        engine.EndBuild();
        host.RunFrames(1);
    }
    // The static pointer would outlive the component it points to. The destructor body runs before
    // the engine member is destroyed, so the next test cannot meet a stale pointer.
    ~CountdownTest() override { CountdownScript::scr = nullptr; }

    // The texts shown, each with the game time it appeared at, until `seconds` of game time have passed.
    std::vector<std::pair<std::string, float>> Watch(float seconds) {
        std::vector<std::pair<std::string, float>> shown;
        const float start = engine::Time::time();
        // The text is sampled before each frame, so the first entry has time 0 and a change is
        // noted right after the frame that made it. Game time must be running: at time scale 0 the
        // loop would not end.
        while (engine::Time::time() - start < seconds) {
            if (shown.empty() || shown.back().first != text->text())
                shown.emplace_back(text->text(), engine::Time::time() - start);
            host.RunFrames(1);
        }
        return shown;
    }

    // The host refers to the engine, so the engine is declared first and destroyed last.
    engine::Engine engine;
    engine::HeadlessHost host{engine};
    engine::Text* text = nullptr;
    engine::Animator* animator = nullptr;
    CountdownScript* countdown = nullptr;
};

TEST_F(CountdownTest, ShowsThreeTwoOneAndGoAtStepsOfEightTenthsOfASecond) {
    EXPECT_EQ(CountdownScript::scr, countdown);
    int goes = 0;
    countdown->completionEvent.Add([&] {
        ++goes;
        // Checked inside the handler, which requires the text to change before the event fires.
        EXPECT_EQ(text->text(), "GO!");
    });
    countdown->StartCountdown();
    EXPECT_TRUE(text->gameObject().activeSelf());
    // "GO!" is due after 3 * 0.8 = 2.4 s. The remaining 0.2 s absorbs the frame by which each of
    // the three steps may run over.
    const auto shown = Watch(2.6f);
    ASSERT_EQ(shown.size(), 4u);
    const char* expected[] = {"3", "2", "1", "GO!"};
    const float frame = host.step();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i].first, expected[i]);
        // The first text has no predecessor to measure a step from.
        if (i == 0) continue;
        // A step ends on the first frame at which 0.8 s have passed.
        const float step = shown[i].second - shown[i - 1].second;
        EXPECT_GE(step, 0.8f - 1e-4f) << expected[i];
        EXPECT_LE(step, 0.8f + frame + 1e-4f) << expected[i];
    }
    EXPECT_EQ(goes, 1);
    EXPECT_FALSE(countdown->isCountdown);
    // The handlers are dropped once they have run, so a later countdown needs its handler added
    // again.
    EXPECT_TRUE(countdown->completionEvent.empty());
}

TEST_F(CountdownTest, EveryNumberRestartsTheBounceFromItsBeginning) {
    countdown->StartCountdown();
    host.RunFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("bounce"));
    host.RunUntil([&] { return text->text() == "2"; }, 120);
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("bounce"));
    // 0.1 of the 0.3 s clip is 0.03 s, so the bounce must have restarted just before this check.
    EXPECT_LT(state.normalizedTime, 0.1f) << "played again from the start, not left where the last one ended";
}

TEST_F(CountdownTest, GoFadesOutFromThreeQuartersOfASecondLater) {
    countdown->StartCountdown();
    host.RunUntil([&] { return text->text() == "GO!"; }, 600);
    // The checks fall at 0.7 s, 0.8 s and 1.0 s after "GO!": still opaque, partly faded, fully
    // gone. The fade thus has at most about 0.25 s from its start at 0.75 s.
    host.RunSeconds(0.7f);
    EXPECT_EQ(text->color.a, 1.0f);
    host.RunSeconds(0.1f);
    EXPECT_LT(text->color.a, 1.0f);
    host.RunSeconds(0.2f);
    EXPECT_EQ(text->color.a, 0.0f);
    EXPECT_FALSE(countdown->fade);
    EXPECT_EQ(text->color.r, 1.0f) << "only the alpha fades";
}

TEST_F(CountdownTest, APausedGamePausesTheCountdown) {
    countdown->StartCountdown();
    engine::Time::SetTimeScale(0.0f);
    // At normal speed 2.0 s would cover two steps and show "1", so "3" proves that the countdown
    // ignores the host's running time.
    host.RunSeconds(2.0f);
    EXPECT_EQ(text->text(), "3");
    engine::Time::SetTimeScale(1.0f);
    // Just over one 0.8 s step; the extra 0.05 s leaves room for frame rounding.
    host.RunSeconds(0.85f);
    EXPECT_EQ(text->text(), "2");
}

TEST_F(CountdownTest, ARestartBeginsAtThreeInFullColourAndALateFadeRequestIsIgnored) {
    countdown->StartCountdown();
    host.RunUntil([&] { return text->text() == "GO!"; }, 600);
    // The restart comes before the fade request that is due 0.75 s after "GO!", so that request
    // falls 0.25 s into the new run. The checks below come at 0.4 s, after it, and the last one at
    // 0.4 + 0.45 = 0.85 s, just past the first step.
    host.RunSeconds(0.5f);
    countdown->StartCountdown();
    EXPECT_EQ(text->text(), "3");
    EXPECT_EQ(text->color, engine::Color(1, 0.5f, 0, 1));
    host.RunSeconds(0.4f);  // the first countdown's fade request falls due while the new one runs
    EXPECT_FALSE(countdown->fade);
    EXPECT_EQ(text->color.a, 1.0f);
    EXPECT_EQ(text->text(), "3");
    host.RunSeconds(0.45f);
    EXPECT_EQ(text->text(), "2");
}

}  // namespace
