// The mixer: effects over a music loop, ducking, song changes without a jump, pause, mute, suspension,
// repeatable output, the bounded tally of what played; and the WAV file it is written to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Song.h"
#include "platform/audio/WavWriter.h"

using namespace engine;

namespace {

// The clips and the mixers share this rate, so a second is 8000 frames everywhere and a clip at
// pitch 1 needs no rate conversion.
constexpr int kRate = 8000;

// A held chord of sines, 4 s a loop.
std::shared_ptr<const Song> Chord(const char* name, int root) {
    // At 60 beats a minute and one step per beat, the four steps last 4 s, and each note is held
    // for all of them.
    auto song = std::make_shared<Song>();
    song->name = name;
    song->bpm = 60.0f;
    song->stepsPerBeat = 1;
    song->steps = 4;
    Instrument pad;
    pad.attack = 0.05f;
    pad.sustain = 1.0f;
    pad.gain = 0.2f;
    song->instruments.push_back(pad);
    // A major chord: a root of 60 gives the notes 60, 64 and 67.
    for (int k : {0, 4, 7}) song->notes.push_back({0, 4, 0, static_cast<std::uint8_t>(root + k), 1.0f});
    return song;
}

// A mono 600 Hz sine that starts at zero and peaks at the given level.
std::shared_ptr<const AudioClip> Tone(const char* name, float seconds, float level) {
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = level * std::sin(2.0f * std::numbers::pi_v<float> * 600.0f * static_cast<float>(i) / kRate);
    return std::make_shared<AudioClip>(name, std::move(s), 1, kRate);
}

// The caller picks the voice number, so plays meant to be separate need different ones.
AudioPlay PlayOf(std::shared_ptr<const AudioClip> clip, std::uint32_t voice, float volume = 1.0f) {
    AudioPlay p;
    p.voice = voice;
    p.clip = std::move(clip);
    p.volume = volume;
    return p;
}

// The output is interleaved stereo, two floats a frame: 0.5 s gives 8000 floats and asks the mixer
// for 4000 frames. Calls that ignore the result are there to move the mixer's time forward.
std::vector<float> Render(Mixer& m, double seconds) {
    std::vector<float> out(2 * static_cast<std::size_t>(seconds * kRate));
    m.Render(out.data(), static_cast<int>(out.size() / 2));
    return out;
}

// The bounds count floats, not frames, and an empty range gives 0.
float Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0.0f;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

float LargestStep(const std::vector<float>& s) {
    float largest = 0.0f;
    // Compares with the value two places back because that is the previous sample of the same
    // channel; the direct neighbour belongs to the other one. A click in the sound shows up as one
    // large step.
    for (std::size_t i = 2; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 2]));
    return largest;
}

TEST(Mixer, TheMusicDucksUnderAnEffectAndComesBack) {
    Mixer m(kRate);
    m.PlayMusic(Chord("pad", 60));
    Render(m, 0.5);
    EXPECT_GT(m.musicGain(), 0.99f);
    m.Play(PlayOf(Tone("bang", 0.3f, 0.6f), 1));
    Render(m, 0.1);
    // 0.1 s into the 0.3 s effect the gain must be within 0.05 of its full drop.
    EXPECT_LT(m.musicGain(), 1.0f - Mixer::kDuckDepth + 0.05f);
    // The effect ends 0.2 s into this stretch, which leaves 1.3 s for the music to recover.
    Render(m, 1.5);
    EXPECT_GT(m.musicGain(), 0.95f) << "the music stays ducked after the effect has ended";
}

TEST(Mixer, AChangeOfSongFadesWithoutAJump) {
    Mixer m(kRate);
    m.PlayMusic(Chord("first", 60));
    const std::vector<float> steady = Render(m, 1.0);
    m.PlayMusic(Chord("second", 60));
    const std::vector<float> change = Render(m, 1.0);
    EXPECT_STREQ(m.music()->name.c_str(), "second");
    // The steady song sets the measure: crossing to the other one may not make a jump more than 5
    // % larger than the wave's own steepest step.
    EXPECT_LE(LargestStep(change), LargestStep(steady) * 1.05f);
    // The last 1600 floats are the final 0.1 s, when the new song has to be audible.
    EXPECT_GT(Peak(change, change.size() - kRate / 5), 0.05f) << "the new song does not sound";
}

TEST(Mixer, PausedMusicHoldsItsPlaceAndGoesOnFromThere) {
    Mixer m(kRate);
    m.PlayMusic(Chord("pad", 60));
    Render(m, 1.0);
    // The first argument mutes, the second pauses the music.
    m.SetBusState(false, true);
    Render(m, 0.05);  // the ramp down
    const std::int64_t heldAt = m.musicPosition();
    // The position counts frames: 1.05 s have been rendered, so it can be at most about 8400,
    // below the limit of 8800.
    EXPECT_LT(heldAt, 1.1 * kRate);
    const std::vector<float> paused = Render(m, 1.0);
    EXPECT_EQ(Peak(paused), 0.0f);
    EXPECT_EQ(m.musicPosition(), heldAt);
    m.SetBusState(false, false);
    const std::vector<float> resumed = Render(m, 0.5);
    EXPECT_GT(Peak(resumed, resumed.size() / 2), 0.05f);
    EXPECT_GT(m.musicGain(), 0.99f);
}

TEST(Mixer, MutedOrSuspendedNothingSoundsAndMutedPlaysAreNotCounted) {
    for (bool suspend : {false, true}) {
        Mixer m(kRate);
        m.PlayMusic(Chord("pad", 60));
        m.Play(PlayOf(Tone("ding", 2.0f, 0.5f), 1));
        Render(m, 0.3);
        if (suspend)
            m.SetSuspended(true);
        else
            m.SetBusState(true, false);
        // Lets the change to silence finish first, since the check below demands exact zeros.
        Render(m, 0.1);
        m.Play(PlayOf(Tone("dong", 1.0f, 0.5f), 2));
        EXPECT_EQ(Peak(Render(m, 0.5)), 0.0f) << (suspend ? "suspended" : "muted");
        // Only "ding", played while sound was on, is counted; "dong" must not appear in the tally.
        EXPECT_EQ(m.tally().plays(), 1u);
        EXPECT_EQ(m.tally().CountOf("dong"), 0u);
    }
}

TEST(Mixer, TheSameRequestsMixTheSameSamples) {
    // Builds the mixer, song and clip afresh on each call, so the two runs share no state and must
    // agree to the last bit.
    auto run = [] {
        Mixer m(kRate);
        m.PlayMusic(Chord("pad", 62));
        std::vector<float> all = Render(m, 0.7);
        AudioPlay p = PlayOf(Tone("hit", 0.4f, 0.4f), 1);
        p.pitch = 1.3f;
        m.Play(p);
        const std::vector<float> more = Render(m, 0.9);
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    EXPECT_TRUE(run() == run());
}

TEST(Mixer, TheTallyOfPlaysStaysBounded) {
    Mixer m(kRate);
    auto clip = Tone("same", 0.01f, 0.1f);
    // Nothing is rendered in this test: plays are tallied when they are requested.
    for (int i = 0; i < 5000; ++i) m.Play(PlayOf(clip, static_cast<std::uint32_t>(i + 1)));
    for (int i = 0; i < PlayTally::kNames + 40; ++i)
        m.Play(PlayOf(Tone(("clip" + std::to_string(i)).c_str(), 0.01f, 0.1f),
                      9000u + static_cast<std::uint32_t>(i)));
    // The total also includes plays whose names found no room, while the number of distinct names
    // stops at kNames. The name "same" came first and keeps its own count.
    EXPECT_EQ(m.tally().plays(), 5000u + PlayTally::kNames + 40u);
    EXPECT_EQ(m.tally().CountOf("same"), 5000u);
    EXPECT_EQ(m.tally().distinct(), PlayTally::kNames);
}

TEST(WavWriter, WritesWhatTheGameReadsBack) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("genosprint-wav-" + std::to_string(getpid()) + ".wav"))
            .string();
    {
        WavWriter w;
        ASSERT_TRUE(w.Open(path, 22050));
        const std::vector<float> first{0.5f, -0.5f, 1.5f, -2.0f};  // the last two are clamped
        // The count is in frames: four floats are two stereo frames. With the 1000 below that
        // makes the 1002 expected after loading.
        w.Write(first.data(), 2);
        const std::vector<float> more(std::size_t{2} * 1000, 0.25f);
        w.Write(more.data(), 1000);
        ASSERT_TRUE(w.Close());
    }
    auto clip = AudioClip::LoadWav(path);
    std::filesystem::remove(path);
    ASSERT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    ASSERT_EQ(clip->samplesPerChannel(), 1002);
    EXPECT_NEAR(clip->samples()[0], 0.5f, 1e-4f);
    EXPECT_NEAR(clip->samples()[1], -0.5f, 1e-4f);
    EXPECT_NEAR(clip->samples()[2], 1.0f, 1e-4f);
    EXPECT_NEAR(clip->samples()[3], -1.0f, 1e-4f);
    EXPECT_NEAR(clip->samples().back(), 0.25f, 1e-4f);
}

TEST(WavWriter, AFolderThatIsNotThereIsReported) {
    WavWriter w;
    std::string error;
    EXPECT_FALSE(w.Open("/nonexistent-folder/out.wav", 48000, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
