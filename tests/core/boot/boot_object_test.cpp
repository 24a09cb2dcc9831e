// The boot object: the once-only boot step, the consent dialog with its hold on the gate, the quality
// profile, light and quality settings, duplicates in later scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boot/Initialize.h"
#include "core/boot/LoadScript.h"
#include "core/boot/Settings.h"
#include "core/config/ConfigOverride.h"
#include "platform/render/Light.h"
#include "tests/core/session/SessionTestSupport.h"
#include "tests/support/CaseNames.h"

using namespace StandardAssets;
using engine::GameObject;

namespace {

// Both scenes build an object of the same name with the same component. That lets the tests load a
// second boot object after the first, or start in the scene where the boot object does not belong.
class BootObjectTest : public SessionTest::SessionFixture {
protected:
    BootObjectTest() {
        engine::SceneManager::Register(
            0, "Boot", [](engine::Scene&) { GameObject::Create("Boot").AddComponent<Initialize>(); });
        engine::SceneManager::Register(
            1, "Game", [](engine::Scene&) { GameObject::Create("Boot").AddComponent<Initialize>(); });
    }
    // Loads the scene at once, without running a frame. Tests that depend on later work, such as a
    // callback or the removal of an object, run frames themselves.
    void Boot() { engine.LoadSceneNow(0); }
    const engine::AlertDialog* dialog() const { return sdk.dialog.current(); }
};

TEST_F(BootObjectTest, AFirstLaunchShowsTheConsentDialogAndSavesTheDefaults) {
    Boot();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->title, "Important");
    EXPECT_EQ(dialog()->message, "By choosing OK, I agree with the Terms of Use.");
    EXPECT_EQ(dialog()->positiveButton, "OK");
    EXPECT_EQ(dialog()->neutralButton, "Terms of Use");
    EXPECT_EQ(LoadScript::maxOperation, 1) << "the boot step has let go, the open dialog holds";
    const Data saved = SavedData();
    // Compares the whole record, so the consent is covered as well: a dialog that is merely open
    // must not be saved as accepted.
    EXPECT_EQ(saved, Data{});
    EXPECT_TRUE(Initialize::scriptExists);
}

TEST_F(BootObjectTest, AcceptingLowersTheGateAndSavesTheConsent) {
    Boot();
    // Answering drives the dialog's callback directly. The consent is then looked for in memory
    // and in the file, since a value kept in memory alone would bring the dialog back at the next
    // launch.
    ASSERT_TRUE(sdk.dialog.Answer(engine::DialogAnswer::Positive));
    EXPECT_TRUE(Values::privacyPolicyAccepted);
    EXPECT_TRUE(SavedData().privacyPolicyAccepted);
    EXPECT_FALSE(sdk.dialog.isShowing());
    EXPECT_LE(LoadScript::maxOperation, 0);
    EXPECT_EQ(sdk.dialog.shown().size(), 1u);
}

TEST_F(BootObjectTest, TheTermsButtonOpensThePolicyAndTheDialogComesBackUntilAccepted) {
    Boot();
    ASSERT_TRUE(sdk.dialog.Answer(engine::DialogAnswer::Neutral));
    EXPECT_EQ(engine::Application::recordingBrowser().opened(),
              std::vector<std::string>{Config::MarketingSettings.privacyPolicyURL});
    EXPECT_TRUE(sdk.dialog.isShowing());
    // The hold is not stacked when the dialog is shown again. It stays at 1, so a single
    // acceptance is enough to release it however often the terms were opened.
    EXPECT_EQ(LoadScript::maxOperation, 1);
    ASSERT_TRUE(sdk.dialog.Answer(engine::DialogAnswer::Dismiss));
    EXPECT_TRUE(sdk.dialog.isShowing());
    EXPECT_EQ(LoadScript::maxOperation, 1);
    EXPECT_FALSE(Values::privacyPolicyAccepted);
    // Three showings: the one at launch, the one after the terms button and the one after the
    // dismissal.
    EXPECT_EQ(sdk.dialog.shown().size(), 3u);
}

TEST_F(BootObjectTest, NoDialogOnceAcceptedOrWhenSwitchedOff) {
    Values::privacyPolicyAccepted = true;
    SA::Hide::Save();
    // Wipes the consent from memory after it was written, so the true value expected below can
    // come from the save file alone. It also shows that the load comes before the decision about
    // the dialog.
    Values::ResetToDefaults();
    Boot();
    EXPECT_EQ(sdk.dialog.shown().size(), 0u);
    EXPECT_EQ(LoadScript::maxOperation, 0);
    EXPECT_TRUE(Values::privacyPolicyAccepted) << "the save was loaded first";

    ConfigOverride off(Config::MarketingSettings.showPrivacyPolicy, false);
    // Consent is cleared again so that the switch is the one reason left for not showing the
    // dialog. The count is still 0 because the boot above showed none either.
    Values::privacyPolicyAccepted = false;
    SA::Hide::ShowPrivacyPolicy();
    EXPECT_EQ(sdk.dialog.shown().size(), 0u);
}

TEST_F(BootObjectTest, TheSocialSdkIsStartedAndItsFailureOnlyLogged) {
    // Set before the boot, which is what starts the SDK. The frames run afterwards give the result
    // time to arrive before the log and the counters are read.
    sdk.social.SetInitSucceeds(false);
    engine::LogCapture log;
    Boot();
    host.RunFrames(5);
    EXPECT_EQ(sdk.social.initCalls(), 1);
    EXPECT_EQ(sdk.social.activations(), 0);
    EXPECT_TRUE(log.Contains("SA: Failed to initialize the social SDK"));
    EXPECT_EQ(sdk.gameAnalytics.initializeCalls(), 1);
    EXPECT_TRUE(SaveFileExists()) << "boot goes on";
}

TEST_F(BootObjectTest, AnInitialisedSocialSdkIsOnlyToldOfTheActivation) {
    sdk.social.Init([] {});
    host.RunFrames(5);
    ASSERT_TRUE(sdk.social.IsInitialized());
    Boot();
    // The one call counted is the test's own, made before the boot. A boot that initialised the
    // SDK again would make it 2.
    EXPECT_EQ(sdk.social.initCalls(), 1);
    EXPECT_EQ(sdk.social.activations(), 1);
}

TEST_F(BootObjectTest, OnAndroidTheHapticProbeVibratesOnceAndPlaysALightPulse) {
    // The platform has to be chosen before the boot, because the probe runs during it and its
    // outcome is kept in Values::hapticAvailable.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Boot();
    EXPECT_TRUE(Values::hapticAvailable);
    EXPECT_EQ(engine::Handheld::vibrations().size(), 1u);
    ASSERT_EQ(sdk.haptics.pulses().size(), 1u);
    EXPECT_EQ(sdk.haptics.pulses()[0].kind, engine::RecordingHaptics::Kind::Light);
}

TEST_F(BootObjectTest, ElsewhereHapticsStayUnavailable) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Boot();
    EXPECT_FALSE(Values::hapticAvailable);
    EXPECT_TRUE(engine::Handheld::vibrations().empty());
    // Asks for a pulse after the probe has said no, to show that the flag is respected by the
    // playing code and not just recorded.
    SA::PlayHaptic(HapticKind::MediumImpact);
    EXPECT_TRUE(sdk.haptics.pulses().empty());
}

TEST_F(BootObjectTest, ABootObjectOfALaterSceneRemovesItselfButAppliesTheSettings) {
    Values::privacyPolicyAccepted = true;
    Boot();
    // Remembered so that the end of the test can tell the first object from a duplicate; counting
    // one survivor would not show which of them stayed.
    GameObject* kept = GameObject::Find("Boot");
    engine.LoadSceneNow(1);
    // Both groups of settings are wiped between the two loads, so the values checked below must
    // have been written by the second duplicate and cannot be left over from the first boot.
    engine::QualitySettings::Reset();
    engine::RenderSettings::Reset();
    engine.LoadSceneNow(1);
    EXPECT_EQ(engine::QualitySettings::shadowDistance, 50.0f) << "the duplicate applied the quality settings";
    EXPECT_EQ(engine::RenderSettings::ambientMode, engine::AmbientMode::Flat);
    // The settings are checked before this frame and the removal after it, as a duplicate may
    // still be in the scene until the frame has run.
    host.RunFrames(1);
    std::vector<Initialize*> boots;
    // The persistent scene and the active one are both searched, since a surviving duplicate in
    // either would break the rule of a single boot object.
    for (GameObject* root : engine.persistentScene().GetRootGameObjects()) root->GetComponents(boots);
    for (GameObject* root : engine.activeScene().GetRootGameObjects()) root->GetComponents(boots);
    ASSERT_EQ(boots.size(), 1u);
    EXPECT_EQ(&boots[0]->gameObject(), kept);
    EXPECT_EQ(sdk.gameAnalytics.initializeCalls(), 1) << "the once-only step ran once";
}

TEST_F(BootObjectTest, StartedInTheGameSceneTheBootObjectSwitchesToTheBootScene) {
    engine.LoadSceneNow(1);
    // Loading the game scene directly does not run the once-only step. One frame later the boot
    // scene is active and its own object has taken the role.
    EXPECT_FALSE(Initialize::scriptExists);
    host.RunFrames(1);
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 0);
    EXPECT_TRUE(Initialize::scriptExists);
}

struct QualityCase {
    engine::RuntimePlatform platform;
    int memory;
    Initialize::Quality quality;
};

class QualityProfileTest : public SessionTest::SessionFixture,
                           public ::testing::WithParamInterface<QualityCase> {};

// The limit itself belongs to High: 4499 gives Low and 4500 gives High. The rows for other
// platforms have far less memory and still expect High, so memory counts on Android alone.
TEST_P(QualityProfileTest, AndroidBelow4500MegabytesGetsLow) {
    engine::Application::SetPlatform(GetParam().platform);
    engine::SystemInfo::SetSystemMemorySize(GetParam().memory);
    EXPECT_EQ(Initialize::GetQuality(), GetParam().quality);
}

std::string QualityProfileTestName(const ::testing::TestParamInfo<QualityCase>& p) {
    // Indexed by the numeric value of the platform, so the order must follow the enumerators of
    // RuntimePlatform. A platform beyond the fifth needs an entry here before it is used in a
    // case.
    constexpr const char* platforms[] = {"Android", "IPhonePlayer", "LinuxPlayer", "WindowsPlayer",
                                         "OSXPlayer"};
    return CaseNames::Joined(
        {platforms[static_cast<int>(p.param.platform)], CaseNames::Number(p.param.memory) + "MB"});
}

INSTANTIATE_TEST_SUITE_P(
    Devices, QualityProfileTest,
    ::testing::Values(QualityCase{engine::RuntimePlatform::Android, 4499, Initialize::Quality::Low},
                      QualityCase{engine::RuntimePlatform::Android, 4500, Initialize::Quality::High},
                      QualityCase{engine::RuntimePlatform::Android, 1024, Initialize::Quality::Low},
                      QualityCase{engine::RuntimePlatform::IPhonePlayer, 1024, Initialize::Quality::High},
                      QualityCase{engine::RuntimePlatform::LinuxPlayer, 512, Initialize::Quality::High}),
    QualityProfileTestName);

// Only the settings where the profile departs from the engine's defaults: they show the boot step wrote them.
TEST_F(BootObjectTest, BootReplacesTheEngineDefaultsWithTheHighProfile) {
    using engine::QualitySettings;
    Boot();
    EXPECT_EQ(QualitySettings::levelName, "High");
    EXPECT_EQ(QualitySettings::vSyncCount, 0);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(QualitySettings::antiAliasing, 2);
    EXPECT_EQ(QualitySettings::anisotropicFiltering, engine::AnisotropicFiltering::ForceEnable);
    EXPECT_EQ(QualitySettings::shadows, engine::ShadowQuality::HardOnly);
    EXPECT_EQ(QualitySettings::shadowProjection, engine::ShadowProjection::CloseFit);
    EXPECT_EQ(QualitySettings::shadowDistance, 50.0f);
    EXPECT_EQ(QualitySettings::shadowCascades, 0);
    EXPECT_EQ(QualitySettings::shadowResolution, engine::ShadowResolution::High);
    EXPECT_EQ(QualitySettings::particleRaycastBudget, 4096);
}

// The low profile draws the 3D view straight into the window: no multisampling, no edge-smoothing pass and
// the full resolution (a lower one would need a pass to filter it up).
TEST_F(BootObjectTest, TheLowProfileDrawsTheViewStraightAndLowersTheShadowMaps) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // 3000 is below the 4500 limit, and the platform is Android, so both conditions for the low
    // profile hold before the boot picks one.
    engine::SystemInfo::SetSystemMemorySize(3000);
    Boot();
    EXPECT_EQ(engine::QualitySettings::levelName, "Low");
    EXPECT_EQ(engine::QualitySettings::antiAliasing, 0);
    EXPECT_FALSE(engine::QualitySettings::edgeSmoothing);
    EXPECT_EQ(engine::QualitySettings::renderScale, 1.0f);
    EXPECT_EQ(engine::QualitySettings::shadowResolution, engine::ShadowResolution::Low);
}

TEST_F(BootObjectTest, LightsAreRewrittenOnlyWhenAskedTo) {
    Boot();
    EXPECT_EQ(engine::RenderSettings::ambientLight, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(engine::RenderSettings::ambientMode, engine::AmbientMode::Flat);
    // Created after the boot, so what happens to it comes from the direct calls below. The first
    // call leaves its strength at 1, and the second, with the search switched on, brings it to
    // 0.75.
    auto& light = GameObject::Create("Sun").AddComponent<engine::Light>();
    auto& boot = *GameObject::Find("Boot")->GetComponent<Initialize>();
    boot.SetLightSettings();
    EXPECT_EQ(light.shadowStrength, 1.0f);

    // Stays in force until the end of the test, so the second call sees the changed setting.
    ConfigOverride all(Config::LightSettings.searchAllLightsInScene, true);
    boot.SetLightSettings();
    EXPECT_EQ(light.shadowStrength, 0.75f);
    EXPECT_EQ(light.shadowNormalBias, 0.0f);
    EXPECT_EQ(light.shadowBias, 0.0f);
    EXPECT_EQ(light.shadowNearPlane, 0.1f);
    EXPECT_EQ(light.color, engine::Color(1, 1, 1, 1));
}

TEST_F(BootObjectTest, TouchMultipliersComeFromTheFirstScreenOnly) {
    engine::Screen::SetSize(1080, 1920);
    GameObject::Create("A").AddComponent<::Settings>();
    // At this size the multipliers would come out as 1, so a second object that recomputed them
    // would be noticed. The first screen gives 720 / 1080 and 1280 / 1920, both about 0.667.
    engine::Screen::SetSize(720, 1280);
    GameObject::Create("B").AddComponent<::Settings>();
    EXPECT_FLOAT_EQ(::Settings::mulX, 720.0f / 1080.0f);
    EXPECT_FLOAT_EQ(::Settings::mulY, 1280.0f / 1920.0f);
    EXPECT_EQ(::Settings::sens, 0.01f);
}

}  // namespace
