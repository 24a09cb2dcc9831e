#pragma once
// CoinBar: the coin counter's container at the top of the screen, where the coin flight ends. It stays
// hidden unless coins are switched on in the configuration (Config.GameSettings.coinOn).
#include "platform/object/GameObject.h"

namespace StandardAssets {

class CoinBar : public engine::Behaviour {
public:
    void OnEnable() override;
};

}  // namespace StandardAssets

namespace GenoSprint {

/// The coin counter in the coins canvas: a kit panel with a coin and the player's coins. Returns the coin,
/// the end point of the coin flights.
engine::Transform& BuildCoinBar(engine::GameObject& coinsCanvas);

}  // namespace GenoSprint
