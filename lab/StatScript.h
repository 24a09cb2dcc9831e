#pragma once
// The stat lists of the three dinosaurs of a level: the player's and the two rivals'.
#include "lab/DNA.h"
#include "platform/object/GameObject.h"

namespace GenoSprint {

class StatScript : public engine::Behaviour {
public:
    using Stats = GenoSprint::Stats;

    static inline StatScript* scr = nullptr;

    StatList myStats;
    StatList rightStats;
    StatList leftStats;

    /// The value of the first entry of the type; 0 when the list has none.
    static std::int32_t GetValue(StatType type, const StatList& list);
    /// Assigns (not adds) the value to every entry of the type, then refreshes the stat board in force.
    static void SetValue(StatType type, std::int32_t add, StatList& list);

    /// One entry per stat type, every value set to the given one.
    static StatList Uniform(std::int32_t value);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace GenoSprint
