#pragma once
// The one rule by which a level loader turns the level counter into a template: the templates are played in
// order, tutorials included; once the player has played as many levels as there are templates, the tutorial
// templates drop out and the rest cycle. The level events report what this rule chose.
#include <cstdint>
#include <vector>

namespace GenoSprint {

/// n mod entries, kept inside 0 .. entries - 1 also for a negative n (more tutorial templates than levels
/// played); 0 for an empty list.
constexpr std::int32_t WrapIndex(std::int32_t n, std::int32_t entries) {
    return entries <= 0 ? 0 : ((n % entries) + entries) % entries;
}

/// Whether the level counter is lowered by the number of tutorial templates before the lookup.
enum class TutorialOffset { Never, Always, OnceLooped };

/// The templates of one loader: numbers first .. first + count - 1, and the tutorial templates among them.
struct LevelRules {
    std::int32_t first = 0;
    std::int32_t count = 0;
    std::vector<std::int32_t> tutorials;
    TutorialOffset offset = TutorialOffset::Never;
};

/// What the rule chose for one level counter.
struct LevelChoice {
    /// The playable template numbers.
    std::vector<std::int32_t> list;
    /// The tutorial templates have dropped out of the list.
    bool looped = false;
    /// The template for the level; 0 when the list is empty.
    std::int32_t templateNumber = 0;
    /// How often the counter has run through the list before this level (0 before the list is looped).
    std::int32_t loops = 0;
};

/// The choice for the 0-based level counter `level`.
LevelChoice ChooseLevel(std::int32_t level, const LevelRules& rules);

}  // namespace GenoSprint
