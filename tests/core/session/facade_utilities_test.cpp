// Camera size factor, colour helpers and the gated, throttled haptic pulse.
#include <gtest/gtest.h>

#include "core/boot/Initialize.h"
#include "core/config/ConfigOverride.h"
#include "core/session/CameraScale.h"
#include "platform/render/Camera.h"
#include "tests/core/session/SessionTestSupport.h"
#include "tests/support/CaseNames.h"

using namespace StandardAssets;

namespace {

// Checks the camera scale, the colour helpers and the haptic pulse. The camera tests go from a
// screen size through the main camera, or the screen itself when there is none, to a factor, while
// the rule test calls CameraScaleFor directly. The haptic tests call SA::PlayHaptic and read what
// the recording SDK noted. A played pulse clears Initialize::hapticReady; HapticTest loads a scene
// with an Initialize component, where running frames set it again, while HapticGateTest sets the
// flags by hand.
struct ScreenCase {
    int width;
    int height;
    float scale;
};

class CameraScaleTest : public SessionTest::SessionFixture,
                        public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraScaleTest, FollowsTheMainCameraAspectOfTheScreen) {
    const ScreenCase screen = GetParam();
    engine::Screen::SetSize(screen.width, screen.height);
    engine::GameObject& go = engine::GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    go.AddComponent<engine::Camera>();
    engine.EndBuild();
    // Without a main camera the scale falls back to the screen aspect and could give the same
    // numbers, so this assertion makes sure that the camera path is the one tested.
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(SA::CameraScale(), screen.scale) << screen.width << " x " << screen.height;
}

// The tall screens match height / width * 9 / 16: 2340 / 1080 gives 1.21875 and 1600 / 720 gives
// 1.25, the first exact in binary and the second too, so EXPECT_EQ can compare them. For 1200 x
// 1920 and 1536 x 2048 the same product would be 0.9 and 0.75, yet 1 is expected.
INSTANTIATE_TEST_SUITE_P(ListedScreens, CameraScaleTest,
                         ::testing::Values(ScreenCase{720, 1280, 1.0f}, ScreenCase{1080, 1920, 1.0f},
                                           ScreenCase{1080, 2340, 1.21875f}, ScreenCase{720, 1600, 1.25f},
                                           ScreenCase{1200, 1920, 1.0f}, ScreenCase{1536, 2048, 1.0f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) {
                             return CaseNames::Number(p.param.width) + "x" +
                                    CaseNames::Number(p.param.height);
                         });

TEST(CameraScaleRule, AspectsFromNineSixteenthsUpToSixTenthsTakeTheFormulaBelowOne) {
    // 0.59 rounds down to 0.5: the formula applies and gives slightly less than 1.
    const float scale = CameraScaleFor(590.0f / 1000.0f, 1180, 2000);
    // 2000 / 1180 * 9 / 16 is about 0.953, which lies between the two bounds.
    EXPECT_LT(scale, 1.0f);
    EXPECT_GT(scale, 0.9f);
    // At 0.6 the same product would be 0.9375, but the expected factor is exactly 1, so the result
    // jumps at this aspect.
    EXPECT_EQ(CameraScaleFor(0.6f, 1200, 2000), 1.0f);
}

TEST(CameraScaleRule, WithoutAMainCameraTheScreenAspectServes) {
    engine::Engine engine;
    engine::Screen::SetSize(1080, 2340);
    EXPECT_EQ(SA::CameraScale(), 1.21875f);
    // The screen size is static and this test has no fixture to restore it, so the size that
    // SessionFixture::Reset uses is put back by hand.
    engine::Screen::SetSize(720, 1280);
}

TEST(Colors, AlphaReplacementAndHsvInDegreesAndPercent) {
    const engine::Color half = SA::GetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f), 0.5f);
    EXPECT_EQ(half, engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(SA::GetColor(0.0f, 100.0f, 100.0f, 100.0f), engine::Color(1, 0, 0, 1));
    // Hue 120 is pure green, and the fourth argument is a percentage as well: 50 becomes an alpha
    // of 0.5.
    EXPECT_EQ(SA::GetColor(120.0f, 100.0f, 100.0f, 50.0f), engine::Color(0, 1, 0, 0.5f));
    const engine::Color sky = SA::GetColor(220.0f, 100.0f, 50.0f, 100.0f);
    EXPECT_EQ(sky, engine::Color::HSVToRGB(220.0f / 360.0f, 1.0f, 0.5f));
}

class HapticTest : public SessionTest::SessionFixture {
protected:
    HapticTest() {
        engine::SceneManager::Register(
            0, "Boot", [](engine::Scene&) { engine::GameObject::Create("Boot").AddComponent<Initialize>(); });
        // Loads the scene at once, so Initialize is in place before a test body asks for a pulse.
        engine.LoadSceneNow(0);
        // Set after the load, so that it has the last word over anything the boot scene writes at
        // its start.
        Values::hapticAvailable = true;
    }
    // Members are initialised before the constructor body runs, so the override already holds when
    // the body loads Initialize, although it is declared further down.
    ConfigOverride<bool> noDialog{Config::MarketingSettings.showPrivacyPolicy, false};
    std::size_t pulses() const { return sdk.haptics.pulses().size(); }
};

struct GateCase {
    bool available;
    bool on;
    bool ready;
    bool plays;
};

class HapticGateTest : public SessionTest::SessionFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(HapticGateTest, PlaysOnlyWhenAvailableSwitchedOnAndReady) {
    const GateCase gate = GetParam();
    Values::hapticAvailable = gate.available;
    Values::hapticOn = gate.on;
    Initialize::hapticReady = gate.ready;
    SA::PlayHaptic(HapticKind::MediumImpact);
    // An ASSERT, because the check below reads element 0 and must not run on an empty list.
    ASSERT_EQ(sdk.haptics.pulses().size(), gate.plays ? 1u : 0u);
    if (gate.plays) {
        EXPECT_EQ(sdk.haptics.pulses()[0].kind, engine::RecordingHaptics::Kind::Medium);
        EXPECT_FALSE(Initialize::hapticReady);
    }
}

// The first row has all three flags set and plays; each other row clears exactly one of them,
// which shows that each flag can block the pulse by itself.
INSTANTIATE_TEST_SUITE_P(
    Gates, HapticGateTest,
    ::testing::Values(GateCase{true, true, true, true}, GateCase{false, true, true, false},
                      GateCase{true, false, true, false}, GateCase{true, true, false, false}),
    [](const ::testing::TestParamInfo<GateCase>& p) {
        return CaseNames::Joined({CaseNames::YesNo(p.param.available, "available", "unavailable"),
                                  CaseNames::YesNo(p.param.on, "on", "off"),
                                  CaseNames::YesNo(p.param.ready, "ready", "throttled")});
    });

TEST_F(HapticTest, AtMostOnePulsePerThrottleIntervalAndRequestsBetweenAreDropped) {
    SA::PlayHaptic(HapticKind::LightImpact);
    // 0.03 s is shorter than the 0.05 s interval, so the next request is dropped. After another
    // 0.03 s the total is 0.06 s and the gate is open again. The count then reaches 2 and not 3,
    // so the dropped request was not kept for later.
    host.RunSeconds(0.03f);
    SA::PlayHaptic(HapticKind::MediumImpact);
    EXPECT_EQ(pulses(), 1u);
    host.RunSeconds(0.03f);
    SA::PlayHaptic(HapticKind::MediumImpact);
    EXPECT_EQ(pulses(), 2u) << "the throttle re-opens after 0.05 s of unscaled time";
    EXPECT_EQ(sdk.haptics.pulses()[0].kind, engine::RecordingHaptics::Kind::Light);
}

TEST_F(HapticTest, TheThrottleRunsInUnscaledTime) {
    // Scaled time stands still at scale 0, so the gate can open again within 0.1 s only if the
    // throttle counts unscaled time.
    engine::Time::SetTimeScale(0.0f);
    SA::PlayHaptic(HapticKind::LightImpact);
    host.RunSeconds(0.1f);
    EXPECT_TRUE(Initialize::hapticReady);
}

}  // namespace
