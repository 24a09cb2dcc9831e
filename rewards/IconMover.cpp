/*
 * Sends a handful of pooled icons from a start point to an end point, as the visible part of a
 * coin reward. StartMover claims slots in a ring, and Update takes each slot through two phases:
 * Burst scatters the icon around the start, then Fly carries it to the end and hides it. The
 * per-slot arrays run parallel to tr and must have its size, which TakePool ensures. AddCoinFlight
 * builds the pool and hooks StartMover to the offer.
 */
#include "rewards/IconMover.h"

#include <algorithm>

#include "monetization/MultiRV.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "presentation/SoundManager.h"
#include "uikit/CoinArt.h"

namespace GenoSprint {

namespace {

constexpr std::int32_t kPoolSize = 10;
constexpr float kBurstFraction = 8.0f;  // per second, towards the burst point
constexpr float kBurstSpeed = 10.0f;    // canvas units per second on top
constexpr float kFlightSpeed = 2.0f;    // progress per second: half a second of flight
constexpr float kCoinSize = 54.0f;

}  // namespace

void IconMover::Start() {
    cam = engine::Camera::main();
    TakePool();
}

// Sizes the slot arrays to the icons and clears them, which drops any flight under way.
void IconMover::TakePool() {
    count = static_cast<std::int32_t>(tr.size());
    const auto n = tr.size();
    akiv.assign(n, false);
    akiv2.assign(n, false);
    f.assign(n, 0.0f);
    a.assign(n, {});
    b.assign(n, {});
    c.assign(n, {});
    value.assign(n, 0);
    index = 0;
}

// Splits v so that the shares add up to it exactly, the larger ones last: 10 over 4 gives 2, 2, 3,
// 3. n must be at least 1.
std::int32_t IconMover::Share(std::int32_t i, std::int32_t n, std::int32_t v) {
    const std::int32_t q = v / n;
    return i < n - v % n ? q : q + 1;
}

void IconMover::StartMover(engine::Vector3 start, std::int32_t icons, std::int32_t v) {
    // No more icons than coins, so no share is zero; zero or negative input starts nothing.
    const std::int32_t n = std::min(icons, v);
    if (n < 1) return;
    // Covers a tr that was filled or changed since the arrays were last sized, including a call
    // before Start.
    if (akiv.size() != tr.size()) TakePool();
    if (count == 0) {
        engine::Log::Warning("SA: the coin flight has no icons; the reward shows none");
        return;
    }
    // The end is read once per call, so icons under way do not follow an end point that moves
    // later.
    const engine::Vector3 end = trEndPoint ? trEndPoint->position() : transform().position();
    for (std::int32_t i = 0; i < n; ++i) {
        // The slots continue where the last call stopped: with 10 icons and index 8, five coins
        // take 8, 9, 0, 1, 2.
        const auto slot = static_cast<std::size_t>(index % count);
        value[slot] = Share(i, n, v);
        if (engine::Transform* icon = tr[slot].get()) {
            icon->gameObject().SetActive(true);
            icon->SetPosition(start);
        }
        akiv[slot] = true;
        akiv2[slot] = false;  // an icon still in flight starts again from the new start
        f[slot] = 0.0f;
        const engine::Vector2 p = engine::Random::insideUnitCircle();
        a[slot] = start + engine::Vector3(p.x, p.y, 0.0f) * kBurstRadius;
        b[slot] = end;
        c[slot] = end;
        index = (index + 1) % count;  // the running slot counter, kept within the pool
    }
}

// A UI effect: it runs in real time.
void IconMover::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    for (std::size_t i = 0; i < akiv.size(); ++i) {
        // Burst may hand over to Fly within the same frame, so the flight's first step is not
        // delayed.
        if (akiv[i]) Burst(i, dt);
        if (akiv2[i]) Fly(i, dt);
    }
}

void IconMover::Burst(std::size_t i, float dt) {
    engine::Transform* icon = tr[i].get();
    if (icon == nullptr) {
        akiv[i] = false;
        return;
    }
    // The fractional step slows down near its goal; the constant step after it makes sure the
    // burst point is reached.
    engine::Vector3 p = engine::Vector3::Lerp(icon->position(), a[i], dt * kBurstFraction);
    p = engine::Vector3::MoveTowards(p, a[i], kBurstSpeed * dt);
    icon->SetPosition(p);
    // Within one unit counts as arrived. Fly then starts from a[i] itself, so the icon shifts by
    // no more than that.
    if ((p - a[i]).sqrMagnitude() > 1.0f) return;
    akiv[i] = false;
    akiv2[i] = true;
}

void IconMover::Fly(std::size_t i, float dt) {
    engine::Transform* icon = tr[i].get();
    f[i] += kFlightSpeed * dt;
    // A straight line by progress: half way after a quarter of a second. A missing icon still runs
    // its time and ends normally.
    if (icon != nullptr) icon->SetPosition(a[i] + (c[i] - a[i]) * engine::Mathf::Min(f[i], 1.0f));
    if (f[i] < 1.0f) return;
    f[i] = 1.0f;
    if (icon != nullptr) icon->gameObject().SetActive(false);
    // Each coin's clink a little higher than the one before, round a short scale.
    SoundManager::PlaySound(SoundManager::SoundType::Coin, 0.4f, 1.0f + 0.06f * static_cast<float>(i % 5),
                            0.0f);
    engine::Log::Info("Refresh text here");
    akiv2[i] = false;
}

IconMover& AddCoinFlight(MultiRV& offer, engine::Transform* endPoint) {
    engine::RectTransform& rect =
        engine::RectTransform::CreateObject("CoinFlight", offer.transform().parent());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    std::vector<engine::Ref<engine::Transform>> pool;
    // The coins wait hidden; StartMover shows them and Fly hides them again.
    for (std::int32_t i = 0; i < kPoolSize; ++i) {
        engine::GameObject& coin = StandardAssets::CoinIcon(rect.gameObject(), kCoinSize);
        coin.SetActive(false);
        pool.emplace_back(&coin.transform());
    }
    auto& mover = rect.gameObject().AddComponent<IconMover>();
    mover.tr = std::move(pool);
    mover.trEndPoint = endPoint;
    // The offer keeps a Ref rather than a plain pointer, so a reward after the mover is gone
    // starts no flight.
    offer.coinFlight = [flight = engine::Ref<IconMover>(&mover)](engine::Vector3 start, std::int32_t icons,
                                                                 std::int32_t coins) {
        if (IconMover* m = flight.get()) m->StartMover(start, icons, coins);
    };
    return mover;
}

}  // namespace GenoSprint
