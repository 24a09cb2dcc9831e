#pragma once
// A particle effect simulated headless and deterministically: a renderer draws its live particles as
// camera-facing billboards. Emission by rate and bursts from a simple shape, straight flight under gravity.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Registry.h"

namespace engine {

enum class ParticleShape { Point, Sphere, Hemisphere, Circle, Cone };
enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 0;
};

struct Particle {
    Vector3 position;  // in the system's simulation space
    Vector3 velocity;
    Color color;
    float size = 1.0f;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
};

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;  // seconds of one emission cycle
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        float gravityModifier = 0.0f;  // times 9.81 downwards in world space
        int maxParticles = 1000;
        bool playOnAwake = true;  // plays whenever the system is enabled
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<ParticleBurst> bursts;
    };
    // Emits from the object's origin region; directions centre on local +z (sphere: outwards).
    struct ShapeModule {
        bool enabled = true;
        ParticleShape shape = ParticleShape::Cone;
        float radius = 1.0f;
        float angle = 25.0f;  // cone half angle, degrees
    };

    ParticleSystem() { Registry<ParticleSystem>::Add(this); }
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override { Registry<ParticleSystem>::Remove(this); }
    static const std::vector<ParticleSystem*>& all() { return Registry<ParticleSystem>::all(); }

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    std::shared_ptr<Material> material;  // the billboard's look (colour, texture)

    // Starts (or resumes) emission from the start of a cycle; with children also every system below.
    void Play(bool withChildren = true);
    // Ends emission; live particles fly out their lifetime unless cleared.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits at once, playing or not.
    void Emit(int count);
    // Advances the simulation by dt seconds (the frame loop calls it with the frame time).
    void Simulate(float dt);
    // Restarts the random sequence; the same seed and steps give the same particles.
    void SetRandomSeed(std::uint32_t seed);

    // True from Play until Stop, or until a non-looping cycle ended and its last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }
    Vector3 WorldPosition(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void EmitOne();
    void EmitBursts(float from, float to);
    float NextFloat();  // 0..1
    Vector3 InsideUnitSphere();

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float rateAccumulator_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    std::uint32_t seed_ = 0x2545F491u;
    std::uint32_t rng_ = 0x2545F491u;
};

}  // namespace engine
