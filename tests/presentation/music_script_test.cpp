// The scene's music follows the game: the lab's loop before the start, the zone's loop in the race, held
// while the game is paused (key f sets the time scale to 0) or a full-screen ad covers it, muted while the
// player has sound switched off.
#include <gtest/gtest.h>

#include "core/SA.h"
#include "core/Values.h"
#include "platform/audio/AudioOut.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Song.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/Sdk.h"
#include "presentation/MusicScript.h"
#include "presentation/SoundManager.h"

namespace GenoSprint {
namespace {

class MusicScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Audio::recorder().Clear();
        engine::GameObject::Create("Music").AddComponent<MusicScript>();
        sdks_.ads.settings().fillDelaySeconds = 0.0;
    }
    void TearDown() override {
        StandardAssets::Values::soundOn = true;
        StandardAssets::Values::currentLevel = 0;
        StandardAssets::SA::Hide::isGame = false;
        engine::Time::SetTimeScale(1.0f);
    }
    static const engine::RecordingAudioOut& Out() { return engine::Audio::recorder(); }

    engine::Engine engine_;
    engine::HeadlessSdks sdks_{engine_};
    engine::HeadlessHost host_{engine_};
};

TEST_F(MusicScriptTest, TheLabLoopThenTheZonesLoopInTheRace) {
    struct Case {
        int level;
        bool race;
        MusicTrack track;
    };
    const Case cases[] = {{0, false, MusicTrack::Lab},     {25, false, MusicTrack::Lab},
                          {0, true, MusicTrack::Meadow},   {9, true, MusicTrack::Meadow},
                          {10, true, MusicTrack::Desert},  {27, true, MusicTrack::Snow},
                          {35, true, MusicTrack::Volcano}, {40, true, MusicTrack::Meadow}};
    for (const Case& c : cases) {
        StandardAssets::Values::currentLevel = c.level;
        StandardAssets::SA::Hide::isGame = c.race;
        host_.RunFrames(1);
        ASSERT_NE(Out().music(), nullptr);
        EXPECT_EQ(Out().music()->name, ToString(c.track))
            << "level " << c.level << (c.race ? " race" : " lab");
    }
}

TEST_F(MusicScriptTest, PausedOrBehindAnAdTheMusicHoldsAndTheSoundOptionMutesAll) {
    host_.RunFrames(1);
    EXPECT_FALSE(Out().musicPaused());
    EXPECT_FALSE(Out().muted());

    engine::Time::SetTimeScale(0.0f);
    host_.RunFrames(1);
    EXPECT_TRUE(Out().musicPaused()) << "paused game";
    engine::Time::SetTimeScale(1.0f);
    host_.RunFrames(1);
    EXPECT_FALSE(Out().musicPaused());

    sdks_.ads.LoadInterstitial("unit");
    host_.RunFrames(2);
    ASSERT_TRUE(sdks_.ads.IsInterstitialReady("unit"));
    sdks_.ads.ShowInterstitial("unit", "test");
    host_.RunFrames(1);
    ASSERT_NE(sdks_.ads.showingAd(), nullptr);
    EXPECT_TRUE(Out().musicPaused()) << "behind an ad";

    StandardAssets::Values::soundOn = false;
    host_.RunFrames(1);
    EXPECT_TRUE(Out().muted());
}

// The toggle's own sound, played in the frame the player switches sound back on, is heard: the output
// learns of the switch before the sound reaches it.
TEST(SoundSwitchedBackOn, TheToggleThatSwitchesItOnIsHeard) {
    engine::Engine engine;
    engine::HeadlessHost host(engine);
    engine::Mixer mixer(8000);
    engine::Audio::SetOut(&mixer);
    StandardAssets::Values::soundOn = false;
    AddSoundManager();
    host.RunSeconds(0.2f);
    EXPECT_TRUE(mixer.muted());
    StandardAssets::Values::soundOn = true;
    SoundManager::PlaySound(SoundManager::SoundType::ToggleOn, 0.6f, 1.0f, 0.0f);
    EXPECT_EQ(mixer.tally().CountOf("ToggleOn"), 1u);
    engine::Audio::SetOut(nullptr);
}

}  // namespace
}  // namespace GenoSprint
