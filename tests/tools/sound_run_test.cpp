// Levels played by the headless player with the game's mixer listening, the mix written to a WAV file frame
// by frame as the desktop's --audio-out does: music from the lab to the podium without a silent second at
// the music bus's loudness, every cue of the game heard in a course that has them all, and nothing at all
// once the settings' sound toggle is off.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "core/SA.h"
#include "core/screens/SettingsScript.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavWriter.h"
#include "platform/content/Resources.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Scene.h"
#include "presentation/SoundManager.h"
#include "race/PlayerScript.h"
#include "tests/core/save/SaveTestSupport.h"
#include "tests/support/Loudness.h"
#include "tools/autopilot/Autopilot.h"

namespace {

namespace fs = std::filesystem;
using GenoSprint::SoundManager;

constexpr int kRate = 48000;

// One play heard: the mix (interleaved stereo) and where in it the lab, the race and the finish began.
struct Heard {
    Autopilot::PlayResult result;
    std::vector<float> mix;
    engine::PlayTally tally;
    std::size_t labFrom = 0, raceFrom = 0, finishAt = 0, muteAt = 0;  // in frames of the mix
};

std::size_t Frames(const Heard& h) {
    return h.mix.size() / 2;
}

// Plays `request` with a mixer listening; `during` runs after every frame with the mix's frame count so far.
Heard Listen(Autopilot::PlayRequest request, const std::string& folder, const std::string& wavPath,
             const std::function<void(Heard&)>& during = {}) {
    Heard heard;
    engine::Mixer mixer(kRate);
    engine::WavWriter wav;
    EXPECT_TRUE(wav.Open(wavPath, kRate));
    std::vector<float> chunk;
    double owed = 0.0;
    request.audio = &mixer;
    request.afterFrame = [&](float seconds, std::int64_t) {
        owed += static_cast<double>(seconds) * kRate;
        const int n = static_cast<int>(owed);
        owed -= n;
        chunk.assign(2 * static_cast<std::size_t>(n), 0.0f);
        mixer.Render(chunk.data(), n);
        wav.Write(chunk.data(), n);
        heard.mix.insert(heard.mix.end(), chunk.begin(), chunk.end());
        const bool inGame = engine::SceneManager::activeSceneIndex() == GenoSprint::kGameScene;
        if (inGame && heard.labFrom == 0) heard.labFrom = Frames(heard);
        if (StandardAssets::SA::Hide::isGame && heard.raceFrom == 0) heard.raceFrom = Frames(heard);
        const GenoSprint::PlayerScript* player = GenoSprint::PlayerScript::scr;
        if (player && player->ranking.end && heard.finishAt == 0) heard.finishAt = Frames(heard);
        if (during) during(heard);
    };
    heard.result = Autopilot::Play(request, folder);
    EXPECT_TRUE(wav.Close());
    heard.tally = mixer.tally();
    return heard;
}

double RmsDb(const std::vector<float>& mix, std::size_t fromFrame, std::size_t frames) {
    double sum = 0.0;
    for (std::size_t i = 2 * fromFrame; i < 2 * (fromFrame + frames); ++i) sum += double(mix[i]) * mix[i];
    return 10.0 * std::log10(std::max(sum / (2.0 * static_cast<double>(frames)), 1e-20));
}

class SoundRun : public ::testing::Test {
protected:
    void TearDown() override { engine::Resources::SetRoot(GS_SOURCE_DIR "/resources"); }
    std::string Wav(const std::string& name) const { return folder_ / (name + ".wav"); }

    SaveTest::TempFolder folder_;
};

TEST_F(SoundRun, LevelOneHasMusicFromTheLabToThePodiumAtTheBusLoudness) {
    Autopilot::PlayRequest request;
    request.level = 1;
    const std::string path = Wav("level1");
    const Heard heard = Listen(request, folder_ / "data", path);
    ASSERT_TRUE(heard.result.finished) << heard.result.stuck;
    ASSERT_GT(heard.raceFrom, heard.labFrom);
    ASSERT_GT(heard.finishAt, heard.raceFrom);
    // The music fades in over the game scene's first moments; from then on every second sounds.
    for (std::size_t at = heard.labFrom + kRate / 2; at + kRate <= heard.finishAt; at += kRate)
        EXPECT_GT(RmsDb(heard.mix, at, kRate), -40.0)
            << "silent in the second from " << static_cast<double>(at) / kRate << " s ("
            << (at < heard.raceFrom ? "lab" : "race") << ")";
    std::string log;
    const auto reading = LoudnessTest::Measure(path, &log);
    ASSERT_TRUE(reading) << "ffmpeg could not measure (scripts/deps.sh test installs it):\n" << log;
    std::printf("level 1 run: %.1f LUFS integrated, true peak %.1f dBFS, %llu sounds of %d cues\n",
                reading->integratedLufs, reading->truePeakDb,
                static_cast<unsigned long long>(heard.tally.plays()), heard.tally.distinct());
    EXPECT_NEAR(reading->integratedLufs, -16.0, 1.5);
    EXPECT_LE(reading->truePeakDb, -1.0);
}

TEST_F(SoundRun, TheSoundToggleSilencesEverything) {
    Autopilot::PlayRequest request;
    request.level = 1;
    // Two seconds into the lab the player switches sound off on the settings screen.
    const Heard heard = Listen(request, folder_ / "data", Wav("muted"), [](Heard& h) {
        if (h.muteAt != 0 || h.labFrom == 0 || Frames(h) < h.labFrom + 2 * std::size_t{kRate}) return;
        engine::GameObject* canvas = engine::GameObject::Find("SettingsCanvas");
        auto* settings = canvas ? canvas->GetComponent<StandardAssets::SettingsScript>() : nullptr;
        ASSERT_NE(settings, nullptr);
        settings->ChangeOption(static_cast<int>(StandardAssets::SettingsScript::Option::Sound));
        h.muteAt = Frames(h);
    });
    ASSERT_TRUE(heard.result.finished) << heard.result.stuck;
    ASSERT_GT(heard.muteAt, 0u);
    EXPECT_GT(RmsDb(heard.mix, heard.muteAt - kRate, kRate), -40.0) << "no music before the toggle";
    const std::size_t ramp = kRate / 20;
    float loudest = 0.0f;
    for (std::size_t i = 2 * (heard.muteAt + ramp); i < heard.mix.size(); ++i)
        loudest = std::max(loudest, std::fabs(heard.mix[i]));
    EXPECT_EQ(loudest, 0.0f) << "something sounds with sound switched off";
}

// Every kind of road, a wall, mines across the whole track, and the reward offer taken at the win panel.
constexpr const char* kEverySoundCourse = R"({
  "name": "Every Sound",
  "sections": [
    {"kind": "run", "length": 30},
    {"kind": "run", "length": 30, "walls": [{"at": 15}]},
    {"kind": "swim", "length": 20},
    {"kind": "run", "length": 30, "mines": [{"at": 12, "x": -2}, {"at": 12, "x": -1}, {"at": 12, "x": 0},
                                            {"at": 12, "x": 1}, {"at": 12, "x": 2}]},
    {"kind": "climb", "length": 10, "height": 3},
    {"kind": "run", "length": 20},
    {"kind": "balance", "length": 24},
    {"kind": "run", "length": 20},
    {"kind": "finish", "length": 15}
  ]
})";

// The shipped resources with every level replaced by `course`.
std::string ResourcesWithCourse(const std::string& folder, const std::string& course) {
    const fs::path shipped = GS_SOURCE_DIR "/resources";
    const fs::path root = fs::path(folder) / "resources";
    fs::create_directories(root / "Levels");
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "Levels")
            fs::create_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "Levels"))
        std::ofstream(root / "Levels" / entry.path().filename()) << course;
    return root.string();
}

TEST_F(SoundRun, ACourseWithEverythingPlaysEveryCue) {
    engine::Resources::SetRoot(ResourcesWithCourse(folder_.path(), kEverySoundCourse));
    Autopilot::PlayRequest request;
    request.level = 0;          // the first level: the runner build gets clearly ahead and so takes the crown
    request.policy = "runner";  // no wings: it walks the beam instead of flying over it
    request.takeReward = true;
    // The haptic toggle, off and on again, in the lab.
    const Heard heard = Listen(request, folder_ / "data", Wav("every"), [](Heard& h) {
        if (h.labFrom == 0) return;
        const std::size_t at = Frames(h) - h.labFrom;
        const std::size_t frame = kRate / 60;
        if (at / frame != (3 * std::size_t{kRate}) / frame && at / frame != (4 * std::size_t{kRate}) / frame)
            return;
        if (engine::GameObject* canvas = engine::GameObject::Find("SettingsCanvas"))
            if (auto* settings = canvas->GetComponent<StandardAssets::SettingsScript>())
                settings->ChangeOption(static_cast<int>(StandardAssets::SettingsScript::Option::Haptic));
    });
    ASSERT_TRUE(heard.result.finished) << heard.result.stuck;
    using T = SoundManager::SoundType;
    std::vector<T> expected{T::BodyPart,   T::BreakWall, T::GetDNA,        T::HitWall,     T::ObstacleHit,
                            T::SetDNA,     T::Water,     T::UiPress,       T::UiRelease,   T::ToggleOn,
                            T::ToggleOff,  T::PanelPop,  T::CountdownBeep, T::CountdownGo, T::Stun,
                            T::CrownTaken, T::Climb,     T::BeamWobble,    T::Coin,        T::Unlock,
                            T::PodiumRise};
    expected.push_back(heard.result.place == 1 ? T::FinishFirst : T::FinishOther);
    std::string heardList;
    for (int i = 0; i < heard.tally.distinct(); ++i) heardList += " " + std::string(heard.tally.NameAt(i));
    for (T cue : expected)
        EXPECT_GT(heard.tally.CountOf(GenoSprint::ToString(cue)), 0u)
            << GenoSprint::ToString(cue) << " never played; heard:" << heardList;
}

}  // namespace
