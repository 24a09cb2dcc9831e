#include "presentation/SoundManager.h"

namespace GenoSprint {

void SoundManager::PlaySound(SoundType sound, float volume, float pitch, float delay) {
    if (requests_.size() >= kKept) requests_.erase(requests_.begin());
    requests_.push_back({sound, volume, pitch, delay});
}

}  // namespace GenoSprint
