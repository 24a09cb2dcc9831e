#pragma once
// A light of the scene with its shadow parameters.
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "platform/render/Registry.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    Light() { Registry<Light>::Add(this); }
    Light(const Light& other);
    ~Light() override { Registry<Light>::Remove(this); }

    // Every light alive (enabled or not), in creation order.
    static const std::vector<Light*>& all() { return Registry<Light>::all(); }

    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;      // point and spot
    float spotAngle = 30.0f;  // degrees
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float shadowBias = 0.05f;
    float shadowNormalBias = 0.4f;
    float shadowNearPlane = 0.2f;
};

}  // namespace engine
