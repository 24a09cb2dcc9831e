#pragma once
// The design keys a player or a screenshot run may choose at start-up (the game's --design option): version,
// uiColorDesign, uiShapeDesign, uiOutline, uiFont, uiEndPanelDesign and stagePointDesign of
// Config.DesignSettings, by their member names. They
// are set once before the first scene is built; nothing changes them while the game runs.
#include <string>
#include <string_view>

namespace StandardAssets {

/// Sets one design key from its member name ("version", "Koala"); false with a reason for an unknown key or
/// member.
bool SetDesignKey(std::string_view key, std::string_view value, std::string* error = nullptr);

/// Sets a comma-separated list of key=value pairs; stops at the first bad pair.
bool SetDesignKeys(std::string_view list, std::string* error = nullptr);

/// Checks a list without setting anything.
bool IsDesignKeyList(std::string_view list, std::string* error = nullptr);

}  // namespace StandardAssets
