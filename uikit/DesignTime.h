#pragma once
// Whether the kit runs inside the design-time shape tool rather than the running game. The tool sets it while
// it builds; in the game it stays false. Components that behave differently while a designer edits (the shape
// builder, the drop shadow) read it.
#include "uikit/KitState.h"

namespace StandardAssets::DesignTime {

inline bool& active = kitState.designTime;

}  // namespace StandardAssets::DesignTime
