#pragma once
// Where things of the game are on the screen and what the game is doing, for tests and tools that tap and
// look where a player would without writing the layout into them. Both front ends use it: the page's tests
// ask for one thing at a time, the desktop's --probe writes whole lines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Rect.h"

namespace GenoSprint::Probe {

// The screen rectangle, in pixels from the lower left (as the input script has them), of a thing the game
// shows: "container N" (the Nth container of the carousel), "part N" (the part the player's dinosaur grew
// from that container, once it shows), "dinosaur" (the player's lab dinosaur), "syringe", "start pad",
// "hint text" and "hint hand" (while the hint shows), "runner" (the player's race body), "marker" (the
// mark over it), "hud" (what the level HUD draws), "podium N" (the body on the Nth place, once there), or
// any scene object by name (UI objects by their rectangle, others by the bounds of what they draw).
// Nothing for what is not shown.
std::optional<engine::Rect> ScreenRectOf(std::string_view name);

// The same rectangle measured from the top left, as a page's canvas has it.
engine::Rect FromTop(engine::Rect rect);

// The state of the level flow as one line of JSON: scene, menu, countdown, race, finished, winPanel.
std::string FlowState();

// One line of JSON for the frame: the flow state, the hint's gesture (a tap at "from", or a drag from
// "from" to "to", in pixels from the lower left) and the rectangles of every named thing shown.
std::string ProbeLine(std::int64_t frame);

}  // namespace GenoSprint::Probe
