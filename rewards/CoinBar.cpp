#include "rewards/CoinBar.h"

#include <string>

#include "core/Config.h"
#include "core/Values.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "uikit/CoinArt.h"
#include "uikit/KitLayout.h"
#include "uikit/KitWidgets.h"
#include "uikit/VersionLook.h"

namespace StandardAssets {

void CoinBar::OnEnable() {
    if (!Config::GameSettings.coinOn) gameObject().SetActive(false);
}

}  // namespace StandardAssets

namespace GenoSprint {

namespace {

constexpr engine::Vector2 kBarSize{230.0f, 74.0f};
constexpr engine::Vector2 kBarOffset{-24.0f, -24.0f};
constexpr float kCoinSide = 60.0f;

}  // namespace

// The counter shows the coins the player had when the scene was built; the flight's reward is on disk and
// shows with the next scene.
engine::Transform& BuildCoinBar(engine::GameObject& coinsCanvas) {
    engine::GameObject& bar =
        StandardAssets::KitPanel(coinsCanvas, "CoinBar", kBarSize, StandardAssets::CurrentLook().panel, 8.0f);
    StandardAssets::Place(bar, StandardAssets::kTopRight, kBarOffset, kBarSize);
    engine::GameObject& coin = StandardAssets::CoinIcon(bar, kCoinSide);
    engine::RectTransform& coinRect =
        engine::RectTransform::Of(coin);  // centred: the flights end on its middle
    coinRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    coinRect.SetAnchoredPosition({14.0f + kCoinSide * 0.5f, 0.0f});
    auto& amount = StandardAssets::KitText(bar, "Coins", std::to_string(StandardAssets::Values::money), 40,
                                           engine::Color::white());
    StandardAssets::Place(*amount.rectTransform(), {1.0f, 0.5f}, {-16.0f, 2.0f}, {140.0f, 60.0f});
    amount.alignment = engine::TextAnchor::MiddleRight;
    bar.AddComponent<StandardAssets::CoinBar>();
    return coin.transform();
}

}  // namespace GenoSprint
