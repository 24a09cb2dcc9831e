#include "platform/audio/Song.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Song::SortNotes() {
    std::stable_sort(notes.begin(), notes.end(),
                     [](const SongNote& a, const SongNote& b) { return a.step < b.step; });
}

double Song::SecondsPerStep() const {
    return bpm > 0.0f && stepsPerBeat > 0 ? 60.0 / (static_cast<double>(bpm) * stepsPerBeat) : 0.0;
}

void MusicPlayer::SetSong(std::shared_ptr<const Song> song, int sampleRate) {
    song_ = std::move(song);
    rate_ = sampleRate;
    for (SynthVoice& v : voices_) v.Silence();
    position_ = 0;
    next_ = 0;
    // A whole number of samples a step (the tempo off by less than a hundredth of a percent): every step
    // starts on the same sample in every pass of the loop.
    samplesPerStep_ = song_ ? std::round(song_->SecondsPerStep() * sampleRate) : 0.0;
    loopSamples_ = song_ ? StepSample(song_->steps) : 0;
    nextStart_ = song_ && !song_->notes.empty() ? StepSample(song_->notes.front().step) : 0;
}

std::int64_t MusicPlayer::StepSample(std::int64_t step) const {
    return std::llround(static_cast<double>(step) * samplesPerStep_);
}

SynthVoice& MusicPlayer::FreeVoice() {
    int oldest = 0;
    for (int i = 0; i < kVoices; ++i) {
        if (!voices_[static_cast<std::size_t>(i)].active()) return voices_[static_cast<std::size_t>(i)];
        if (starts_ - started_[static_cast<std::size_t>(i)] >
            starts_ - started_[static_cast<std::size_t>(oldest)])
            oldest = i;
    }
    return voices_[static_cast<std::size_t>(oldest)];
}

void MusicPlayer::StartDueNotes() {
    const std::vector<SongNote>& notes = song_->notes;
    while (next_ < notes.size() && nextStart_ <= position_) {
        const SongNote& n = notes[next_];
        if (n.instrument < song_->instruments.size()) {
            SynthVoice& voice = FreeVoice();
            started_[static_cast<std::size_t>(&voice - voices_.data())] = ++starts_;
            const std::int64_t hold = StepSample(n.step + n.length) - StepSample(n.step);
            // The noise of a note depends on what it is, not where: every hit of a drum sounds alike, and
            // a note sounds the same in every pass of the loop.
            const std::uint32_t noiseSeed = (n.key * 131u + n.instrument * 17u + 1u) * 2654435761u;
            voice.Start(song_->instruments[n.instrument], NoteFrequency(n.key), n.velocity, hold, rate_,
                        noiseSeed);
        }
        ++next_;
        if (next_ < notes.size()) nextStart_ = StepSample(notes[next_].step);
    }
}

void MusicPlayer::Render(float* stereo, int frames) {
    if (!song_ || loopSamples_ <= 0) return;
    const float gain = song_->gain;
    for (int f = 0; f < frames; ++f, stereo += 2) {
        if (position_ >= loopSamples_) {
            position_ = 0;
            next_ = 0;
            nextStart_ = song_->notes.empty() ? 0 : StepSample(song_->notes.front().step);
        }
        StartDueNotes();
        float left = 0.0f, right = 0.0f;
        for (SynthVoice& v : voices_) v.Render(left, right);
        stereo[0] += left * gain;
        stereo[1] += right * gain;
        ++position_;
    }
}

}  // namespace engine
