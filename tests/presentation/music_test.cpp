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

// Both the renders and the WAV files use this rate, and the sample arithmetic below counts on two
// interleaved channels: one second is 48000 frames or 96000 floats.
constexpr int kRate = 48000;
constexpr double kTargetLufs = -16.0;
// A loop passes anywhere from -17 to -15 LUFS.
constexpr double kLufsTolerance = 1.0;
constexpr double kPeakCeilingDb = -1.0;

// The process id keeps the files of test processes running side by side apart. Only the name is
// made here; the caller writes the file and removes it.
std::string TempWav(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("genosprint-" + name + "-" + std::to_string(getpid()) + ".wav"))
        .string();
}

// The mixer's output of `seconds` of the track alone.
std::vector<float> RenderTrack(MusicTrack track, double seconds) {
    engine::Mixer mixer(kRate);
    mixer.PlayMusic(MusicSong(track));
    // The cast cuts the length to whole frames before it is doubled, so the buffer always holds
    // complete left and right pairs: 1.00001 s gives 48000 frames and 96000 floats.
    std::vector<float> out(2 * static_cast<std::size_t>(seconds * kRate));
    mixer.Render(out.data(), static_cast<int>(out.size() / 2));
    return out;
}

// Mean level of s[from, to) in dB, both channels taken together. The bounds count floats, not
// frames, and `to` must lie above `from`, or the division has no samples to share. The floor of
// 1e-20 turns pure silence into -200 dB instead of minus infinity.
double RmsDb(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return 10.0 * std::log10(std::max(sum / static_cast<double>(to - from), 1e-20));
}

class MusicLoop : public testing::TestWithParam<MusicTrack> {};

TEST_P(MusicLoop, HoldsTheBusLoudnessAndNeverFallsSilent) {
    const auto song = MusicSong(GetParam());
    ASSERT_NE(song, nullptr);
    const double loop = song->LoopSeconds();
    EXPECT_GT(loop, 60.0) << "a loop this short comes round too often";
    const std::vector<float> out = RenderTrack(GetParam(), loop);
    // Only whole seconds are measured, since a shorter last window would reach past the end of the
    // buffer: a loop of 61.5 s is checked from second 0 to second 60.
    for (std::size_t second = 0; second + 1 <= static_cast<std::size_t>(loop); ++second)
        EXPECT_GT(RmsDb(out, second * 2 * kRate, (second + 1) * 2 * kRate), -45.0)
            << "silent at second " << second;

    const std::string path = TempWav(ToString(GetParam()));
    engine::WavWriter wav;
    ASSERT_TRUE(wav.Open(path, kRate));
    wav.Write(out.data(), static_cast<int>(out.size() / 2));
    // The file must be closed before the measurement, because ffmpeg reads it back from the disk.
    ASSERT_TRUE(wav.Close());
    std::string log;
    const auto reading = LoudnessTest::Measure(path, &log);
    // Removed before the assertion below, which leaves the test at once when there is no reading.
    std::filesystem::remove(path);
    ASSERT_TRUE(reading) << "ffmpeg could not measure (scripts/deps.sh test installs it):\n" << log;
    RecordProperty("integrated_lufs", std::to_string(reading->integratedLufs));
    std::printf("%s: %.1f LUFS integrated, true peak %.1f dBFS\n", ToString(GetParam()),
                reading->integratedLufs, reading->truePeakDb);
    EXPECT_NEAR(reading->integratedLufs, kTargetLufs, kLufsTolerance);
    EXPECT_LE(reading->truePeakDb, kPeakCeilingDb);
}

// Played round, the loop sounds exactly as the same notes written out twice in a row would: its end rings on
// into its start, nothing is cut or restarted at the loop point.
TEST_P(MusicLoop, ComesRoundWithoutASeam) {
    const auto song = MusicSong(GetParam());
    // A copy of the song, so the doubling leaves the one MusicSong handed out as it was.
    auto twice = std::make_shared<engine::Song>(*song);
    twice->steps = 2 * song->steps;
    // Each note is taken by value and shifted one loop later: in a song of 64 steps, a note at
    // step 3 is added again at step 67. The walk goes over the original's notes, so pushing into
    // the copy cannot upset it.
    for (engine::SongNote n : song->notes) {
        n.step += song->steps;
        twice->notes.push_back(n);
    }
    twice->SortNotes();
    // The first frame of the second round. The render runs one second past it, far enough to hear
    // the old notes ring into the new start.
    const std::size_t seam = static_cast<std::size_t>(std::llround(song->LoopSeconds() * kRate));
    const std::size_t frames = seam + kRate;
    auto render = [frames](std::shared_ptr<const engine::Song> s) {
        // Every call makes a fresh player, so the second render takes over no ringing voices or
        // position from the first.
        engine::MusicPlayer player;
        player.SetSong(std::move(s), kRate);
        std::vector<float> out(2 * frames, 0.0f);
        player.Render(out.data(), static_cast<int>(frames));
        return out;
    };
    const std::vector<float> round = render(song);
    const std::vector<float> written = render(twice);
    float largest = 0.0f;
    // Compares the last second before the seam and the first one after it, in both channels. The
    // unsigned subtraction needs a loop of at least one second.
    for (std::size_t i = 2 * (seam - kRate); i < 2 * frames; ++i)
        largest = std::max(largest, std::fabs(round[i] - written[i]));
    EXPECT_LT(largest, 1e-6f) << "the loop point differs from the same music written out";
    // Two equally silent renders would pass the comparison above, so the half second after the
    // seam must also carry sound.
    EXPECT_GT(RmsDb(round, 2 * seam, 2 * (seam + kRate / 2)), -45.0) << "the loop starts over into silence";
}

// The track's name becomes the end of the test's name, so each ToString result must be unique and
// made of letters, digits and underscores, as gtest demands.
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
        // An unreadable clip ends the whole test here, while a clip that is too loud is only
        // recorded below and the remaining clips are still measured.
        ASSERT_TRUE(reading) << entry.path() << ": ffmpeg could not measure:\n" << log;
        std::printf("%s: sample peak %.1f dBFS, true peak %.1f dBFS\n", entry.path().stem().c_str(),
                    reading->samplePeakDb, reading->truePeakDb);
        // The limit applies to the sample peak; the true peak is only printed.
        EXPECT_LE(reading->samplePeakDb, kPeakCeilingDb) << entry.path().filename();
    }
    // With no WAV in the folder the loop would check nothing and pass, so at least one clip must
    // have been found.
    EXPECT_GT(clips, 0);
}

}  // namespace
}  // namespace GenoSprint
