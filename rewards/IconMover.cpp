#include "rewards/IconMover.h"

#include "monetization/MultiRV.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace GenoSprint {

// The icon pool and its flight are not built yet: a launch shows nothing.
void IconMover::StartMover(engine::Vector3 start, std::int32_t c, std::int32_t v) {
    static_cast<void>(start);
    static_cast<void>(c);
    static_cast<void>(v);
}

IconMover& AddCoinFlight(MultiRV& offer) {
    engine::RectTransform& rect =
        engine::RectTransform::CreateObject("CoinFlight", offer.transform().parent());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& mover = rect.gameObject().AddComponent<IconMover>();
    offer.coinFlight = [flight = engine::Ref<IconMover>(&mover)](engine::Vector3 start, std::int32_t icons,
                                                                 std::int32_t coins) {
        if (IconMover* m = flight.get()) m->StartMover(start, icons, coins);
    };
    return mover;
}

}  // namespace GenoSprint
