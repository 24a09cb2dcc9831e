// The music loops and the shipped effect clips as a listener gets them: each loop at the music bus's
// loudness, never silent for a second, without a click where it comes round again; each clip peaking
// below -1 dBFS. Loudness is read by ffmpeg's EBU R128 meter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/Song.h"
#include "platform/audio/WavWriter.h"
#include "presentation/MusicTracks.h"
#include "tests/support/Loudness.h"

namespace GenoSprint {
namespace {

constexpr int kRate = 48000;
constexpr double kTargetLufs = -16.0;
constexpr double kLufsTolerance = 1.0;
constexpr double kPeakCeilingDb = -1.0;

std::string TempWav(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("genosprint-" + name + "-" + std::to_string(getpid()) + ".wav"))
        .string();
}

// The mixer's output of `seconds` of the track alone.
std::vector<float> RenderTrack(MusicTrack track, double seconds) {
    engine::Mixer mixer(kRate);
    mixer.PlayMusic(MusicSong(track));
    std::vector<float> out(2 * static_cast<std::size_t>(seconds * kRate));
    mixer.Render(out.data(), static_cast<int>(out.size() / 2));
    return out;
}

double RmsDb(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return 10.0 * std::log10(std::max(sum / static_cast<double>(to - from), 1e-20));
}

float LargestStep(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float largest = 0.0f;
    for (std::size_t i = std::max<std::size_t>(from, 2); i < to; ++i)
        largest = std::max(largest, std::fabs(s[i] - s[i - 2]));
    return largest;
}

class MusicLoop : public testing::TestWithParam<MusicTrack> {};

TEST_P(MusicLoop, HoldsTheBusLoudnessAndNeverFallsSilent) {
    const auto song = MusicSong(GetParam());
    ASSERT_NE(song, nullptr);
    const double loop = song->LoopSeconds();
    EXPECT_GT(loop, 60.0) << "a loop this short comes round too often";
    const std::vector<float> out = RenderTrack(GetParam(), loop);
    for (std::size_t second = 0; second + 1 <= static_cast<std::size_t>(loop); ++second)
        EXPECT_GT(RmsDb(out, second * 2 * kRate, (second + 1) * 2 * kRate), -45.0)
            << "silent at second " << second;

    const std::string path = TempWav(ToString(GetParam()));
    engine::WavWriter wav;
    ASSERT_TRUE(wav.Open(path, kRate));
    wav.Write(out.data(), static_cast<int>(out.size() / 2));
    ASSERT_TRUE(wav.Close());
    std::string log;
    const auto reading = LoudnessTest::Measure(path, &log);
    std::filesystem::remove(path);
    ASSERT_TRUE(reading) << "ffmpeg could not measure (scripts/deps.sh test installs it):\n" << log;
    RecordProperty("integrated_lufs", std::to_string(reading->integratedLufs));
    std::printf("%s: %.1f LUFS integrated, true peak %.1f dBFS\n", ToString(GetParam()),
                reading->integratedLufs, reading->truePeakDb);
    EXPECT_NEAR(reading->integratedLufs, kTargetLufs, kLufsTolerance);
    EXPECT_LE(reading->truePeakDb, kPeakCeilingDb);
}

TEST_P(MusicLoop, ComesRoundWithoutAClick) {
    const auto song = MusicSong(GetParam());
    const double loop = song->LoopSeconds();
    const std::vector<float> out = RenderTrack(GetParam(), loop + 1.0);
    const std::size_t seam = 2 * static_cast<std::size_t>(std::llround(loop * kRate));
    const std::size_t around = 2 * kRate / 100;  // 10 ms either side
    const float atSeam = LargestStep(out, seam - around, seam + around);
    const float inBody = LargestStep(out, 2 * kRate, seam - 2 * kRate);
    EXPECT_LE(atSeam, inBody) << "the loop point jumps further than anything inside the loop";
    EXPECT_GT(RmsDb(out, seam, seam + 2 * kRate / 2), -45.0) << "the loop starts over into silence";
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicLoop,
                         testing::Values(MusicTrack::Lab, MusicTrack::Meadow, MusicTrack::Desert,
                                         MusicTrack::Snow, MusicTrack::Volcano),
                         [](const testing::TestParamInfo<MusicTrack>& p) { return ToString(p.param); });

TEST(EffectClips, EveryShippedClipPeaksBelowTheCeiling) {
    const std::filesystem::path folder = std::filesystem::path(GS_SOURCE_DIR) / "resources" / "sounds";
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        ++clips;
        std::string log;
        const auto reading = LoudnessTest::Measure(entry.path().string(), &log);
        ASSERT_TRUE(reading) << entry.path() << ": ffmpeg could not measure:\n" << log;
        std::printf("%s: sample peak %.1f dBFS, true peak %.1f dBFS\n", entry.path().stem().c_str(),
                    reading->samplePeakDb, reading->truePeakDb);
        EXPECT_LE(reading->samplePeakDb, kPeakCeilingDb) << entry.path().filename();
    }
    EXPECT_GT(clips, 0);
}

}  // namespace
}  // namespace GenoSprint
