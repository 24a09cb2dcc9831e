#pragma once
// The part of a design-kit button that the session screens restyle: its palette colour, its label and a
// rebuild of its design. The design kit's ButtonScript implements it (colour and label are fields of its
// Button record; Init is Button::Init).
#include <string>

#include "core/config/DesignEnums.h"
#include "platform/object/Component.h"

namespace StandardAssets {

class DesignButton : public engine::Behaviour {
public:
    virtual void SetColor(UIColors color) = 0;
    virtual void SetText(const std::string& text) = 0;
    /// Rebuilds the button's design from its record.
    virtual void Init() = 0;
};

}  // namespace StandardAssets
