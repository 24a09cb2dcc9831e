#pragma once
// VersionsText: writes "VERSION " and the application's version into the text on its object.
#include "platform/object/Component.h"

namespace StandardAssets {

class VersionsText : public engine::Behaviour {
public:
    void OnEnable() override;
};

}  // namespace StandardAssets
