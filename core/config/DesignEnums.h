#pragma once
// Design enumerations of the configuration. Configuration and scene data store them by these integer values,
// so the values are fixed; the member names double as texts (ToString, TryParseEnum).
#include "core/config/EnumNames.h"

namespace StandardAssets {

/// Corner style; selects the corner radii.
enum class UIShapeDesign : int { round = 0, rounded = 1, edge = 2 };

/// Colour layering of buttons and bars.
enum class UIColorDesign : int { mono = 0, inner = 1, outer = 2 };

/// Rule for the outline colour (palette entry 0).
enum class UIDesignOutline : int {
    white = 0,
    colored = 1,
    black = 2,
    green = 3,
    red = 4,
    blue = 5,
    gold = 6,
    custom = 7,
    bluegrey = 8
};

enum class UIFont : int { Heavitas = 0, Valken = 1, Tommy = 2, Titan = 3, Sans = 4, Baloo = 5 };

/// Palette of an element.
enum class UIColors : int {
    blue = 0,
    gold = 1,
    green = 2,
    red = 3,
    purple = 4,
    orange = 5,
    pink = 6,
    grey = 7,
    dark = 8
};

/// Design version of the whole UI: every screen with variants activates only this variant's objects.
enum class Version : int { Amur = 0, Koala = 1, Viper = 2, Cat = 3 };

/// Appearance animation of popups.
enum class AnimationStyle : int { Fade = 0, Popup = 1, PopupUpOnly = 2 };

/// Layout of the background gradient.
enum class BackgroundColor : int { linear = 0, drittel = 1 };

/// Design of the end-of-level panel.
enum class UIEndPanelDesign : int { round = 0, bar = 1, without = 2 };

/// Shape of the stage progress points.
enum class StagePointDesign : int { round = 0, diagonal = 1 };

/// Ambient lighting mode applied at boot; `Flat` is one uniform ambient colour.
enum class AmbientMode : int { Flat = 0, Trilight = 1, Skybox = 2 };

template <>
struct EnumNames<UIShapeDesign> {
    static constexpr std::array<std::string_view, 3> names{"round", "rounded", "edge"};
};
template <>
struct EnumNames<UIColorDesign> {
    static constexpr std::array<std::string_view, 3> names{"mono", "inner", "outer"};
};
template <>
struct EnumNames<UIDesignOutline> {
    static constexpr std::array<std::string_view, 9> names{"white", "colored", "black",  "green",   "red",
                                                           "blue",  "gold",    "custom", "bluegrey"};
};
template <>
struct EnumNames<UIFont> {
    static constexpr std::array<std::string_view, 6> names{"Heavitas", "Valken", "Tommy",
                                                           "Titan",    "Sans",   "Baloo"};
};
template <>
struct EnumNames<UIColors> {
    static constexpr std::array<std::string_view, 9> names{"blue",   "gold", "green", "red", "purple",
                                                           "orange", "pink", "grey",  "dark"};
};
template <>
struct EnumNames<Version> {
    static constexpr std::array<std::string_view, 4> names{"Amur", "Koala", "Viper", "Cat"};
};
template <>
struct EnumNames<AnimationStyle> {
    static constexpr std::array<std::string_view, 3> names{"Fade", "Popup", "PopupUpOnly"};
};
template <>
struct EnumNames<BackgroundColor> {
    static constexpr std::array<std::string_view, 2> names{"linear", "drittel"};
};
template <>
struct EnumNames<UIEndPanelDesign> {
    static constexpr std::array<std::string_view, 3> names{"round", "bar", "without"};
};
template <>
struct EnumNames<StagePointDesign> {
    static constexpr std::array<std::string_view, 2> names{"round", "diagonal"};
};
template <>
struct EnumNames<AmbientMode> {
    static constexpr std::array<std::string_view, 3> names{"Flat", "Trilight", "Skybox"};
};

}  // namespace StandardAssets
