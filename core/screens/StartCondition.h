#pragma once
// StartCondition: the "TAP TO START" hint of the lab. The image behind the text belongs to the Amur design.
#include "platform/object/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace StandardAssets {

class StartCondition : public engine::Behaviour {
public:
    engine::Text* text = nullptr;
    engine::Image* image = nullptr;

    void Start() override { Init(); }

    void Init();
    void SetVersion();
};

}  // namespace StandardAssets
