#pragma once
// Where things of the game are on the screen and what the game is doing, asked by the page's tests so that
// they tap and look where a player would without writing the layout into the test.
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Rect.h"

namespace engine::web {

// The screen rectangle, in pixels from the canvas's top left, of a thing the game shows: "container N"
// (the Nth container of the carousel), "part N" (the part the player's dinosaur grew from that container,
// once it shows), "dinosaur" (the player's lab dinosaur), "start pad", or any scene object by name (UI
// objects by their rectangle, others by the bounds of what they draw). Nothing for what is not shown.
std::optional<Rect> ScreenRectOf(std::string_view name);

// The state of the level flow as one line of JSON: scene, menu, countdown, race, finished, winPanel.
std::string FlowState();

}  // namespace engine::web
