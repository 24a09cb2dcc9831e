/*
 * Copies a light's settings and registers the copy itself, because a copy constructor does not run
 * the default constructor that registers other lights.
 */
#include "platform/render/Light.h"

namespace engine {

Light::Light(const Light& other)
    : Behaviour(other),
      type(other.type),
      color(other.color),
      intensity(other.intensity),
      range(other.range),
      spotAngle(other.spotAngle),
      shadows(other.shadows),
      shadowStrength(other.shadowStrength),
      shadowBias(other.shadowBias),
      shadowNormalBias(other.shadowNormalBias),
      shadowNearPlane(other.shadowNearPlane) {
    Registry<Light>::Add(this);
}

}  // namespace engine
