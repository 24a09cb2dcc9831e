#pragma once
// LoadBar: the loading screen's progress bar; its fill follows LoadScript::loadProgress.
#include "platform/object/Component.h"

namespace engine {
class Image;
}

namespace StandardAssets {

class LoadBar : public engine::Behaviour {
public:
    engine::Image* image = nullptr;

    /// Fill per second of unscaled time.
    static constexpr float kFillSpeed = 5.0f;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace StandardAssets
