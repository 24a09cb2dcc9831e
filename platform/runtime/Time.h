#pragma once
// Frame time. Game time is real time times the time scale; UI animations and waits that must run while the
// game is paused use the unscaled values.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0.0;          // game time since start
    double unscaledTime = 0.0;  // real time since start
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::int64_t frameCount = 0;
    double fixedAccumulator = 0.0;
    bool inFixedStep = false;
};

class Time {
public:
    // Inside a fixed step these give the fixed step's values.
    static float deltaTime();
    static float time();
    static float unscaledDeltaTime();
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float fixedDeltaTime();
    static float timeScale();
    static std::int64_t frameCount();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float step);
    static void SetMaximumDeltaTime(float maxStep);
};

}  // namespace engine
