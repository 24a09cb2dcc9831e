#pragma once
// The design kit's own enumerations (those no configuration key uses). Scene data stores them by these
// integer values; the member names double as texts.
#include "core/config/EnumNames.h"

namespace StandardAssets {

/// Kind of UI element; nothing depends on it.
enum class UIType : int { Button = 0, Panel = 1 };

/// Animated effect on a button.
enum class UIVFX : int { none = 0, gloss = 1, glow = 2 };

/// Button size class.
enum class UIButtonSize : int { XSmall = 0, Small = 1, Medium = 2, Large = 3, Round = 4, SmallIcon = 5 };

/// Button height class.
enum class UIButtonHeight : int { def = 0, big = 1, biggest = 2 };

enum class UIIcon : int {
    Lock = 0,
    Ad = 1,
    Shop = 2,
    Settings = 3,
    Sound = 4,
    Haptic = 5,
    Back = 6,
    Restart = 7,
    Alert = 8,
    x = 9,
    Timer = 10,
    None = 11
};

/// Outcome shown by the level bar.
enum class EndOutcome : int { Win = 0, Lose = 1, Bonus = 2 };

/// Whether a text or icon may carry a drop shadow.
enum class UIShadow : int { ShadowEnabled = 0, None = 1 };

/// Layer identity inside a built shape; also the layer's child index, so later layers draw on top.
enum class UILayer : int {
    outoutline = 0,
    outline = 1,
    top = 2,
    back = 3,
    front = 4,
    txtOutline = 5,
    txtFront = 6,
    icon = 7,
    parent = 8
};

template <>
struct EnumNames<UIVFX> {
    static constexpr std::array<std::string_view, 3> names{"none", "gloss", "glow"};
};
template <>
struct EnumNames<UIButtonSize> {
    static constexpr std::array<std::string_view, 6> names{"XSmall", "Small", "Medium",
                                                           "Large",  "Round", "SmallIcon"};
};
template <>
struct EnumNames<UIButtonHeight> {
    static constexpr std::array<std::string_view, 3> names{"def", "big", "biggest"};
};
template <>
struct EnumNames<UIIcon> {
    static constexpr std::array<std::string_view, 12> names{"Lock",  "Ad",     "Shop",  "Settings",
                                                            "Sound", "Haptic", "Back",  "Restart",
                                                            "Alert", "x",      "Timer", "None"};
};
template <>
struct EnumNames<UILayer> {
    static constexpr std::array<std::string_view, 9> names{"outoutline", "outline",  "top",  "back",  "front",
                                                           "txtOutline", "txtFront", "icon", "parent"};
};

}  // namespace StandardAssets
