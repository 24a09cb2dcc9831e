#pragma once
// Music as data and the sequencer that plays it: a song is a loop of steps at a tempo, a set of
// instruments and the notes on its steps; the player renders it sample by sample through its synthesiser
// voices and starts over at the loop's end while the last notes ring on, so the loop point has no seam.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Synth.h"

namespace engine {

struct SongNote {
    std::int32_t step = 0;    // where it starts
    std::int32_t length = 1;  // steps it is held
    std::uint8_t instrument = 0;
    std::uint8_t key = 60;  // MIDI note number
    float velocity = 1.0f;
};

struct Song {
    std::string name;
    float bpm = 100.0f;
    std::int32_t stepsPerBeat = 4;
    std::int32_t steps = 0;  // the loop's length
    float gain = 1.0f;       // brings the song to the music bus's loudness
    std::vector<Instrument> instruments;
    std::vector<SongNote> notes;  // in the order of their steps (SortNotes)

    void SortNotes();
    double SecondsPerStep() const;
    double LoopSeconds() const { return steps * SecondsPerStep(); }
};

class MusicPlayer {
public:
    static constexpr int kVoices = 32;

    // Starts `song` from its first step (null: silence); voices still ringing are cut.
    void SetSong(std::shared_ptr<const Song> song, int sampleRate);
    const Song* song() const { return song_.get(); }
    // Adds the next `frames` stereo frames of the song, times its gain, to `stereo`.
    void Render(float* stereo, int frames);
    // Samples into the current pass of the loop.
    std::int64_t position() const { return position_; }

private:
    void StartDueNotes();
    SynthVoice& FreeVoice();
    std::int64_t StepSample(std::int64_t step) const;

    std::shared_ptr<const Song> song_;
    std::array<SynthVoice, kVoices> voices_{};
    std::array<std::uint32_t, kVoices> started_{};  // when each voice began, for stealing the oldest
    std::uint32_t starts_ = 0;
    double samplesPerStep_ = 0.0;
    std::int64_t loopSamples_ = 0;
    std::int64_t position_ = 0;
    std::int64_t nextStart_ = 0;  // sample of the next note to start
    std::size_t next_ = 0;        // index of that note
    int rate_ = 48000;
};

}  // namespace engine
