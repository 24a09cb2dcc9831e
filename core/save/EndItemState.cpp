/*
 * Keeps the owned names free of duplicates by searching the list before each addition, and resets
 * all fields in one assignment.
 */
#include "core/save/EndItemState.h"

#include <algorithm>

namespace GenoSprint {

bool EndItemState::HaveItem(std::string_view name) {
    return std::find(haveItems.begin(), haveItems.end(), name) != haveItems.end();
}

bool EndItemState::AddItem(std::string_view name) {
    if (HaveItem(name)) return false;
    haveItems.emplace_back(name);
    return true;
}

void EndItemState::ResetToDefaults() {
    // Assigned in place, so the reference aliases to the fields stay bound.
    state = {};
}

}  // namespace GenoSprint
