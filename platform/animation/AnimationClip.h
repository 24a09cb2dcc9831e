#pragma once
// An animation clip: curves that drive properties of the animated object or of objects below it (by path),
// and events that call named operations of the animated object's behaviours at given times.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Hash.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

enum class CurveProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active,      // the object is active while the value is above 0.5
    Registered,  // a float property registered in AnimatedProperties ("CanvasGroup.alpha")
};

enum class Interpolation {
    Linear,
    Smooth,  // eases out of and into every key (flat tangents)
};

struct AnimationCurve {
    std::string path;  // "" is the animated object itself, else "child/grandchild"
    CurveProperty property = CurveProperty::LocalPositionX;
    std::string registeredName;  // for Registered: "Type.property"
    NameHash registeredHash = 0;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe> keys;  // sorted by time

    float Evaluate(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    NameHash functionHash = 0;
};

class AnimationClip {
public:
    std::string name;
    float length = 1.0f;  // seconds
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // sorted by time

    // Builder: each call returns the clip for chaining.
    AnimationClip& Curve(std::string path, CurveProperty property, std::vector<Keyframe> keys,
                         Interpolation interpolation = Interpolation::Linear);
    AnimationClip& RegisteredCurve(std::string path, std::string typeAndProperty, std::vector<Keyframe> keys,
                                   Interpolation interpolation = Interpolation::Linear);
    AnimationClip& Event(float time, std::string function);

    // Parses "localPosition.x", "localEulerAngles.y", "localScale.z", "active" or "Type.property".
    static bool ParseProperty(const std::string& text, CurveProperty& property);
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
