/*
 * Advances particle systems by hand with fixed time steps and checks counts, positions and playing
 * state. MakeSystem returns a stopped, empty system; a test then sets its values, calls Play and
 * repeats Simulate. Long lifetimes turn the particle count into a count of everything emitted,
 * while short ones let the tests watch particles die. The last test leaves the stepping to the
 * engine's frame loop instead.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Engine.h"

using namespace engine;

namespace {

ParticleSystem& MakeSystem(const char* name) {
    GameObject& go = GameObject::Create(name);
    ParticleSystem& ps = go.AddComponent<ParticleSystem>();
    ps.main.playOnAwake = false;
    // Turning playOnAwake off comes too late for a system that has already started, so it is
    // stopped and its particles are cleared.
    ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);  // it played on being added
    return ps;
}

TEST(ParticleEmission, TheSameSeedAndStepsGiveTheSameParticles) {
    Engine engine;
    auto run = [](ParticleSystem& ps, std::uint32_t seed) {
        // Set before Play, because the burst at time 0 already draws on the random numbers.
        ps.SetRandomSeed(seed);
        ps.main.startLifetime = 1.5f;
        ps.main.gravityModifier = 0.5f;
        ps.shape.shape = ParticleShape::Sphere;
        ps.emission.rateOverTime = 40;
        ps.emission.bursts = {{0.0f, 12}};
        ps.Play();
        // 90 steps of 1/60 make 1.5 seconds, one full lifetime at 40 particles a second.
        for (int i = 0; i < 90; ++i) ps.Simulate(1.0f / 60.0f);
    };
    ParticleSystem& a = MakeSystem("a");
    ParticleSystem& b = MakeSystem("b");
    ParticleSystem& c = MakeSystem("c");
    run(a, 7);
    run(b, 7);
    run(c, 8);
    // Guards against comparing two empty systems, which would pass without showing anything.
    ASSERT_GT(a.particleCount(), 0);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    bool differsFromOtherSeed = false;
    for (int i = 0; i < a.particleCount(); ++i) {
        // Exact equality with no tolerance: the same seed and steps must repeat the same
        // arithmetic.
        EXPECT_EQ(a.particles()[static_cast<std::size_t>(i)].position.x,
                  b.particles()[static_cast<std::size_t>(i)].position.x);
        EXPECT_EQ(a.particles()[static_cast<std::size_t>(i)].position.y,
                  b.particles()[static_cast<std::size_t>(i)].position.y);
        EXPECT_EQ(a.particles()[static_cast<std::size_t>(i)].position.z,
                  b.particles()[static_cast<std::size_t>(i)].position.z);
        // The other seed may leave fewer particles, so its count is checked before indexing. One
        // differing position is enough.
        if (i < c.particleCount() && !(a.particles()[static_cast<std::size_t>(i)].position ==
                                       c.particles()[static_cast<std::size_t>(i)].position))
            differsFromOtherSeed = true;
    }
    EXPECT_TRUE(differsFromOtherSeed);
}

TEST(ParticleEmission, RateAndBurstsEmitTheirCountsCycleAfterCycle) {
    Engine engine;
    ParticleSystem& ps = MakeSystem("bursts");
    ps.main.duration = 1.0f;
    // Far longer than the test, so no particle dies and the count is the total emitted.
    ps.main.startLifetime = 100.0f;
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{0.0f, 5}, {0.5f, 3}};
    ps.Play();
    // The burst at time 0 comes with Play itself, before any Simulate.
    EXPECT_EQ(ps.particleCount(), 5);
    for (int i = 0; i < 5; ++i) ps.Simulate(0.1f);
    // Half a second in, the second burst adds 3 to the first 5.
    EXPECT_EQ(ps.particleCount(), 8);
    for (int i = 0; i < 6; ++i) ps.Simulate(0.1f);  // crosses into the second cycle
    // At 1.1 seconds the new cycle has fired its first burst again, 8 + 5. Its second is not due
    // until 1.5.
    EXPECT_EQ(ps.particleCount(), 13);

    ParticleSystem& rate = MakeSystem("rate");
    rate.main.startLifetime = 100.0f;
    rate.emission.rateOverTime = 10;
    rate.Play();
    for (int i = 0; i < 10; ++i) rate.Simulate(0.1f);
    // 10 a second for one second.
    EXPECT_EQ(rate.particleCount(), 10);
}

TEST(ParticleEmission, StopEndsEmissionAndParticlesLiveOutTheirLifetime) {
    Engine engine;
    ParticleSystem& ps = MakeSystem("ps");
    ps.main.startLifetime = 0.5f;
    ps.emission.rateOverTime = 20;
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    for (int i = 0; i < 5; ++i) ps.Simulate(0.05f);
    const int alive = ps.particleCount();
    ASSERT_GT(alive, 0);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    ps.Simulate(0.05f);
    // After Stop nothing is added, so the count can only stay or fall.
    EXPECT_LE(ps.particleCount(), alive);
    // Together with the step above this makes 0.55 seconds since Stop, longer than the 0.5 second
    // lifetime of even the youngest particle.
    for (int i = 0; i < 10; ++i) ps.Simulate(0.05f);
    EXPECT_EQ(ps.particleCount(), 0);

    ps.Play();
    ps.Simulate(0.1f);
    // Clearing removes the particles at once instead of letting them live out their time.
    ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleEmission, AOneShotStopsPlayingWhenItsLastParticleDies) {
    Engine engine;
    ParticleSystem& ps = MakeSystem("splash");
    ps.main.loop = false;
    ps.main.duration = 0.2f;
    ps.main.startLifetime = 0.5f;
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{0.0f, 4}};
    ps.Play();
    // At 0.4 seconds emission has ended, at 0.2, but the particles live until 0.5. The system
    // therefore still plays without emitting.
    for (int i = 0; i < 4; ++i) ps.Simulate(0.1f);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 4);
    ps.Simulate(0.1f);
    // The second step brings the time to 0.6, clear of rounding at exactly 0.5.
    ps.Simulate(0.1f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticleEmission, PlayReachesChildSystemsAndTheFrameLoopAdvancesThem) {
    Engine engine;
    GameObject& parent = GameObject::Create("effect");
    // Kept inactive while the systems are added, so that neither starts before playOnAwake is
    // turned off.
    parent.SetActive(false);
    ParticleSystem& root = parent.AddComponent<ParticleSystem>();
    root.main.playOnAwake = false;
    GameObject& child = GameObject::Create("sparks", &parent.transform());
    ParticleSystem& sparks = child.AddComponent<ParticleSystem>();
    sparks.main.playOnAwake = false;
    parent.SetActive(true);
    sparks.main.gravityModifier = 1.0f;
    // With no starting speed, gravity alone gives the particle its velocity.
    sparks.main.startSpeed = 0.0f;
    sparks.emission.rateOverTime = 0;
    sparks.emission.bursts = {{0.0f, 1}};
    root.Play();
    EXPECT_TRUE(sparks.isPlaying());
    ASSERT_EQ(sparks.particleCount(), 1);
    // Half a second of frames with no Simulate call, so any movement comes from the engine's loop.
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60.0f);
    const Particle& p = sparks.particles()[0];
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f);
    // Free fall for half a second covers about 1.23 units. Stepped motion differs slightly from
    // that, so only a drop beyond 1 is required.
    EXPECT_LT(p.position.y, -1.0f);
}

}  // namespace
