/*
 * Computes the player's stats from the start stats and the containers held. PartsWith proposes a
 * set of parts without changing the held one, StatsOf totals a set, and TakeParts adopts it.
 */
#include "lab/StatScript.h"

#include "lab/ContainerScript.h"
#include "lab/LabPlayer.h"
#include "lab/TafelScript.h"

namespace GenoSprint {

std::int32_t StatScript::GetValue(StatType type, const StatList& list) {
    for (const Stats& s : list)
        if (s.type == type) return s.value;
    return 0;
}

void StatScript::SetValue(StatType type, std::int32_t add, StatList& list) {
    for (Stats& s : list)
        if (s.type == type) s.value = add;
    if (TafelScript::scr) TafelScript::scr->SetCurrentValues();
}

std::vector<ContainerScript*> StatScript::PartsWith(ContainerScript& focused) const {
    const LabPlayer* dino = LabPlayer::scr;
    auto slotOf = [dino](DNA d) { return dino ? dino->GetBodyTypeOfDNA(d) : BodyType::Head; };
    std::vector<ContainerScript*> parts = haveContainer;
    const BodyType slot = slotOf(focused.dna);
    for (std::size_t i = 0; i < haveContainer.size(); ++i)
        if (slotOf(haveContainer[i]->dna) == slot) {
            // Erasing by an index of haveContainer works because parts is still an unshifted copy;
            // the break ends the loop before the two fall out of step.
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    parts.push_back(&focused);
    return parts;
}

StatList StatScript::StatsOf(const std::vector<ContainerScript*>& parts) const {
    // Starting from startStats each time keeps replaced parts from leaving bonuses behind: a start
    // of 3 with bonuses 2 and 1 gives 6, and swapping the 2 for a 4 gives 8. A bonus whose type is
    // missing from startStats is ignored.
    StatList stats = startStats;
    for (Stats& s : stats)
        for (const ContainerScript* c : parts)
            for (const Stats& bonus : c->currentSet.stats)
                if (bonus.type == s.type) s.value += bonus.value;
    return stats;
}

void StatScript::TakeParts(const std::vector<ContainerScript*>& parts) {
    haveContainer = parts;
    for (const Stats& s : StatsOf(parts)) SetValue(s.type, s.value, myStats);
}

StatList StatScript::Uniform(std::int32_t value) {
    StatList list;
    list.reserve(kStatTypeCount);
    for (int t = 0; t < kStatTypeCount; ++t) list.push_back({static_cast<StatType>(t), value});
    return list;
}

void StatScript::Awake() {
    scr = this;
}

void StatScript::OnDestroy() {
    if (scr == this) scr = nullptr;
}

}  // namespace GenoSprint
