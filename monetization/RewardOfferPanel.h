#pragma once
// The reward multiplier offer as the win panels show it: the dial's needle swinging over 180..360 degrees,
// the offer button with its caption and amount, the no-thanks link and the coin flight's start (the flight
// itself is the rewards' part, AddCoinFlight). The
// panel's plain continue button becomes the offer's normalButton and keeps its state: the player always has
// a way on, even before the no-thanks link appears.
#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace StandardAssets {
class GameScript;
}

namespace GenoSprint {

class MultiRV;

/// The level's base coin amount that the offer multiplies.
constexpr std::int32_t kOfferBaseCoins = 50;

MultiRV& BuildRewardOffer(engine::GameObject& winPanel);
/// One offer in the win panel of each visual variant of the level flow; returns them for the scene to style.
std::vector<MultiRV*> AddRewardOffers(StandardAssets::GameScript& flow);

}  // namespace GenoSprint
