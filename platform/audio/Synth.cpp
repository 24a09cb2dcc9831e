/*
 * Plays one note of an instrument, a sample at a time. Start turns the instrument's times and
 * frequencies into per-sample steps and factors; each Render call then bends the pitch, blends up
 * to two oscillators, filters the result, shapes it with the envelope and adds it to the left and
 * right sums. The envelope runs from attack through decay to release and then switches the voice
 * off, after which Render adds nothing until the next Start.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kMinRamp = 0.004f;     // seconds: the shortest attack or release
constexpr float kSilentLevel = 1e-4f;  // a release below this (-80 dB) has ended
constexpr float kSweepDone = 1e-3f;    // semitones

float OnePoleCoefficient(float hz, int rate) {
    if (hz <= 0.0f) return 0.0f;
    return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / static_cast<float>(rate));
}

// Per-sample factor that brings a value to 1/1000 of itself in `seconds`.
float DecayCoefficient(float seconds, int rate) {
    // The minimum time keeps the divisor above zero for an instrument with a time of 0.
    return std::exp(std::log(1e-3f) / (std::max(seconds, kMinRamp) * static_cast<float>(rate)));
}

// Smooths the jump of a saw or square at the wrap of the phase (t in 0..1, dt the step per sample).
float PolyBlep(double t, double dt) {
    // Runs from -1 to 0 in the sample after the wrap and from 0 to 1 in the one before it, so a
    // corrected saw meets at 0 on both sides of its jump.
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

}  // namespace

// Twelve keys double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
float NoteFrequency(float midiNote) {
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

void SynthVoice::Start(const Instrument& instrument, float frequencyHz, float velocity,
                       std::int64_t holdSamples, int sampleRate, std::uint32_t noiseSeed) {
    // Held by pointer and read on each sample, so the instrument must outlive the note.
    instrument_ = &instrument;
    stage_ = Stage::Attack;
    phase1_ = phase2_ = vibratoPhase_ = 0.0;
    inverseRate_ = 1.0f / static_cast<float>(sampleRate);
    baseStep_ = static_cast<double>(frequencyHz) / sampleRate;
    // An octave2 of -1 without detune gives 0.5, half the main pitch.
    ratio2_ = std::exp2(static_cast<double>(instrument.octave2) + instrument.detuneCents / 1200.0);
    level_ = 0.0f;
    velocity_ = velocity;
    attackStep_ = 1.0f / (std::max(instrument.attack, kMinRamp) * static_cast<float>(sampleRate));
    decayCoef_ = DecayCoefficient(instrument.decay, sampleRate);
    releaseCoef_ = DecayCoefficient(instrument.release, sampleRate);
    sweep_ = instrument.sweepSemitones;
    sweepCoef_ = DecayCoefficient(instrument.sweepTime, sampleRate);
    lowpassCoef_ = OnePoleCoefficient(instrument.lowpassHz, sampleRate);
    highpassCoef_ = OnePoleCoefficient(instrument.highpassHz, sampleRate);
    lowState_ = highState_ = highPrev_ = 0.0f;
    // Equal-power panning: the squares of both gains add up to the same at any pan, and the centre
    // gives each side about 0.707.
    const float angle = (std::clamp(instrument.pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    leftGain_ = std::cos(angle) * instrument.gain;
    rightGain_ = std::sin(angle) * instrument.gain;
    holdLeft_ = std::max<std::int64_t>(holdSamples, 1);
    // The noise generator would stay at zero for ever if seeded with zero, so the lowest bit is
    // set.
    noise_ = noiseSeed | 1u;
}

float SynthVoice::Oscillator(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(static_cast<float>(phase) * 2.0f * std::numbers::pi_v<float>);
        case Wave::Triangle:
            // Goes 1, 0, -1, 0 at phases 0, 0.25, 0.5 and 0.75; it has no jump, so it needs no
            // PolyBlep.
            return 4.0f * std::fabs(static_cast<float>(phase) - 0.5f) - 1.0f;
        case Wave::Saw:
            return static_cast<float>(2.0 * phase - 1.0) - PolyBlep(phase, step);
        case Wave::Square: {
            const float naive = phase < 0.5 ? 1.0f : -1.0f;
            // The square jumps up at phase 0 and down at 0.5; the second correction is shifted by
            // half a cycle and subtracted for the fall.
            return naive + PolyBlep(phase, step) - PolyBlep(std::fmod(phase + 0.5, 1.0), step);
        }
        case Wave::Noise:
            noise_ ^= noise_ << 13;
            noise_ ^= noise_ >> 17;
            noise_ ^= noise_ << 5;
            // The top 24 bits fit a float exactly and map to -1 up to just under 1.
            return static_cast<float>(noise_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }
    return 0.0f;
}

float SynthVoice::Envelope() {
    switch (stage_) {
        case Stage::Attack:
            level_ += attackStep_;
            if (level_ >= 1.0f) level_ = 1.0f, stage_ = Stage::Decay;
            break;
        case Stage::Decay:
            level_ = instrument_->sustain + (level_ - instrument_->sustain) * decayCoef_;
            break;
        case Stage::Release:
            level_ *= releaseCoef_;
            // From full level this takes 4/3 of the release time, as that time only reaches
            // 1/1000: 0.3 s ends after 0.4 s.
            if (level_ < kSilentLevel) stage_ = Stage::Off, level_ = 0.0f;
            break;
        case Stage::Off:
            break;
    }
    // The hold counts from the note's start, so a short note can leave its attack early and
    // release from the level reached.
    if ((stage_ == Stage::Attack || stage_ == Stage::Decay) && --holdLeft_ <= 0) stage_ = Stage::Release;
    return level_;
}

float SynthVoice::Filter(float x) {
    if (lowpassCoef_ > 0.0f) {
        lowState_ += lowpassCoef_ * (x - lowState_);
        x = lowState_;
    }
    if (highpassCoef_ > 0.0f) {
        highState_ += highpassCoef_ * (x - highState_);
        // Subtracting the slow part of the signal leaves the high part.
        x -= highState_;
    }
    return x;
}

void SynthVoice::Render(float& left, float& right) {
    if (stage_ == Stage::Off) return;
    const Instrument& in = *instrument_;
    double step = baseStep_;
    // A sweep of 12 starts an octave up and sinks to the note; below a thousandth of a semitone
    // the exp2 is skipped.
    if (sweep_ > kSweepDone) {
        step *= std::exp2(sweep_ / 12.0f);
        sweep_ *= sweepCoef_;
    }
    if (in.vibratoCents > 0.0f) {
        vibratoPhase_ += in.vibratoHz * inverseRate_;
        if (vibratoPhase_ >= 1.0) vibratoPhase_ -= 1.0;
        const float wobble = std::sin(static_cast<float>(vibratoPhase_) * 2.0f * std::numbers::pi_v<float>);
        step *= 1.0 + in.vibratoCents * (std::numbers::ln2_v<float> / 1200.0f) * wobble;
    }
    float x = Oscillator(in.wave, phase1_, step);
    if (in.mix2 > 0.0f) x = x * (1.0f - in.mix2) + Oscillator(in.wave2, phase2_, step * ratio2_) * in.mix2;
    phase1_ += step;
    phase1_ -= std::floor(phase1_);
    phase2_ += step * ratio2_;
    phase2_ -= std::floor(phase2_);
    const float y = Filter(x) * Envelope() * velocity_;
    left += y * leftGain_;
    right += y * rightGain_;
}

}  // namespace engine
