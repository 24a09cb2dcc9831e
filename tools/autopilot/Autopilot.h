#pragma once
// A headless player of the whole game: it boots the game at a level, taps and injects DNA in the lab by a
// policy, presses start, steers through the race (around hazards, onto the junction side its policy picks)
// and presses the win panel's button until the game asks for the next level. It acts only through pointer
// input; it reads the screen's state (where things stand, what a container holds) as a player would see it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "race/Course.h"

namespace engine {
class AudioOut;
}

namespace Autopilot {

/// The lab policies: "greedy" (the build the course ahead asks for), "random" and the fixed builds
/// "runner", "swimmer", "climber", "brute", "flyer" (each takes what the lab offers of its parts), and the
/// passive players "idle" (the first container, never steers) and "steer" (the first container, steers
/// around hazards but picks no side at forks). Every policy injects at least once, as the start control
/// waits for a first injection.
const std::vector<std::string>& PolicyNames();
/// Whether the policy takes the first container and nothing else ("idle", "steer").
bool IsPassive(const std::string& policy);

struct PlayRequest {
    int level = 0;
    std::string policy = "greedy";
    std::uint32_t seed = 1;
    // At the win panel, watch the reward offer's ad (when it is offered) before going on.
    bool takeReward = false;
    // Listening in: the game's sound goes to `audio` (not owned; none: the recorder), and `afterFrame` runs
    // after every frame with that frame's seconds and number (a test mixes the sound there, frame by frame).
    engine::AudioOut* audio = nullptr;
    std::function<void(float seconds, std::int64_t frame)> afterFrame;
    // A designer's course raced in place of the level's own (autoplay --verdict); none: the level's own.
    std::optional<GenoSprint::Course> course;
};

struct PlayResult {
    int level = 0;
    std::string policy;
    std::vector<std::string> build;   // the DNA injected, sorted
    bool finished = false;            // the player reached the finish
    bool reloaded = false;            // the win panel's button asked for the next level's scene
    double time = 0.0;                // seconds from GO! to the player's finish
    int place = 0;                    // 1 .. 3; 0 when the player did not finish
    double rivals[2] = {-1.0, -1.0};  // the rivals' finish times, -1 when they did not finish in time
    int frame = -1;                   // the frame of the player's finish, counted from GO!
    int rivalFrames[2] = {-1, -1};    // the frames of the rivals' finishes, -1 when they did not finish
    double longestWallStop = 0.0;     // the longest the player stood at one wall, seconds
    std::string stuck;                // where the play stopped making progress; empty when it did not
    std::string script;               // the touches of the play as the game's input script
};

/// Writes the save a play of `request` starts from into `dataFolder`: consent given, the level, and every
/// DNA the lab has opened up to it.
void WriteStartSave(const PlayRequest& request, const std::string& dataFolder);

/// Plays one level from boot to the request for the next level's scene in a fresh engine, the game's random
/// generator seeded with the request's seed; `dataFolder` holds the save the play starts from (the play moves
/// it on to the next level).
PlayResult Play(const PlayRequest& request, const std::string& dataFolder);

std::string ToJsonLine(const PlayResult& r);
bool FromJsonLine(const std::string& line, PlayResult& r);

}  // namespace Autopilot
