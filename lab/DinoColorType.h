/*
 * Defines the dinosaur's colours and the text name of each one.
 */
#pragma once
// The colour variants (skins) of the player's dinosaur.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/config/EnumNames.h"

namespace GenoSprint {

enum class DinoColorType : std::int32_t {
    Green = 0,
    Red = 1,
    Orange = 2,
    Purple = 3,
    Pink = 4,
    Blitz = 5,
    Water = 6,
    Fire = 7,
    Earth = 8,
    Love = 9,
    Iron = 10,
    Bunt = 11,
    Gold = 12,
};

}  // namespace GenoSprint

template <>
struct StandardAssets::EnumNames<GenoSprint::DinoColorType> {
    // The names stand in the order of the enum values, which run from 0 to 12 without a gap: Blitz
    // is 5 and so is its index here. A new colour needs a name and a larger array size.
    static constexpr std::array<std::string_view, 13> names{"Green", "Red",   "Orange", "Purple", "Pink",
                                                            "Blitz", "Water", "Fire",   "Earth",  "Love",
                                                            "Iron",  "Bunt",  "Gold"};
};
