// The scene fade: fade in at start, fade out on request, completion actions, and its hold on the gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boot/LoadScript.h"
#include "platform/core/Log.h"
#include "tests/core/session/SessionTestSupport.h"

using namespace StandardAssets;

namespace {

class FadeTest : public SessionTest::SessionFixture {};

TEST_F(FadeTest, FadesInFromOpaqueInAboutAQuarterSecondOfRealTimeHoldingTheGate) {
    // Scaled time stands still from here on, so the fade can only finish if it runs on unscaled
    // time.
    engine::Time::SetTimeScale(0.0f);
    Fade& fade = MakeFade();
    EXPECT_EQ(Fade::scr, &fade);
    EXPECT_EQ(fade.alpha, 1.0f);
    EXPECT_EQ(LoadScript::maxOperation, 1);
    EXPECT_EQ(fade.image->color, engine::Color(0, 0, 0, 1));
    // At the scene fade speed of 3.75 per second a full fade takes 1 / 3.75, about 0.267 seconds.
    // The checks at 0.25 and 0.30 seconds lie on either side of that.
    host.RunSeconds(0.25f);
    EXPECT_TRUE(fade.animate);
    EXPECT_GT(fade.alpha, 0.0f);
    host.RunSeconds(0.05f);
    EXPECT_FALSE(fade.animate);
    EXPECT_EQ(fade.image->color.a, 0.0f);
    EXPECT_FALSE(fade.image->raycastTarget);
    EXPECT_EQ(LoadScript::maxOperation, 0);
}

TEST_F(FadeTest, AtOpaqueTheActionsRunOnceInOrderAndTheImageCatchesTapsAgain) {
    Fade& fade = MakeFade();
    // The fade-in has to finish first, so that its hold is gone and the gate reads exactly 1 after
    // StartFade.
    RunUntilFadeRests();
    std::vector<std::string> ran;
    fade.completionEvent.Add([&] { ran.push_back("first"); });
    fade.completionEvent.Add([&] { ran.push_back("second"); });
    fade.StartFade(false);
    EXPECT_EQ(LoadScript::maxOperation, 1);
    RunUntilFadeRests();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(fade.completionEvent.empty());
    EXPECT_TRUE(fade.image->raycastTarget);
    EXPECT_EQ(fade.image->color, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(LoadScript::maxOperation, 0);
    // A few more frames at rest show that the finished fade does not run its actions again.
    host.RunFrames(5);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(FadeTest, FadingOutWhileFadingInJumpsToTransparentFirst) {
    Fade& fade = MakeFade();
    host.RunSeconds(0.1f);
    // After 0.1 seconds about 0.625 is left, so the jump to 0 below is clearly visible.
    ASSERT_GT(fade.alpha, 0.5f);
    fade.StartFade(false);
    EXPECT_EQ(fade.alpha, 0.0f);
    EXPECT_EQ(fade.image->color.a, 0.0f);
    host.RunFrames(1);
    EXPECT_GT(fade.alpha, 0.0f);
    EXPECT_LT(fade.alpha, 0.1f);
}

TEST_F(FadeTest, ADestroyedFadeLowersTheGateAndIsNoLongerTheSceneFade) {
    Fade& fade = MakeFade();
    RunUntilFadeRests();
    engine::GameObject::Destroy(fade.gameObject());
    host.RunFrames(1);
    EXPECT_EQ(LoadScript::maxOperation, -1)
        << "a finished fade destroyed lowers once more; the gate stays open";
    EXPECT_EQ(Fade::scr, nullptr);
}

TEST_F(FadeTest, TheMostRecentlyEnabledFadeIsTheSceneFade) {
    Fade& first = MakeFade();
    Fade& second = MakeFade();
    EXPECT_EQ(Fade::scr, &second);
    // Switching the older fade off and on again hands it the role, so enabling decides and not the
    // order of creation.
    first.gameObject().SetActive(false);
    first.gameObject().SetActive(true);
    EXPECT_EQ(Fade::scr, &first);
}

TEST_F(FadeTest, WithoutASceneFadeTheReloadStillHappens) {
    int ran = 0;
    engine::LogCapture log;
    SA::LoadScene(-1, [&] { ++ran; });
    // Checked without running a frame: with no fade to wait for, the action runs inside the call.
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains("SA: no scene fade"));
}

}  // namespace
