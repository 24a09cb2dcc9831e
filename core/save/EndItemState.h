#pragma once
// The owned-items store: the list of owned DNA names and the unlock counters of the end item progress. They
// live for the whole process and travel in the save record. It sits in the core because the save record,
// the lab and the rewards all read it; the unlock progress of the rewards keeps its counters here.
#include <cstdint>
#include <string>
#include <vector>

namespace GenoSprint {

struct EndItemState {
    static inline std::vector<std::string> haveItems;  // owned DNA member names, in the order they were won
    static inline std::int32_t saveNextID = -1;
    static inline std::int32_t savePreID = -1;
    static inline std::int32_t counter = 0;

    static void ResetToDefaults() {
        haveItems.clear();
        saveNextID = -1;
        savePreID = -1;
        counter = 0;
    }
};

}  // namespace GenoSprint
