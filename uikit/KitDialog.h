#pragma once
// The kit's message dialog, for what the player must read before playing on: a veil that dims the screen
// and takes every tap, a panel that pops in with a title ribbon, a message of a few lines and one button
// that closes it. Colours, shapes and fonts come from the design settings like every kit widget's.
#include <functional>
#include <string>

#include "platform/object/GameObject.h"

namespace StandardAssets {

struct KitDialogText {
    std::string title;
    std::string message;  // wrapped to the panel; kept as written (no upper case)
    std::string button = "OK";
};

/// Builds the dialog over `parent` (a canvas); the button hides it and then calls `onClose`.
engine::GameObject& KitDialog(engine::GameObject& parent, const KitDialogText& text,
                              std::function<void()> onClose);

}  // namespace StandardAssets
