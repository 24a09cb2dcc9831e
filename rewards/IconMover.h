#pragma once
// IconMover: the coin flight of the end panel. A reward bursts a handful of coin icons out around the reward
// button, then they fly to the coin counter. This is the entry point the reward offers call; the flight
// itself belongs to the coin bar's owner.
#include <cstdint>

#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

namespace GenoSprint {

class MultiRV;

class IconMover : public engine::Behaviour {
public:
    /// Launches min(c, v) icons from `start` (world position) carrying `v` coins in total.
    void StartMover(engine::Vector3 start, std::int32_t c, std::int32_t v);
};

/// Gives the reward offer its coin flight: an IconMover beside the offer on its win panel.
IconMover& AddCoinFlight(MultiRV& offer);

}  // namespace GenoSprint
