/*
 * Composes the music as note lists from compact descriptions. A Style gives a track's tempo, key,
 * chords, grooves and voices; Composer turns it into bars of pad, bass, arpeggio, drums and lead.
 * MusicSong is the way in: it picks the style by track index, lets Compose fill in the song's
 * settings and instruments before the notes, and keeps the result for later calls. Pitches stay
 * scale degrees until Key converts them to MIDI notes, so the same code serves major and minor
 * keys. Only the lead uses random numbers, restarted from seeds derived from the style.
 */
#include "presentation/MusicTracks.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/audio/Song.h"

namespace GenoSprint {

namespace {

using engine::Instrument;
using engine::Song;
using engine::Wave;

// A loop is 4 sections x 8 bars x 16 steps = 512 steps. The pattern strings are read at indices 0
// to 15, so each needs its full 16 characters.
constexpr int kStepsPerBar = 16;
constexpr int kBarsPerSection = 8;
constexpr int kSections = 4;

// The value is both the part stored in every note and the index into song.instruments; kPartCount
// stays last because it sizes that list.
enum Part : std::uint8_t { kBass, kPad, kLead, kArp, kKick, kSnare, kHat, kPartCount };

// One track's character: tempo, key, progressions, grooves and voices.
struct Style {
    const char* name;
    float bpm;
    int tonic;  // MIDI note of the key's root in the bass's octave
    bool minor;
    // Degrees count from 0, and the chord stacks every second degree on top, so the scale decides
    // whether it comes out major or minor.
    std::array<int, kBarsPerSection> verse;  // chord per bar, as a degree of the scale
    // Replaces the verse chords in the third section only.
    std::array<int, kBarsPerSection> bridge;
    // 16 steps a bar: 'x' a hit, 'o' a soft one, '.' nothing.
    const char* kick;
    const char* snare;
    const char* hat;
    // 'R' root, 'F' fifth, 'O' octave, '-' holds the note before, '.' rest.
    const char* bass;
    // '0' '1' '2' chord tones, '3' the root an octave up, '-' holds, '.' rest.
    const char* arp;
    Instrument lead;
    Instrument pad;
    Instrument arpVoice;
    Instrument bassVoice;
    std::uint32_t seed;  // the melody's
    float gain;          // measured: brings the loop to the music bus's loudness
};

// Semitones above the root for degrees 0 to 6. Key divides by seven to find the octave, so a scale
// here must have exactly seven entries.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

// Lead rhythms of one bar: 'x' starts a note, '-' holds it.
constexpr std::array<std::string_view, 8> kRhythms{"x-x-x---x-x-x---", "x--x--x-x---x---", "x-x-x-x-x---x---",
                                                   "x---x-x-x-------", "x--x--x---x-x---", "x-xxx---x---x---",
                                                   "x---x---x-x-x-x-", "x-----x-x-x-----"};

// Writes one song, once: notes are appended, so a second Compose on the same song would double
// them. It keeps references, so the style and the song must outlive it.
class Composer {
public:
    Composer(const Style& style, Song& song) : s_(style), song_(song), rng_(style.seed) {}

    // The arrangement grows by section: the first has softer pad and arpeggio and no lead, the
    // second brings the lead but rests the arpeggio, the third moves to the bridge chords, and the
    // last returns to the verse with everything playing.
    void Compose() {
        for (int section = 0; section < kSections; ++section) {
            const auto& chords = section == 2 ? s_.bridge : s_.verse;
            const int first = section * kBarsPerSection;
            for (int bar = 0; bar < kBarsPerSection; ++bar) {
                const int at = (first + bar) * kStepsPerBar;
                const int chord = chords[static_cast<std::size_t>(bar)];
                Pad(at, chord, section == 0 ? 0.8f : 1.0f);
                Bass(at, chord);
                Drums(at, section, bar);
                if (section != 1) Arp(at, chord, section == 0 ? 0.7f : 1.0f);
            }
            // The second and fourth sections share variant 0 and the verse chords, so the same
            // tune comes back at the end; lift only raises its last phrase by an octave.
            if (section > 0) Melody(first, chords, section == 2 ? 1u : 0u, section == 3);
        }
        // Notes were appended part by part, and a section's lead only after all eight of its
        // accompanied bars, so they are not in step order until here.
        song_.SortNotes();
    }

private:
    // A scale degree (any integer, 7 per octave) above `base` as a MIDI note.
    int Key(int base, int degree) const {
        // Division rounds towards zero, so negative degrees need their own formula to keep the
        // scale index within 0 to 6: degree -1 gives octave -1 and index 6. Upwards, degree 9
        // gives octave 1 and index 2, in major 12 + 4 = 16 semitones above base.
        const auto& scale = s_.minor ? kMinor : kMajor;
        const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
        return base + 12 * octave + scale[static_cast<std::size_t>(degree - 7 * octave)];
    }
    // The step counts from the start of the loop, not of the bar. The key is narrowed to eight
    // bits, so it must lie within 0 to 255.
    void Add(int step, int length, Part part, int key, float velocity) {
        song_.notes.push_back({step, length, part, static_cast<std::uint8_t>(key), velocity});
    }
    // Linear congruential generator on wrapping unsigned arithmetic. Its lowest bits repeat after
    // short periods, and callers take small remainders, so the low eight bits are dropped.
    std::uint32_t Next() {
        rng_ = rng_ * 1664525u + 1013904223u;
        return rng_ >> 8;
    }
    // Counts the note's own step plus the '-' steps after it: in "R---..R." the first R lasts 4
    // steps and the second 1. The count stops at the bar's end, so a pattern cannot hold a note
    // into the next bar.
    static int HoldLength(std::string_view pattern, int i) {
        int n = 1;
        while (i + n < kStepsPerBar && pattern[static_cast<std::size_t>(i) + n] == '-') ++n;
        return n;
    }

    // Holds a triad for the whole bar, an octave above the bass. With tonic 48 in major, chord 5
    // takes degrees 5, 7 and 9, giving notes 69, 72 and 76.
    void Pad(int at, int chord, float velocity) {
        for (int tone = 0; tone < 3; ++tone)
            Add(at, kStepsPerBar, kPad, Key(s_.tonic + 12, chord + 2 * tone), velocity);
    }

    void Bass(int at, int chord) {
        const std::string_view p = s_.bass;
        for (int i = 0; i < kStepsPerBar; ++i) {
            const char c = p[static_cast<std::size_t>(i)];
            if (c != 'R' && c != 'F' && c != 'O') continue;
            // The fifth lies four degrees up and the octave seven. With tonic 43 in major, 'F'
            // over chord 4 is degree 8, note 43 + 12 + 2 = 57.
            const int degree = chord + (c == 'F' ? 4 : c == 'O' ? 7 : 0);
            Add(at + i, HoldLength(p, i), kBass, Key(s_.tonic, degree), i == 0 ? 1.0f : 0.85f);
        }
    }

    void Arp(int at, int chord, float velocity) {
        const std::string_view p = s_.arp;
        for (int i = 0; i < kStepsPerBar; ++i) {
            const char c = p[static_cast<std::size_t>(i)];
            if (c < '0' || c > '3') continue;
            // Digits 0 to 2 climb the chord in steps of two degrees; '3' would land on the seventh
            // that way, so it is sent to the octave instead.
            const int degree = c == '3' ? chord + 7 : chord + 2 * (c - '0');
            Add(at + i, HoldLength(p, i), kArp, Key(s_.tonic + 24, degree),
                velocity * (i % 4 == 0 ? 1.0f : 0.75f));
        }
    }

    void Drums(int at, int section, int bar) {
        // Light bars drop the snare and soften the hats: the whole first section, and two bars at
        // the start of the last, so the full beat comes in again after the bridge.
        const bool light = section == 0 || (section == 3 && bar < 2);
        // Every section but the first ends in a snare fill that leads into what follows.
        const bool fill = bar == kBarsPerSection - 1 && section != 0;
        for (int i = 0; i < kStepsPerBar; ++i) {
            const auto hit = [&](const char* pattern, Part part, int key, float loud) {
                const char c = pattern[i];
                if (c == 'x' || c == 'o') Add(at + i, 1, part, key, loud * (c == 'x' ? 1.0f : 0.55f));
            };
            hit(s_.kick, kKick, 36, 1.0f);
            hit(s_.hat, kHat, 80, light ? 0.7f : 1.0f);
            if (!light) hit(s_.snare, kSnare, 50, 1.0f);
            // The last four steps swell: velocities 0.45, 0.55, 0.65 and 0.75.
            if (fill && i >= 12) Add(at + i, 1, kSnare, 50, 0.45f + 0.1f * static_cast<float>(i - 12));
        }
    }

    // Eight bars of lead: two-bar phrases, the third phrase repeating the first (same rhythm and the same
    // choices, so it sounds as the same tune over its chords), the last closing on the chord's root.
    void Melody(int firstBar, const std::array<int, kBarsPerSection>& chords, std::uint32_t variant,
                bool lift) {
        // The variant gives the bridge its own tune. Unsigned overflow just wraps here.
        const std::uint32_t phraseSeed = s_.seed * 7919u + variant * 104729u;
        std::array<std::uint32_t, 4> seeds{phraseSeed, phraseSeed + 17u, phraseSeed, phraseSeed + 31u};
        // Carried from bar to bar and across phrases, so each bar starts near where the last one
        // ended instead of jumping back.
        int degree = 7;  // the root an octave above the lead's base
        for (int phrase = 0; phrase < 4; ++phrase) {
            // Restarting the generator is what makes the third phrase repeat the first. It relies
            // on Phrase drawing the same count of numbers for a given rhythm, whatever the current
            // degree or chord.
            rng_ = seeds[static_cast<std::size_t>(phrase)];
            for (int half = 0; half < 2; ++half) {
                const int bar = phrase * 2 + half;
                const std::string_view rhythm = kRhythms[Next() % kRhythms.size()];
                const int chord = chords[static_cast<std::size_t>(bar)];
                const bool closing = phrase == 3 && half == 1;
                degree = Phrase(rhythm, (firstBar + bar) * kStepsPerBar, chord, degree, closing,
                                lift && phrase == 3);
            }
        }
    }

    // Walks the lead through one bar and returns the degree it ended on, from which the next bar
    // continues.
    int Phrase(std::string_view rhythm, int at, int chord, int degree, bool closing, bool lift) {
        for (int i = 0; i < kStepsPerBar; ++i) {
            if (rhythm[static_cast<std::size_t>(i)] != 'x') continue;
            const int length = HoldLength(rhythm, i);
            const bool strong = i % 4 == 0;
            // Notes on a beat move by up to two degrees and then snap to the chord, which keeps
            // the tune in harmony; notes between beats move a single degree and may pass outside
            // the chord.
            if (strong)
                degree = NearestChordTone(degree + static_cast<int>(Next() % 5) - 2, chord);
            else
                degree += (Next() % 2 == 0 ? 1 : -1) * (degree > 10 ? -1 : 1) * (Next() % 3 == 0 ? -1 : 1);
            // Steers the tune back towards degrees 3 to 13 with one nudge rather than a clamp: 14
            // becomes 12.
            if (degree < 3) degree += 2;
            if (degree > 13) degree -= 2;
            // In the closing bar, the first note that reaches step 12 ends the tune. In
            // "x-x-x---x-x-x---" that is the one at step 10: it moves to the chord's root, is
            // stretched to 6 steps to fill the bar, and the rest of the rhythm is left out.
            const bool last = closing && i + length >= kStepsPerBar - 4;
            if (last) degree = NearestRoot(degree, chord);
            Add(at + i, last ? kStepsPerBar - i : length, kLead, Key(s_.tonic + 12 + (lift ? 12 : 0), degree),
                strong ? 1.0f : 0.8f);
            if (last) break;
        }
        return degree;
    }

    // Tries the root in several octaves so the ending stays close to the tune: from degree 9 over
    // chord 3 it picks 10, not 3.
    static int NearestRoot(int degree, int chord) {
        int best = chord;
        for (int octave = -2; octave <= 3; ++octave)
            if (std::abs(chord + 7 * octave - degree) < std::abs(best - degree)) best = chord + 7 * octave;
        return best;
    }

    // Candidates are visited in rising order and only a strictly smaller distance wins, so a tie
    // goes to the lower tone: degree 8 over chord 0 lies between 7 and 9 and becomes 7.
    static int NearestChordTone(int degree, int chord) {
        int best = degree, distance = 99;
        for (int octave = -2; octave <= 3; ++octave)
            for (int tone = 0; tone < 3; ++tone) {
                const int candidate = chord + 2 * tone + 7 * octave;
                const int d = candidate > degree ? candidate - degree : degree - candidate;
                if (d < distance) best = candidate, distance = d;
            }
        return best;
    }

    const Style& s_;
    Song& song_;
    std::uint32_t rng_;
};

// Fills in the basic envelope, filter and gain, leaving other fields at their defaults. The
// helpers below take an instrument by value and return the changed copy, so calls can be nested
// inside the style table.
Instrument Voice(Wave wave, float attack, float decay, float sustain, float release, float lowpass,
                 float gain) {
    Instrument i;
    i.wave = wave;
    i.attack = attack;
    i.decay = decay;
    i.sustain = sustain;
    i.release = release;
    i.lowpassHz = lowpass;
    i.gain = gain;
    return i;
}

// Adds a second oscillator to a voice. The octave offset may be fractional, as in Snow's lead.
Instrument WithSecond(Instrument i, Wave wave, float mix, float cents, float octaves) {
    i.wave2 = wave;
    i.mix2 = mix;
    i.detuneCents = cents;
    i.octave2 = octaves;
    return i;
}

Instrument Panned(Instrument i, float pan) {
    i.pan = pan;
    return i;
}

Instrument WithVibrato(Instrument i, float hz, float cents) {
    i.vibratoHz = hz;
    i.vibratoCents = cents;
    return i;
}

// Drums shared by every track; each track brings its own grooves.
void AddDrums(Song& song, float weight) {
    // The weight scales the three gains only, not envelopes or filters. The instrument list must
    // already be sized, because the voices are assigned by index.
    Instrument kick = Voice(Wave::Sine, 0.002f, 0.18f, 0.0f, 0.08f, 0.0f, 0.4f * weight);
    kick.sweepSemitones = 24.0f;
    kick.sweepTime = 0.06f;
    Instrument snare = WithSecond(Voice(Wave::Noise, 0.002f, 0.12f, 0.0f, 0.08f, 5000.0f, 0.22f * weight),
                                  Wave::Triangle, 0.35f, 0.0f, 0.0f);
    snare.highpassHz = 180.0f;
    Instrument hat = Voice(Wave::Noise, 0.002f, 0.035f, 0.0f, 0.03f, 0.0f, 0.07f * weight);
    hat.highpassHz = 6500.0f;
    song.instruments[kKick] = kick;
    song.instruments[kSnare] = snare;
    song.instruments[kHat] = Panned(hat, 0.3f);
}

// sizes: data table (the sound of every track)
const std::array<Style, kMusicTrackCount>& Styles() {
    // Built once, on the first call. An entry's position is its MusicTrack value, with the lab at
    // 0 and the race tracks after it, so the order must match that enum.
    static const std::array<Style, kMusicTrackCount> styles{{
        // The lab: easy and bright, a marimba over a warm pad.
        {"Lab",
         92.0f,
         48,
         false,
         {0, 5, 3, 4, 0, 5, 1, 4},
         {3, 4, 2, 5, 3, 4, 3, 4},
         "x.......x.......",
         "....o.......o...",
         "..o...o...o...o.",
         "R---..R.F---..O.",
         "0.1.2.1.0.1.2.3.",
         WithSecond(Voice(Wave::Sine, 0.003f, 0.35f, 0.0f, 0.2f, 0.0f, 0.30f), Wave::Sine, 0.25f, 0.0f, 2.0f),
         WithSecond(Voice(Wave::Saw, 0.4f, 0.8f, 0.7f, 0.6f, 900.0f, 0.07f), Wave::Saw, 0.5f, 9.0f, 0.0f),
         Panned(Voice(Wave::Triangle, 0.003f, 0.18f, 0.0f, 0.12f, 0.0f, 0.10f), -0.35f),
         Voice(Wave::Triangle, 0.005f, 0.3f, 0.6f, 0.1f, 0.0f, 0.42f),
         11u,
         1.41f},
        // The meadow: a skipping tune on a soft square.
        {"Meadow",
         112.0f,
         43,
         false,
         {0, 4, 5, 3, 0, 4, 3, 4},
         {5, 3, 0, 4, 5, 3, 1, 4},
         "x.......x.......",
         "....x.......x...",
         "x.o.x.o.x.o.x.o.",
         "R.-.F.-.R.-.O.F.",
         "0.2.1.2.0.2.1.3.",
         WithVibrato(Voice(Wave::Square, 0.005f, 0.2f, 0.5f, 0.12f, 2200.0f, 0.13f), 5.0f, 8.0f),
         WithSecond(Voice(Wave::Saw, 0.25f, 0.6f, 0.7f, 0.4f, 1200.0f, 0.06f), Wave::Saw, 0.5f, 7.0f, 0.0f),
         Panned(Voice(Wave::Triangle, 0.002f, 0.12f, 0.0f, 0.08f, 0.0f, 0.10f), 0.4f),
         Voice(Wave::Triangle, 0.004f, 0.2f, 0.5f, 0.06f, 0.0f, 0.45f),
         23u,
         1.64f},
        // The desert: a minor groove, a plucked saw lead with a slow vibrato, toms in the kick.
        {"Desert",
         104.0f,
         50,
         true,
         {0, 6, 5, 6, 0, 6, 5, 4},
         {5, 6, 0, 0, 3, 4, 5, 4},
         "x..x....x.x.....",
         "....x.......x..o",
         "..x...x...x...x.",
         "R..R..F.R..R..O.",
         "0..1..2.3..2..1.",
         WithVibrato(Voice(Wave::Saw, 0.004f, 0.3f, 0.25f, 0.15f, 1800.0f, 0.12f), 4.5f, 14.0f),
         WithSecond(Voice(Wave::Triangle, 0.5f, 1.0f, 0.8f, 0.6f, 0.0f, 0.08f), Wave::Saw, 0.3f, 5.0f, 0.0f),
         Panned(Voice(Wave::Saw, 0.002f, 0.15f, 0.0f, 0.1f, 1400.0f, 0.08f), -0.4f),
         Voice(Wave::Sine, 0.004f, 0.3f, 0.6f, 0.08f, 0.0f, 0.55f),
         37u,
         1.06f},
        // Snow: slow and airy, bells over a wide pad and sleigh-bell hats.
        {"Snow",
         96.0f,
         41,
         false,
         {3, 0, 4, 5, 3, 0, 1, 4},
         {5, 2, 3, 0, 5, 2, 1, 4},
         "x.........x.....",
         "........o.......",
         "oxo.oxo.oxo.oxo.",
         "R-------F-------",
         "3.2.1.0.3.2.1.2.",
         WithSecond(Voice(Wave::Sine, 0.002f, 0.6f, 0.0f, 0.5f, 0.0f, 0.24f), Wave::Sine, 0.3f, 3.0f, 1.585f),
         WithSecond(Voice(Wave::Saw, 0.8f, 1.2f, 0.8f, 1.0f, 700.0f, 0.08f), Wave::Triangle, 0.5f, 12.0f,
                    1.0f),
         Panned(Voice(Wave::Sine, 0.002f, 0.4f, 0.0f, 0.3f, 0.0f, 0.09f), 0.45f),
         Voice(Wave::Triangle, 0.02f, 0.5f, 0.7f, 0.2f, 0.0f, 0.42f),
         53u,
         1.07f},
        // The volcano: driving eighths in the bass, a bright saw lead, heavier drums.
        {"Volcano",
         124.0f,
         40,
         true,
         {0, 5, 2, 6, 0, 5, 3, 4},
         {3, 4, 0, 5, 3, 4, 6, 4},
         "x...x...x...x.o.",
         "....x.......x...",
         "x.x.x.x.x.x.x.xo",
         "R.R.R.R.R.R.F.O.",
         "0.1.2.3.2.1.0.1.",
         WithSecond(Voice(Wave::Saw, 0.004f, 0.25f, 0.5f, 0.12f, 2600.0f, 0.11f), Wave::Square, 0.3f, 6.0f,
                    0.0f),
         WithSecond(Voice(Wave::Saw, 0.2f, 0.5f, 0.6f, 0.3f, 1000.0f, 0.06f), Wave::Saw, 0.5f, 11.0f, 0.0f),
         Panned(Voice(Wave::Square, 0.002f, 0.1f, 0.0f, 0.06f, 1800.0f, 0.07f), 0.35f),
         Voice(Wave::Saw, 0.003f, 0.15f, 0.5f, 0.05f, 700.0f, 0.42f),
         71u,
         1.80f},
    }};
    return styles;
}

// The instruments are sized before any voice is assigned. With four steps to a beat the loop has
// 128 beats, about 83 seconds at Lab's 92 bpm.
std::shared_ptr<const Song> Compose(const Style& style) {
    auto song = std::make_shared<Song>();
    song->name = style.name;
    song->bpm = style.bpm;
    song->stepsPerBeat = 4;
    song->steps = kSections * kBarsPerSection * kStepsPerBar;
    song->gain = style.gain;
    song->instruments.resize(kPartCount);
    song->instruments[kLead] = style.lead;
    song->instruments[kPad] = style.pad;
    song->instruments[kArp] = style.arpVoice;
    song->instruments[kBass] = style.bassVoice;
    AddDrums(*song, 1.0f);
    Composer(style, *song).Compose();
    return song;
}

}  // namespace

std::shared_ptr<const engine::Song> MusicSong(MusicTrack track) {
    // Each track is composed when first asked for and then shared, so MusicScript can ask every
    // frame and receive the same song object.
    static std::array<std::shared_ptr<const Song>, kMusicTrackCount> songs;
    const int i = static_cast<int>(track);
    // A value outside the enum yields null instead of indexing past the tables.
    if (i < 0 || i >= kMusicTrackCount) return nullptr;
    auto& song = songs[static_cast<std::size_t>(i)];
    if (!song) song = Compose(Styles()[static_cast<std::size_t>(i)]);
    return song;
}

MusicTrack RaceTrack(std::int32_t zone) {
    // The remainder of a negative number is negative in C++, hence the second wrap: zone -1 gives
    // the last race track, and zone kRaceZoneCount gives the first again.
    const int z = ((zone % kRaceZoneCount) + kRaceZoneCount) % kRaceZoneCount;
    return static_cast<MusicTrack>(1 + z);
}

// Returns a string literal, empty for a value outside the enum, so the caller never has to free it
// or check for null.
const char* ToString(MusicTrack track) {
    const int i = static_cast<int>(track);
    return i >= 0 && i < kMusicTrackCount ? Styles()[static_cast<std::size_t>(i)].name : "";
}

}  // namespace GenoSprint
