#pragma once
// Effects drawn with the graphic on the same object: a drop shadow (one offset copy) and an outline
// (four offset copies). An outline is a kind of shadow, so a lookup of shadows finds outlines too.
#include "platform/math/Color.h"
#include "platform/object/GameObject.h"

namespace engine {

class Shadow : public Behaviour {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};  // canvas units
    bool useGraphicAlpha = true;
};

class Outline : public Shadow {};

}  // namespace engine
