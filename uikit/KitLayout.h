#pragma once
// Placing UI objects on the 720 x 1280 reference canvas: anchored at one point of the parent, or stretched
// over it.
#include <string>

#include "platform/math/Vector2.h"
#include "platform/object/GameObject.h"

namespace engine {
class RectTransform;
}

namespace StandardAssets {

/// Anchors a rect at one point of its parent (0..1 each axis), with the same pivot, an offset and a size.
void Place(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
void Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
void Stretch(engine::RectTransform& rect);
/// A new UI object stretched over its parent.
engine::GameObject& UiObject(const std::string& name, engine::GameObject& parent);

/// The safe area of the reference canvas: what takes taps keeps this far from the screen's edges, clear of
/// a phone's rounded corners, notch and home bar (reference units).
struct Insets {
    float left, right, top, bottom;
};
inline constexpr Insets kSafeInsets{16.0f, 16.0f, 24.0f, 16.0f};

// Anchor points.
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kMiddle{0.5f, 0.5f};

}  // namespace StandardAssets
