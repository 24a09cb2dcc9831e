/*
 * Steps a particle effect through time: Update passes the scaled frame time to Simulate, which
 * ages and moves the live particles first and then emits new ones, so a newborn is not moved until
 * the next step. Bursts, the steady rate and direct Emit calls all end in EmitOne, which draws
 * from one seeded generator, so changing the order or number of draws changes the effect. Two
 * flags carry the state: a non-looping cycle that ends clears emitting_, while playing_ stays set
 * until the last particle has died.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/runtime/Time.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
}

// Copies the settings and the seed but not live particles, clock or play state; the generator
// restarts from the seed, so the copy does not continue the source's sequence.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      material(other.material),
      seed_(other.seed_),
      rng_(other.seed_) {
    Registry<ParticleSystem>::Add(this);
}

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // A system still emitting is left alone; one whose cycle has ended but whose particles
        // still fly starts over and keeps them.
        if (ps.playing_ && ps.emitting_) return;
        // The lower bound keeps a negative limit from turning into a huge size; above 4096 the
        // vector grows on demand.
        ps.particles_.reserve(static_cast<std::size_t>(std::max(0, std::min(ps.main.maxParticles, 4096))));
        ps.playing_ = true;
        ps.emitting_ = true;
        ps.time_ = 0.0f;
        ps.rateAccumulator_ = 0.0f;
        // Later steps exclude their start time, so bursts at time 0 must fire here, through a
        // window that opens before 0.
        ps.EmitBursts(-1.0f, 0.0f);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        ps.playing_ = false;
        ps.emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    // Zero would stay zero through every xorshift step, so a fixed non-zero seed replaces it.
    seed_ = seed != 0 ? seed : 0x2545F491u;
    rng_ = seed_;
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Simulate(dt * main.simulationSpeed);
}

float ParticleSystem::NextFloat() {
    // xorshift32: small, fast and the same on every platform.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

Vector3 ParticleSystem::InsideUnitSphere() {
    // Redraws points from the enclosing cube until one lies in the ball, which keeps the density
    // even; about 52% of tries succeed.
    for (;;) {
        Vector3 p{NextFloat() * 2.0f - 1.0f, NextFloat() * 2.0f - 1.0f, NextFloat() * 2.0f - 1.0f};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Vector3 pos, dir = Vector3::forward();
    if (shape.enabled) {
        switch (shape.shape) {
            case ParticleShape::Point:
                break;
            case ParticleShape::Sphere:
            case ParticleShape::Hemisphere: {
                Vector3 p = InsideUnitSphere();
                if (shape.shape == ParticleShape::Hemisphere && p.z < 0.0f) p.z = -p.z;
                pos = p * shape.radius;
                dir = p.sqrMagnitude() > 1e-8f ? p.normalized() : Vector3::forward();
                break;
            }
            case ParticleShape::Circle: {
                // The square root spreads points evenly over the disc: a quarter of them fall
                // within half the radius, matching its share of the area.
                float a = NextFloat() * 2.0f * Mathf::PI, r = std::sqrt(NextFloat());
                Vector3 radial{std::cos(a), std::sin(a), 0.0f};
                pos = radial * (r * shape.radius);
                dir = radial;
                break;
            }
            case ParticleShape::Cone: {
                float a = NextFloat() * 2.0f * Mathf::PI, r = std::sqrt(NextFloat());
                Vector3 radial{std::cos(a), std::sin(a), 0.0f};
                pos = radial * (r * shape.radius);
                // The tilt grows from the axis to the rim: with an angle of 25, a particle at half
                // the radius leans 12.5 degrees.
                float tilt = shape.angle * Mathf::Deg2Rad * r;
                dir = Vector3::forward() * std::cos(tilt) + radial * std::sin(tilt);
                break;
            }
        }
    }
    Particle p;
    p.velocity = dir * main.startSpeed;
    p.position = pos;
    // World particles are converted once, at birth, so moving the object later does not drag them
    // along.
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform().TransformPoint(pos);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    p.color = main.startColor;
    p.size = main.startSize;
    p.startLifetime = p.remainingLifetime = main.startLifetime;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

// Bursts whose time falls in (from, to] of the running timeline, cycle after cycle when looping.
void ParticleSystem::EmitBursts(float from, float to) {
    if (!emission.enabled || emission.bursts.empty() || main.duration <= 0.0f) return;
    // A step may cross a cycle's end: with duration 5, going from 4.9 to 5.1 checks cycles 0 and
    // 1, so a burst at time 0 fires at 5.0.
    const int firstCycle = from < 0.0f ? 0 : static_cast<int>(std::floor(from / main.duration));
    const int lastCycle = main.loop ? static_cast<int>(std::floor(to / main.duration)) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle)
        for (const ParticleBurst& b : emission.bursts) {
            float at = static_cast<float>(cycle) * main.duration + b.time;
            if (at > from && at <= to && b.time < main.duration + 1e-6f) Emit(b.count);
        }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f || (!playing_ && particles_.empty())) return;

    Vector3 gravity = Vector3::down() * (kGravity * main.gravityModifier * dt);
    // Turned into local space only when it moves something: that reads the world placement.
    if (main.simulationSpace == ParticleSimulationSpace::Local && main.gravityModifier != 0.0f &&
        !particles_.empty())
        gravity = transform().InverseTransformDirection(gravity);
    // Survivors slide down over the dead in place, keeping their order without a second list.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f) continue;
        p.velocity += gravity;
        p.position += p.velocity * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    if (!isEmitting()) {
        if (particles_.empty()) playing_ = false;  // a finished cycle ends once its last particle died
        return;
    }
    float from = time_;
    float to = time_ + dt;
    if (!main.loop && to >= main.duration) to = main.duration;
    EmitBursts(from, to);
    if (emission.enabled && emission.rateOverTime > 0.0f) {
        // Fractions carry over between steps: at 10 per second and 0.016 s steps, the seventh
        // reaches 1.12, emits one and keeps 0.12.
        rateAccumulator_ += emission.rateOverTime * (to - from);
        int n = static_cast<int>(std::floor(rateAccumulator_));
        rateAccumulator_ -= static_cast<float>(n);
        Emit(n);
    }
    time_ = main.loop && main.duration > 0.0f ? std::fmod(to, main.duration) : to;
    if (!main.loop && time_ >= main.duration) emitting_ = false;
}

// Local particles go through the object's current transform, so they follow it as it moves.
Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == ParticleSimulationSpace::World ? p.position
                                                                  : transform().TransformPoint(p.position);
}

}  // namespace engine
