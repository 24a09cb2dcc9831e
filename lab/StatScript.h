#pragma once
// The stat lists of the three dinosaurs of a level: the player's and the two rivals'. It owns the player's
// stats: they are always the content's start stats plus the bonuses of the containers the dinosaur took its
// parts from. The stat board only shows what this computes.
#include <vector>

#include "lab/DNA.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace GenoSprint {

class ContainerScript;

class StatScript : public engine::Behaviour {
public:
    using Stats = GenoSprint::Stats;

    static inline engine::SceneSingleton<StatScript> scr;

    StatList myStats;
    StatList rightStats;
    StatList leftStats;
    /// The player's stats before any part (the content's start stats).
    StatList startStats;
    /// The containers the player's dinosaur took its parts from, at most one per body slot.
    std::vector<ContainerScript*> haveContainer;

    /// The parts the dinosaur would hold after taking `focused`: haveContainer with the container of the
    /// same body slot replaced.
    std::vector<ContainerScript*> PartsWith(ContainerScript& focused) const;
    /// The stats of the player's dinosaur holding the parts of `parts`.
    StatList StatsOf(const std::vector<ContainerScript*>& parts) const;
    /// A completed transfer: the dinosaur holds `parts` and myStats follows.
    void TakeParts(const std::vector<ContainerScript*>& parts);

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
