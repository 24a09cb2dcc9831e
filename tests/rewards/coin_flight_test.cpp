// The coin flight: the reward's shares over the icons, the burst and the half-second flight to the counter,
// the pool's slots reused in turn; the coin counter hidden unless coins are on.
#include <gtest/gtest.h>

#include <numeric>

#include "app/Subsystems.h"
#include "core/Config.h"
#include "core/config/ConfigOverride.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/ui/RectTransform.h"
#include "rewards/CoinBar.h"
#include "rewards/IconMover.h"
#include "tests/support/CaseNames.h"
#include "uikit/KitWidgets.h"

namespace GenoSprint::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Checks how a coin reward is split over icons, how the icons travel, and whether the counter
// shows. The first test calls the share function alone. The flight tests run a real mover over a
// pool of ten icons, launch it with StartMover and step the host frame by frame while reading the
// mover's state. The pool is used as a ring, so the slots a launch takes depend on the launches
// before it. The counter test builds its own engine for each setting of the coin switch.
TEST(CoinShares, AddUpToTheRewardOverAtMostTheIconLimit) {
    struct Case {
        std::int32_t icons, coins;
        std::vector<std::int32_t> shares;
    };
    // Shares differ by at most one, with the larger ones last: 25 coins over 10 icons give five of
    // 2 and five of 3, 10 + 15 = 25. With 3 coins only three icons fly, so no icon carries
    // nothing.
    for (const Case& c : {Case{10, 25, {2, 2, 2, 2, 2, 3, 3, 3, 3, 3}}, Case{10, 3, {1, 1, 1}},
                          Case{10, 0, {}}, Case{0, 25, {}}, Case{4, 10, {2, 2, 3, 3}}}) {
        const std::int32_t n = std::min(c.icons, c.coins);
        std::vector<std::int32_t> shares;
        // Clamped before the cast, because a negative count turned into size_t would ask for an
        // enormous reserve.
        shares.reserve(static_cast<std::size_t>(std::max(n, 0)));
        for (std::int32_t i = 0; i < n; ++i) shares.push_back(IconMover::Share(i, n, c.coins));
        EXPECT_EQ(shares, c.shares) << c.icons << " icons, " << c.coins << " coins";
    }
}

class CoinFlight : public ::testing::Test {
protected:
    // The end point and all ten icons are in place before the build closes, and one frame runs so
    // that the tests start from a mover that has been through a frame. The icons start inactive,
    // which is how Active tells an unused slot from a launched one.
    CoinFlight() {
        ResetProcess();
        engine_.BeginBuild();
        GameObject& root = GameObject::Create("Flight");
        GameObject& end = GameObject::Create("Counter");
        end.transform().SetPosition(kEnd);
        mover = &root.AddComponent<IconMover>();
        for (int i = 0; i < 10; ++i) {
            GameObject& icon = GameObject::Create("Coin", &root.transform());
            icon.SetActive(false);
            mover->tr.emplace_back(&icon.transform());
        }
        mover->trEndPoint = &end.transform();
        engine_.EndBuild();
        host_.RunFrames(1);
    }
    ~CoinFlight() override { ResetProcess(); }

    std::vector<int> Active() const {
        std::vector<int> out;
        for (std::size_t i = 0; i < mover->tr.size(); ++i)
            if (mover->tr[i]->gameObject().activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Sums the whole pool and not one launch, so it equals a reward only after a single launch.
    std::int32_t Carried() const { return std::accumulate(mover->value.begin(), mover->value.end(), 0); }

    static constexpr Vector3 kEnd{600.0f, 1200.0f, 0.0f};
    engine::Engine engine_;
    // Declared after engine_, on which it is constructed, and so destroyed before it.
    engine::HeadlessHost host_{engine_};
    IconMover* mover = nullptr;
};

// Ten icons burst out to points within the burst radius, then each flies for half a second towards the
// counter and is gone when it lands.
TEST_F(CoinFlight, IconsBurstOutThenReachTheCounterInHalfASecond) {
    const Vector3 start{360.0f, 500.0f, 0.0f};
    mover->StartMover(start, 10, 25);
    EXPECT_EQ(Active().size(), 10u);
    EXPECT_EQ(Carried(), 25);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_LE((mover->a[i] - start).magnitude(), IconMover::kBurstRadius + 1e-3f);
    // -1 means not seen yet. Frames count from 1, so a recorded frame can't be mistaken for it.
    std::vector<int> flightStart(10, -1), landed(10, -1);
    for (int frame = 1; frame <= 180; ++frame) {
        host_.RunFrames(1);
        for (std::size_t i = 0; i < 10; ++i) {
            if (flightStart[i] < 0 && mover->akiv2[i]) {
                flightStart[i] = frame;
                // One frame of 1/60 s is 2/60 of a half-second flight.
                EXPECT_NEAR(mover->f[i], 2.0f / 60.0f, 1e-4f)
                    << "the flight began this frame, at the burst point";
            }
            // Keeps only the first frame on which the icon is found inactive. All ten were active
            // right after the launch, so this can only mean that the icon has finished.
            if (landed[i] < 0 && !mover->tr[i]->gameObject().activeSelf()) landed[i] = frame;
        }
    }
    for (std::size_t i = 0; i < 10; ++i) {
        ASSERT_GE(flightStart[i], 1) << i;
        // Allows one frame either way around 30. An icon that never landed still holds -1 and
        // fails here.
        EXPECT_NEAR(landed[i] - flightStart[i], 30, 1) << "half a second of flight at 60 frames: icon " << i;
        EXPECT_FLOAT_EQ(mover->f[i], 1.0f);
    }
}

TEST_F(CoinFlight, NoIconsForNothing) {
    // No coins and no icons each leave nothing to launch. The index must stay put too, or the next
    // launch would skip slots.
    mover->StartMover({}, 10, 0);
    mover->StartMover({}, 0, 50);
    EXPECT_TRUE(Active().empty());
    EXPECT_EQ(mover->index, 0);
}

// A second launch goes on with the next slots and then wraps to the first, restarting an icon that was still
// in flight from the new start.
TEST_F(CoinFlight, ASecondLaunchTakesTheNextSlotsAndWrapsToTheFirst) {
    // Six coins under a limit of ten take six slots, 0 to 5, and leave the index at 6.
    mover->StartMover({100.0f, 100.0f, 0.0f}, 10, 6);
    EXPECT_EQ(Active(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_TRUE(host_.RunUntil([&] { return static_cast<bool>(mover->akiv2[0]); }, 120)) << "slot 0 flies";
    const Vector3 second{500.0f, 300.0f, 0.0f};
    mover->StartMover(second, 10, 6);
    // The second six take 6, 7, 8, 9, 0 and 1, so the index ends at (6 + 6) mod 10 = 2. Slots 2 to
    // 5 are still out from the first launch, which is why all ten are active.
    EXPECT_EQ(Active(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(mover->index, 2);
    for (std::size_t slot : {0u, 1u}) {
        EXPECT_TRUE(mover->akiv[slot]) << "bursting again";
        EXPECT_FALSE(mover->akiv2[slot]) << "no longer in the old flight";
        EXPECT_EQ(mover->tr[slot]->position(), second);
    }
}

class CoinCounter : public ::testing::TestWithParam<bool> {};

TEST_P(CoinCounter, IsShownOnlyWhenCoinsAreOn) {
    ResetProcess();
    // Declared outside the block below, so the setting holds from the building of the bar to the
    // end of the engine.
    StandardAssets::ConfigOverride<bool> coins(StandardAssets::Config::GameSettings.coinOn, GetParam());
    {
        // The inner block destroys the host and then the engine before the process state is reset
        // at the end.
        engine::Engine engine;
        engine::HeadlessHost host(engine);
        engine.BeginBuild();
        StandardAssets::KitResources();
        GameObject& canvas = engine::RectTransform::CreateObject("CoinsCanvas").gameObject();
        engine::Transform& coin = BuildCoinBar(canvas);
        engine.EndBuild();
        host.RunFrames(1);
        GameObject* bar = GameObject::Find("CoinBar");
        // The bar must exist in both cases: with coins off it is built and inactive, not left out.
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->activeSelf(), GetParam());
        EXPECT_TRUE(coin.IsChildOf(bar->transform()));
    }
    ResetProcess();
}
INSTANTIATE_TEST_SUITE_P(CoinOn, CoinCounter, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& p) {
    return CaseNames::YesNo(p.param, "CoinsOn", "CoinsOff");
});

}  // namespace
}  // namespace GenoSprint::testing
