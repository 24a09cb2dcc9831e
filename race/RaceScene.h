#pragma once
// Builds the race's objects into the game scene next to the lab: the level loader (which builds the level's
// course), the race registry, one runner per lab dinosaur with its effects, crown and animation controllers,
// and the race camera; and connects the lab's hand-over points and the countdown's "GO!" to them.
#include <vector>

namespace StandardAssets {
class CountdownScript;
}

namespace GenoSprint {

class GameResources;
class LevelManager;
class PlayerScript;
struct LabContent;
struct LabObjects;

struct RaceObjects {
    GameResources* registry = nullptr;
    LevelManager* levels = nullptr;
    /// The player's runner, then the left and the right rival's.
    std::vector<PlayerScript*> runners;
};

/// Builds the race under the current scene build for the lab built just before. The countdown, when given,
/// starts the race at "GO!".
RaceObjects BuildRaceObjects(const LabObjects& lab, const LabContent& content,
                             StandardAssets::CountdownScript* countdown = nullptr);

/// How many level templates ship: Levels/L0, Levels/L1, ... up to the first number without a file.
int CountShippedLevels();

/// Forgets the race's process-wide state (the loaded levels): for hosts that run several sessions.
void ResetRaceState();

/// Connects the hooks through which the lab (LabHooks) and the level events (LevelNumbers::source) reach the
/// race. Called once at start-up.
void ConnectRace();

}  // namespace GenoSprint
