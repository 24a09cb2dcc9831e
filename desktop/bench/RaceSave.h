#pragma once
// The save a scripted run into the race of a later level starts from: the consent given, the level current
// and one DNA owned, which the script's taps on the first container and the syringe expect.
#include <string>

namespace engine::desktop {

// Writes `dataDir`/data.dat at the 0-based level; false with the reason when it cannot.
bool WriteSaveAtLevel(const std::string& dataDir, int level, std::string& error);

}  // namespace engine::desktop
