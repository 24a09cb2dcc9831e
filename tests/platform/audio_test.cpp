/*
 * Tests loading WAV files and the bookkeeping of plays when there is no sound device. The loader
 * tests build files byte by byte: a WavFixture describes the header, Wav turns it into bytes, and
 * WriteTemp puts them on disk for AudioClip::LoadWav. The playback tests run an AudioSource in a
 * HeadlessHost with 0.1 s frames and read back what reached Audio::recorder(). That recorder is
 * shared by the whole process, so each of these tests clears it before its first play.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioOut.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/runtime/HeadlessHost.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// WAV numbers are little-endian, so the low byte goes first: 0x1234 becomes 34 12.
void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half first gives the same order for four bytes: 0x11223344 becomes 44 33 22 11.
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, static_cast<std::uint16_t>(v));
    Put16(b, static_cast<std::uint16_t>(v >> 16));
}
// Always takes four characters. For "abc" the fourth is the string's closing zero, which Wav uses
// as the pad byte.
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The defaults describe a valid mono file of 16-bit PCM, so a test changes just the fields it is
// about. Format 1 is PCM and 3 is float.
struct WavFixture {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    Bytes data;
    bool withData = true;
    std::uint32_t dataSizeExtra = 0;  // claims more data than there is
};

Bytes Wav(const WavFixture& s) {
    Bytes b;
    PutTag(b, "RIFF");
    // The overall size is left at 0, so loading these files also shows that the reader does not
    // depend on it.
    Put32(b, 0);
    PutTag(b, "WAVE");
    PutTag(b, "LIST");  // an unrelated chunk of odd size, padded, before the format
    // The stated size leaves out the pad byte, so a reader must skip four bytes here; skipping
    // three would make it miss the "fmt " tag.
    Put32(b, 3);
    PutTag(b, "abc");  // three bytes and the pad byte
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, s.format);
    Put16(b, s.channels);
    Put32(b, s.rate);
    Put32(b, s.rate * s.channels * s.bits / 8);
    // Bytes in one frame across all channels: stereo at 16 bits gives 4. With no channels it
    // becomes 0, the "block 0" in the expected error.
    Put16(b, static_cast<std::uint16_t>(s.channels * s.bits / 8));
    Put16(b, s.bits);
    if (s.withData) {
        PutTag(b, "data");
        Put32(b, static_cast<std::uint32_t>(s.data.size()) + s.dataSizeExtra);
        for (std::uint8_t x : s.data) b.push_back(x);
    }
    return b;
}

Bytes Pcm16(std::initializer_list<std::int16_t> values) {
    Bytes b;
    // The cast keeps the bit pattern of negative values: -32768 becomes 0x8000 and is stored as 00
    // 80.
    for (std::int16_t v : values) Put16(b, static_cast<std::uint16_t>(v));
    return b;
}

Bytes Float32(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        std::uint32_t raw;
        // Copies the float's bits unchanged; a plain conversion would turn 0.5 into the integer 0.
        std::memcpy(&raw, &v, 4);
        Put32(b, raw);
    }
    return b;
}

std::string WriteTemp(const std::string& name, const Bytes& bytes) {
    const auto path =
        std::filesystem::temp_directory_path() / ("gs_audio_" + std::to_string(::getpid()) + "_" + name);
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

}  // namespace

TEST(AudioClip, LoadsPcm16AndFloatWav) {
    WavFixture pcm;
    pcm.channels = 2;
    // At 4 frames a second, the three stereo frames last 0.75 s.
    pcm.rate = 4;
    // Samples are divided by 32768, so 16384 reads as 0.5 and -32768 as exactly -1, while 32767
    // stays just short of 1.
    pcm.data = Pcm16({0, 16384, -32768, 32767, 8192, -8192});
    // Starts with some text to prove that a successful load clears it.
    std::string error = "unset";
    auto clip = AudioClip::LoadWav(WriteTemp("hit.wav", Wav(pcm)), &error);
    EXPECT_EQ(error, "");
    // The clip takes its name from the file name without folder and extension.
    EXPECT_EQ(clip->name(), "gs_audio_" + std::to_string(::getpid()) + "_hit");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 4);
    EXPECT_EQ(clip->samplesPerChannel(), 3);
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);
    EXPECT_EQ(clip->samples(), (std::vector<float>{0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f, 0.25f, -0.25f}));

    WavFixture flt;
    flt.format = 3;
    flt.bits = 32;
    flt.rate = 48000;
    flt.data = Float32({0.5f, -0.125f});
    clip = AudioClip::LoadWav(WriteTemp("water.wav", Wav(flt)));
    EXPECT_EQ(clip->samples(), (std::vector<float>{0.5f, -0.125f}));
    EXPECT_EQ(clip->frequency(), 48000);
}

TEST(AudioClip, BrokenFilesGiveAnEmptyClipAndAnErrorNamingTheFile) {
    WavFixture truncated;
    truncated.data = Pcm16({1, 2});
    // The chunk holds 4 bytes but announces 104.
    truncated.dataSizeExtra = 100;
    WavFixture noData;
    noData.withData = false;
    WavFixture pcm24;
    pcm24.bits = 24;
    WavFixture noChannels;
    noChannels.channels = 0;
    struct Case {
        const char* file;
        Bytes bytes;
        const char* error;
    };
    const Case cases[] = {
        {"text.wav", Bytes{'h', 'e', 'l', 'l', 'o'}, "not a WAV file (no RIFF/WAVE header)"},
        {"empty.wav", Bytes{}, "not a WAV file (no RIFF/WAVE header)"},
        {"truncated.wav", Wav(truncated), "the 'data' chunk runs past the end of the file"},
        {"nodata.wav", Wav(noData), "no data chunk"},
        {"pcm24.wav", Wav(pcm24),
         "unsupported sample format 1 with 24 bits (16-bit PCM and 32-bit float are read)"},
        {"nochannels.wav", Wav(noChannels), "inconsistent format (0 channels, 8000 Hz, block 0)"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const std::string path = WriteTemp(c.file, c.bytes);
        std::string error;
        auto clip = AudioClip::LoadWav(path, &error);
        // A failed load still returns a clip, an empty one, so callers get an object in either
        // case.
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->empty()) << c.file;
        EXPECT_EQ(error, c.error) << c.file;
        // The log entry puts the path in front of the message; the returned error is the message
        // alone.
        EXPECT_TRUE(log.Contains(path + ": " + c.error)) << c.file;
    }
    std::string error;
    EXPECT_TRUE(AudioClip::LoadWav("/nonexistent/dir/x.wav", &error)->empty());
    EXPECT_EQ(error, "no such file");
}

TEST(AudioSource, OneShotsOverlapAndEveryPlayIsRecorded) {
    Engine engine;
    HeadlessHost host(engine, 0.1f);
    Audio::recorder().Clear();
    auto half = std::make_shared<AudioClip>("hit", std::vector<float>(4000, 0.0f), 1, 8000);  // 0.5 s
    auto& source = GameObject::Create("Sound 3").AddComponent<AudioSource>();
    host.RunFrames(1);
    EXPECT_FALSE(source.isPlaying());

    source.pitch = 1.25f;
    source.volume = 0.8f;
    // The recorded volume is the source's times the one given here, 0.8 * 0.5 = 0.4. The pitch of
    // 1.25 shortens the 0.5 s clip to 0.4 s.
    source.PlayOneShot(half, 0.5f);
    host.RunFrames(2);
    source.PlayOneShot(half, 1.0f);
    EXPECT_TRUE(source.isPlaying());
    host.RunFrames(3);  // the first ended at 0.1 + 0.4 s, the second plays until 0.3 + 0.4 s
    EXPECT_TRUE(source.isPlaying());
    host.RunFrames(2);
    EXPECT_FALSE(source.isPlaying());

    const auto& plays = Audio::recorder().plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip->name(), "hit");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.25f);
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_EQ(plays[0].at.frame, 1);
    EXPECT_EQ(plays[1].at.frame, 3);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.8f);
    // Overlapping one-shots need voices of their own so that one can be stopped without the other.
    EXPECT_NE(plays[0].voice, plays[1].voice);
}

// Without a sound device every play goes to the recorder; over a long run (an autoplay of many races) it
// keeps a bounded record of the latest plays and stops and still counts them all.
TEST(AudioRecorder, ALongRunKeepsTheLatestPlaysAndCountsThemAll) {
    Audio::SetOut(nullptr);
    Audio::recorder().Clear();
    auto hit = std::make_shared<AudioClip>("hit", std::vector<float>(8, 0.0f), 1, 8000);
    constexpr int kPlays = 50'000;
    for (int i = 0; i < kPlays; ++i) {
        AudioPlay play;
        play.voice = Audio::NextVoice();
        play.clip = hit;
        play.at.frame = i;
        Audio::out().Play(play);
        Audio::out().Stop(play.voice);
    }
    const RecordingAudioOut& r = Audio::recorder();
    EXPECT_EQ(r.playCount(), static_cast<std::uint64_t>(kPlays));
    // The record may hold up to twice kKept entries but never falls below kKept after a long run.
    // An index into plays() is therefore not the number of the play; only playCount() gives the
    // total.
    EXPECT_LE(r.plays().size(), 2 * RecordingAudioOut::kKept);
    EXPECT_LE(r.stops().size(), 2 * RecordingAudioOut::kKept);
    ASSERT_GE(r.plays().size(), RecordingAudioOut::kKept);
    EXPECT_EQ(r.plays().back().at.frame, kPlays - 1);
    // Plays and stops are trimmed separately, yet the newest of each must still belong together.
    EXPECT_EQ(r.stops().back(), r.plays().back().voice);
    Audio::recorder().Clear();
}

TEST(AudioSource, PlayRestartsTheClipAndDisablingStopsEverything) {
    Engine engine;
    HeadlessHost host(engine, 0.1f);
    Audio::recorder().Clear();
    // The clip lasts just 0.1 s, so after ten frames only the looping play can keep the source
    // playing.
    auto music = std::make_shared<AudioClip>("music", std::vector<float>(800, 0.0f), 1, 8000);
    GameObject& go = GameObject::Create("Music");
    auto& source = go.AddComponent<AudioSource>();
    source.clip = music;
    source.loop = true;
    // A muted source still starts its plays, and they are recorded with volume 0.
    source.mute = true;
    source.Play();
    // A second Play stops the voice of the first and starts a new one, while the one-shot below
    // runs alongside.
    source.Play();
    source.PlayOneShot(music);
    host.RunFrames(10);
    EXPECT_TRUE(source.isPlaying());
    go.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    const auto& r = Audio::recorder();
    // Guards the indexing below: two plays from Play and one from PlayOneShot.
    ASSERT_EQ(r.plays().size(), 3u);
    EXPECT_TRUE(r.plays()[0].loop);
    EXPECT_FLOAT_EQ(r.plays()[0].volume, 0.0f);
    EXPECT_FALSE(r.plays()[2].loop);  // a one-shot never loops
    // The restart stopped the first voice; the deactivation the other two.
    EXPECT_EQ(r.stops(),
              (std::vector<std::uint32_t>{r.plays()[0].voice, r.plays()[1].voice, r.plays()[2].voice}));
}
