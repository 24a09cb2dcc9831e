#pragma once
// The game's music: a loop for the lab and one for each zone of the race (meadow, desert, snow, volcano),
// composed here from chord progressions, a bass line, a pad, arpeggios, a soft lead and drums, and played
// by the runtime's synthesiser. Each loop runs 32 bars in four sections, so it takes over a minute to
// come round again.
#include <cstdint>
#include <memory>

namespace engine {
struct Song;
}

namespace GenoSprint {

enum class MusicTrack : std::int32_t { Lab = 0, Meadow = 1, Desert = 2, Snow = 3, Volcano = 4 };
inline constexpr int kMusicTrackCount = 5;
inline constexpr int kRaceZoneCount = 4;

/// The song of a track, composed on first use and shared afterwards.
std::shared_ptr<const engine::Song> MusicSong(MusicTrack track);

/// The race's track for a zone; the zones repeat after the volcano.
MusicTrack RaceTrack(std::int32_t zone);

const char* ToString(MusicTrack track);

}  // namespace GenoSprint
