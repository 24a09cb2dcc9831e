#pragma once
// MusicScript: the scene's music. The lab's loop plays while the level has not started, the loop of the
// level's zone during the race; the music holds while the game is paused (time scale 0) or a full-screen
// ad covers it, and everything falls silent while the player has switched sound off.
#include <cstdint>

#include "platform/object/GameObject.h"
#include "presentation/MusicTracks.h"

namespace GenoSprint {

class MusicScript : public engine::Behaviour {
public:
    static inline engine::Ref<MusicScript> scr;

    // Levels per zone, as the race's zoning changes its looks.
    std::int32_t changeLevel = 10;

    /// The track the game's state asks for now.
    MusicTrack Wanted() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Hands the game's state to the output now, not at the next frame: an effect asked for in the frame the
    /// player switched sound back on is heard.
    void Apply();
};

/// Adds the music to the scene (on the object that holds the sound manager).
MusicScript& AddMusic(engine::GameObject& holder);

}  // namespace GenoSprint
