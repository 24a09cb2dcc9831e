#pragma once
// The unlock progress as the lab reads it: whether a DNA is owned, buying one with the unlock button, and the
// item the progress is filling towards. The owned items and the saved counters live in EndItemState; the
// progress component that picks the target item is not part of the game yet, so the target is whatever was
// last published in nextItem / nextIsEpic ("None": no item, no unlock button).
#include <cstdint>
#include <string>
#include <string_view>

namespace GenoSprint::EndItemLink {

struct NextItem {
    std::string itemName = "None";
    std::int32_t unlockLevel = 0;
};

inline NextItem nextItem;
inline bool nextIsEpic = false;

bool HaveItem(std::string_view name);
/// Bought in the lab: owned at once and saved. Moving the progress on to its next target belongs to the
/// progress component and stops here until it exists.
void Unlock(std::string_view name);

}  // namespace GenoSprint::EndItemLink
