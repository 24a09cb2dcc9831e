#pragma once
// The vocabulary of the lab: the kinds of DNA a dinosaur can receive, the body slots they grow into, the five
// stats, and the stat list record. A member's name is also its text form (owned items are DNA member names).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/config/EnumNames.h"

namespace GenoSprint {

enum class DNA : std::int32_t {
    None = 0,
    DinoLong = 1,
    DinoShell = 2,
    DinoHorn = 3,
    DinoFly = 4,
    DinoTail = 5,
    DinoFoot = 6,
    DinoTailFish = 7,
    DinoSkull = 8,
    DinoSpider = 9,
    DinoCroco = 10,
    DinoCyberWing = 11,
    DinoJump = 12,
    DinoAngelWing = 13,
    DinoFireWing = 14,
    DinoDemonWing = 15,
    DinoFrog = 16,
    DinoGorilla = 17,
    DinoOctopus = 18,
    DinoShark = 19,
    DinoLego = 20,
    DinoPumpkin = 21,
    DinoRobotArm = 22,
    DinoRobotLeg = 23,
    DinoWolfHead = 24,
    DinoWolfTail = 25,
    DinoWolfArm = 26,
    DinoHulkArm = 27,
    DinoDemonLeg = 28,
};
inline constexpr int kDnaCount = 29;

enum class BodyType : std::int32_t { Head = 0, Arm = 1, Chest = 2, Back = 3, Foot = 4, Tail = 5 };
inline constexpr int kBodyTypeCount = 6;

enum class StatType : std::int32_t { Strength = 0, Climb = 1, Swim = 2, Fly = 3, Run = 4 };
inline constexpr int kStatTypeCount = 5;

/// One stat of a dinosaur; a stat list holds one entry per StatType.
struct Stats {
    StatType type = StatType::Strength;
    std::int32_t value = 0;
    friend bool operator==(const Stats&, const Stats&) = default;
};
using StatList = std::vector<Stats>;

}  // namespace GenoSprint

template <>
struct StandardAssets::EnumNames<GenoSprint::DNA> {
    static constexpr std::array<std::string_view, GenoSprint::kDnaCount> names{
        "None",         "DinoLong",      "DinoShell",    "DinoHorn",      "DinoFly",      "DinoTail",
        "DinoFoot",     "DinoTailFish",  "DinoSkull",    "DinoSpider",    "DinoCroco",    "DinoCyberWing",
        "DinoJump",     "DinoAngelWing", "DinoFireWing", "DinoDemonWing", "DinoFrog",     "DinoGorilla",
        "DinoOctopus",  "DinoShark",     "DinoLego",     "DinoPumpkin",   "DinoRobotArm", "DinoRobotLeg",
        "DinoWolfHead", "DinoWolfTail",  "DinoWolfArm",  "DinoHulkArm",   "DinoDemonLeg"};
};

template <>
struct StandardAssets::EnumNames<GenoSprint::BodyType> {
    static constexpr std::array<std::string_view, GenoSprint::kBodyTypeCount> names{"Head", "Arm",  "Chest",
                                                                                    "Back", "Foot", "Tail"};
};

template <>
struct StandardAssets::EnumNames<GenoSprint::StatType> {
    static constexpr std::array<std::string_view, GenoSprint::kStatTypeCount> names{"Strength", "Climb",
                                                                                    "Swim", "Fly", "Run"};
};

namespace GenoSprint {

using StandardAssets::ToString;
using StandardAssets::TryParseEnum;

/// The fixed DNA groups that grant or change abilities; part of the rules, not content.
namespace DnaGroups {
inline constexpr std::array<DNA, 5> kWings{DNA::DinoCyberWing, DNA::DinoFly, DNA::DinoAngelWing,
                                           DNA::DinoDemonWing, DNA::DinoFireWing};
inline constexpr std::array<DNA, 3> kFastLegs{DNA::DinoFoot, DNA::DinoRobotLeg, DNA::DinoDemonLeg};
inline constexpr std::array<DNA, 5> kTallHeads{DNA::DinoHorn, DNA::DinoLego, DNA::DinoPumpkin, DNA::DinoSkull,
                                               DNA::DinoWolfHead};

template <std::size_t N>
constexpr bool Contains(const std::array<DNA, N>& group, DNA d) {
    for (DNA g : group)
        if (g == d) return true;
    return false;
}
constexpr bool IsWing(DNA d) {
    return Contains(kWings, d);
}
constexpr bool IsFastLeg(DNA d) {
    return Contains(kFastLegs, d);
}
constexpr bool IsTallHead(DNA d) {
    return Contains(kTallHeads, d);
}
}  // namespace DnaGroups

}  // namespace GenoSprint
