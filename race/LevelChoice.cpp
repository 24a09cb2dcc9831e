#include "race/LevelChoice.h"

#include <algorithm>

namespace GenoSprint {

namespace {

// Removes each tutorial template from the list, by value, first occurrence.
void RemoveTutorials(std::vector<std::int32_t>& list, const std::vector<std::int32_t>& tutorials) {
    for (std::int32_t tutorial : tutorials) {
        auto it = std::find(list.begin(), list.end(), tutorial);
        if (it != list.end()) list.erase(it);
    }
}

}  // namespace

LevelChoice ChooseLevel(std::int32_t level, const LevelRules& rules) {
    LevelChoice choice;
    for (std::int32_t i = 0; i < rules.count; ++i) choice.list.push_back(rules.first + i);
    if (level >= static_cast<std::int32_t>(choice.list.size())) {
        RemoveTutorials(choice.list, rules.tutorials);
        choice.looped = true;
    }
    const auto entries = static_cast<std::int32_t>(choice.list.size());
    if (entries == 0) return choice;
    const bool offset = rules.offset == TutorialOffset::Always ||
                        (rules.offset == TutorialOffset::OnceLooped && choice.looped);
    // The counter that is wrapped into the list; its passes through the list are the loops, so the loop count
    // goes up exactly when the templates start over.
    const std::int32_t n = level - (offset ? static_cast<std::int32_t>(rules.tutorials.size()) : 0);
    choice.templateNumber = choice.list[static_cast<std::size_t>(WrapIndex(n, entries))];
    if (choice.looped) choice.loops = n / entries;
    return choice;
}

}  // namespace GenoSprint
