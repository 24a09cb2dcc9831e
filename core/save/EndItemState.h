#pragma once
// The owned-items store: the list of owned DNA names and the unlock counters of the end item progress. They
// live for the whole process and travel in the save record. It sits in the core because the save record,
// the lab and the rewards all read it; the unlock progress of the rewards keeps its counters here and
// publishes its current target for the lab's unlock button.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GenoSprint {

/// The item the unlock bar fills towards, as the lab reads it ("None": no item, no unlock button).
struct EndItemTarget {
    std::string itemName = "None";
    std::int32_t unlockLevel = 0;
};

// Every field of EndItemState with its value at process start, written once.
struct EndItemStore {
    std::vector<std::string> haveItems;  // owned DNA member names, in the order they were won
    std::int32_t saveNextID = -1;
    std::int32_t savePreID = -1;
    std::int32_t counter = 0;

    // Not saved: published by the unlock progress each time it searches for its target.
    EndItemTarget nextItem;
    bool nextIsEpic = false;
};

struct EndItemState {
    using Target = EndItemTarget;

    static inline EndItemStore state;
    static inline std::vector<std::string>& haveItems = state.haveItems;
    static inline std::int32_t& saveNextID = state.saveNextID;
    static inline std::int32_t& savePreID = state.savePreID;
    static inline std::int32_t& counter = state.counter;
    static inline Target& nextItem = state.nextItem;
    static inline bool& nextIsEpic = state.nextIsEpic;

    /// Whether `name` is owned (exact text comparison).
    static bool HaveItem(std::string_view name);
    /// Adds `name` to the owned items unless it is owned already; true when it was added. Not saved here.
    static bool AddItem(std::string_view name);

    /// Every field back to its value at process start.
    static void ResetToDefaults();
};

}  // namespace GenoSprint
