#pragma once
// Builds the race's objects into the game scene next to the lab: the race registry, the level record, one
// runner per lab dinosaur and the race camera; and connects the lab's hand-over points to them.
#include <vector>

namespace GenoSprint {

class GameResources;
class LevelValues;
class PlayerScript;
struct LabContent;
struct LabObjects;

struct RaceObjects {
    GameResources* registry = nullptr;
    LevelValues* levelValues = nullptr;
    /// The player's runner, then the left and the right rival's.
    std::vector<PlayerScript*> runners;
};

/// Builds the race under the current scene build for the lab built just before.
RaceObjects BuildRaceObjects(const LabObjects& lab, const LabContent& content);

/// Connects the hooks through which the lab (LabHooks) and the level events (LevelNumbers::source) reach the
/// race. Called once at start-up.
void ConnectRace();

}  // namespace GenoSprint
