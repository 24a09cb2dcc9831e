// The sound effects: per-type sources and cooldowns, the sound option, clip choice, delayed requests and the
// shipped clip table.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/Values.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOut.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/runtime/HeadlessHost.h"
#include "presentation/SoundManager.h"

namespace GenoSprint {
namespace {

using Type = SoundManager::SoundType;
// Frame length in seconds given to the host. Start block, cooldowns and delays pass in simulated
// time, so the tests don't depend on the speed of the machine.
constexpr float kStep = 0.02f;

// The name is what the tests later read back to tell which clip was played.
std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(800, 0.1f), 1, 8000);
}

// Runs a manager in a headless engine and reads what would have been heard from the audio
// recorder. Tests usually call Manager() and then Ready(), since requests made before the start
// block has passed are dropped.
class SoundManagerTest : public ::testing::Test {
protected:
    // The sound option, the random state, the recorder and the request list are static and outlive
    // a test, so each test sets them back. The fixed seed makes the clip choice repeatable.
    void SetUp() override {
        StandardAssets::Values::soundOn = true;
        engine::Random::InitState(5);
        engine::Audio::recorder().Clear();
        SoundManager::ClearRequests();
    }
    // Some tests end with the sound switched off, which must not leak into tests outside this
    // fixture.
    void TearDown() override { StandardAssets::Values::soundOn = true; }

    // A manager with one clip per type (named after it) and three clips for Water.
    SoundManager& Manager() {
        auto& m = engine::GameObject::Create("Sounds").AddComponent<SoundManager>();
        // Relies on the enum values running from 0 to kSoundTypeCount - 1 without gaps.
        for (int i = 0; i < SoundManager::kSoundTypeCount; ++i) {
            SoundManager::Sounds entry;
            entry.sound = static_cast<Type>(i);
            entry.soundName = ToString(entry.sound);
            entry.audioClip.push_back(Clip(entry.soundName));
            if (entry.sound == Type::Water)
                for (const char* extra : {"Water2", "Water3"}) entry.audioClip.push_back(Clip(extra));
            m.sounds.push_back(std::move(entry));
        }
        // The table is filled before the first frame, so start-up work done in that frame sees all
        // entries. The frame takes just 0.02 s, which leaves the start block in force.
        host_.RunFrames(1);
        return m;
    }
    // Past the blocked start of the manager.
    void Ready() { host_.RunSeconds(0.1f); }
    // A view of the recorder's live list, so it has to be read again after each request. Tests
    // assert the size before they index into it.
    static const std::vector<engine::AudioPlay>& Plays() { return engine::Audio::recorder().plays(); }

    engine::Engine engine_;
    // Built from engine_ and therefore declared after it.
    engine::HeadlessHost host_{engine_, kStep};
};

TEST_F(SoundManagerTest, EveryTypeHasItsOwnSourceUnderTheManager) {
    SoundManager& m = Manager();
    ASSERT_EQ(m.audioSource.size(), static_cast<std::size_t>(SoundManager::kSoundTypeCount));
    EXPECT_EQ(m.soundCounts, SoundManager::kSoundTypeCount);
    for (const auto& source : m.audioSource) {
        ASSERT_TRUE(source);
        EXPECT_EQ(source->transform().parent(), &m.transform());
    }
    EXPECT_EQ(SoundManager::scr.get(), &m);
}

TEST_F(SoundManagerTest, RequestsRightAfterTheStartAreDropped) {
    Manager();
    SoundManager::PlaySound(Type::GetDNA, 1.0f, 1.0f, 0.0f);
    EXPECT_TRUE(Plays().empty());
    // The count is still 1 after the second request, which shows that the early one was dropped
    // and not merely held back until the block ended.
    Ready();
    SoundManager::PlaySound(Type::GetDNA, 1.0f, 1.0f, 0.0f);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip->name(), "GetDNA");
}

struct CooldownCase {
    const char* name;
    Type first;
    Type second;
    float gap;  // seconds between the two requests
    std::size_t played;
};

// Requests 0.05 s apart fall within the cooldown and those 0.12 s apart do not. The third case has
// no gap at all, which shows that cooldowns are kept per type.
TEST_F(SoundManagerTest, OneTypeWaitsItsCooldownWhileOthersOverlap) {
    const CooldownCase cases[] = {
        {"same type 0.05 s apart", Type::HitWall, Type::HitWall, 0.05f, 1},
        {"same type 0.12 s apart", Type::HitWall, Type::HitWall, 0.12f, 2},
        {"two types in one frame", Type::HitWall, Type::BreakWall, 0.0f, 2},
    };
    Manager();
    for (const CooldownCase& c : cases) {
        // Also lets the cooldown left by the previous case run out. The last case starts just 0.1
        // s after a HitWall sound and still expects both of its sounds.
        Ready();
        engine::Audio::recorder().Clear();
        SoundManager::PlaySound(c.first, 0.3f, 1.0f, 0.0f);
        if (c.gap > 0.0f) host_.RunSeconds(c.gap);
        SoundManager::PlaySound(c.second, 0.3f, 1.0f, 0.0f);
        EXPECT_EQ(Plays().size(), c.played) << c.name;
    }
}

TEST_F(SoundManagerTest, PlaysAtTheRequestedVolumeAndPitch) {
    Manager();
    Ready();
    SoundManager::PlaySound(Type::Water, 0.2f, 1.2f, 0.0f);
    // No frame has run since the request, so one without a delay plays within the call itself.
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.2f);
    EXPECT_FLOAT_EQ(Plays()[0].pitch, 1.2f);
    EXPECT_TRUE(Plays()[0].oneShot);
}

TEST_F(SoundManagerTest, WithSoundOffNothingPlaysAndNoCooldownStarts) {
    Manager();
    Ready();
    StandardAssets::Values::soundOn = false;
    SoundManager::PlaySound(Type::ObstacleHit, 1.0f, 1.0f, 0.0f);
    EXPECT_TRUE(Plays().empty());
    StandardAssets::Values::soundOn = true;
    // Made at the same simulated instant as the refused request, so even the shortest cooldown
    // started by that one would silence it.
    SoundManager::PlaySound(Type::ObstacleHit, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(Plays().size(), 1u) << "the ignored request blocked the type";
}

TEST_F(SoundManagerTest, EachOfSeveralClipsIsPickedAboutEquallyOften) {
    Manager();
    std::map<std::string, int> picks;
    constexpr int kRequests = 300;
    for (int i = 0; i < kRequests; ++i) {
        // Waits out the cooldown, so that each of the 300 requests plays and counts as one pick.
        Ready();
        engine::Audio::recorder().Clear();
        SoundManager::PlaySound(Type::Water, 0.2f, 1.0f, 0.0f);
        ASSERT_EQ(Plays().size(), 1u);
        ++picks[Plays()[0].clip->name()];
    }
    ASSERT_EQ(picks.size(), 3u);
    for (const auto& [name, count] : picks) {
        // An even choice gives 300 / 3 = 100 picks per clip. The limits allow 30 either way, more
        // than three standard deviations of about 8.
        EXPECT_GT(count, 70) << name;
        EXPECT_LT(count, 130) << name;
    }
}

// The sound option counts when the request is made, not when it plays. With a delay of 0.3 s the
// check at 0.2 s finds nothing and the one at 0.4 s finds the sound, with the volume and pitch it
// was asked for.
TEST_F(SoundManagerTest, ADelayedRequestIsCheckedWhenMadeAndPlaysAfterItsDelay) {
    Manager();
    Ready();
    SoundManager::PlaySound(Type::SetDNA, 0.5f, 0.9f, 0.3f);
    StandardAssets::Values::soundOn = false;  // switched off after the request: the request still stands
    host_.RunSeconds(0.2f);
    EXPECT_TRUE(Plays().empty());
    host_.RunSeconds(0.2f);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip->name(), "SetDNA");
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(Plays()[0].pitch, 0.9f);
}

TEST_F(SoundManagerTest, WithoutAManagerOrAnEntryARequestIsOnlyRecorded) {
    // No manager exists yet, so this request has nowhere to play.
    SoundManager::PlaySound(Type::Win, 1.0f, 1.0f, 0.0f);
    auto& m = engine::GameObject::Create("Sounds").AddComponent<SoundManager>();
    m.sounds.push_back({"BodyPart", Type::BodyPart, {Clip("BodyPart")}});
    host_.RunFrames(1);
    // With the start block over, the missing table entry is the one reason left for the next
    // request to stay silent.
    Ready();
    SoundManager::PlaySound(Type::Water, 1.0f, 1.0f, 0.0f);
    EXPECT_TRUE(Plays().empty());
    // Both requests are listed although neither played, so the list records what was asked for and
    // not what was heard.
    EXPECT_EQ(SoundManager::requests().size(), 2u);
}

TEST_F(SoundManagerTest, TheShippedClipTableHasAClipForEveryType) {
    // The table is checked straight after this call, without running a frame, so it must be filled
    // by the time the call returns.
    SoundManager& m = AddSoundManager();
    ASSERT_EQ(m.sounds.size(), static_cast<std::size_t>(SoundManager::kSoundTypeCount));
    for (int i = 0; i < SoundManager::kSoundTypeCount; ++i) {
        const auto* clips = m.GetClip(static_cast<Type>(i));
        // The lookup returns a pointer, so a type without an entry has to stop the test here,
        // before the pointer is used.
        ASSERT_NE(clips, nullptr) << i;
        ASSERT_EQ(clips->size(), 1u) << ToString(static_cast<Type>(i));
        EXPECT_FALSE((*clips)[0]->empty()) << ToString(static_cast<Type>(i));
    }
}

}  // namespace
}  // namespace GenoSprint
