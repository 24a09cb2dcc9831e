#pragma once
// The lab's own artwork, painted by code into small textures once per process: one icon per DNA (shown on
// its container), the tutorial's pointing hand, and the padlock of a locked or open skin page.
#include <memory>

#include "lab/DNA.h"

namespace engine {
class Sprite;
}

namespace GenoSprint::LabIcons {

/// Side of every icon texture, in pixels.
inline constexpr int kSize = 96;

/// The icon of a DNA on a round badge; the same sprite for the same DNA. None for DNA::None.
std::shared_ptr<engine::Sprite> Dna(DNA d);
/// A hand pointing up with its index finger (the fingertip at the top centre).
std::shared_ptr<engine::Sprite> Hand();
/// A padlock, closed or with its shackle open.
std::shared_ptr<engine::Sprite> Padlock(bool open);

}  // namespace GenoSprint::LabIcons
