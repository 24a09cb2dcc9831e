#pragma once
// A small subtractive synthesiser: one voice plays one note of an instrument (two oscillators, a pitch
// sweep, an amplitude envelope, a one-pole filter, vibrato and a stereo position). Voices render sample by
// sample, allocate nothing and depend on nothing but their inputs, so the same notes give the same samples.
#include <cstdint>

namespace engine {

enum class Wave : std::uint8_t { Sine, Triangle, Saw, Square, Noise };

struct Instrument {
    Wave wave = Wave::Sine;
    Wave wave2 = Wave::Sine;  // the second oscillator, mixed by mix2
    float mix2 = 0.0f;
    float detuneCents = 0.0f;  // of the second oscillator
    float octave2 = 0.0f;      // octaves above (or below) the note for the second oscillator
    // Amplitude envelope: seconds and the held level (0..1). Attack and release are never shorter than
    // a few milliseconds, so no note starts or stops with a click.
    float attack = 0.005f;
    float decay = 0.2f;
    float sustain = 0.7f;
    float release = 0.15f;
    // The note starts this many semitones higher and falls to its pitch in sweepTime seconds (drums).
    float sweepSemitones = 0.0f;
    float sweepTime = 0.05f;
    float lowpassHz = 0.0f;   // 0: open
    float highpassHz = 0.0f;  // 0: none
    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    float pan = 0.0f;  // -1 left .. 1 right
    float gain = 1.0f;
};

class SynthVoice {
public:
    void Start(const Instrument& instrument, float frequencyHz, float velocity, std::int64_t holdSamples,
               int sampleRate, std::uint32_t noiseSeed);
    // Adds this voice's next sample to left and right; a finished voice adds nothing.
    void Render(float& left, float& right);
    bool active() const { return stage_ != Stage::Off; }
    // Past its hold: only the release tail is left.
    bool releasing() const { return stage_ == Stage::Release; }
    void Silence() { stage_ = Stage::Off; }

private:
    enum class Stage : std::uint8_t { Off, Attack, Decay, Release };
    float Oscillator(Wave wave, double phase, double step);
    float Envelope();
    float Filter(float x);

    const Instrument* instrument_ = nullptr;
    Stage stage_ = Stage::Off;
    double phase1_ = 0.0, phase2_ = 0.0, vibratoPhase_ = 0.0;
    double baseStep_ = 0.0;  // cycles per sample at the note's pitch
    double ratio2_ = 1.0;
    float level_ = 0.0f, velocity_ = 1.0f;
    float attackStep_ = 0.0f, decayCoef_ = 0.0f, releaseCoef_ = 0.0f;
    float sweep_ = 0.0f, sweepCoef_ = 0.0f;
    float lowpassCoef_ = 0.0f, highpassCoef_ = 0.0f, lowState_ = 0.0f, highState_ = 0.0f, highPrev_ = 0.0f;
    float leftGain_ = 0.0f, rightGain_ = 0.0f;
    float inverseRate_ = 0.0f;
    std::int64_t holdLeft_ = 0;
    std::uint32_t noise_ = 1;
};

// MIDI note number to frequency (69 = A4 = 440 Hz).
float NoteFrequency(float midiNote);

}  // namespace engine
