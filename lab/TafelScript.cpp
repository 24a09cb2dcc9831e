/*
 * Keeps the registered stat board's bars in step with the focused container: works out the parts
 * and stats it would give and passes each bar its preview, or puts the previews back to the
 * present stats.
 */
#include "lab/TafelScript.h"

#include "lab/ContainerHolder.h"
#include "lab/StatScript.h"

namespace GenoSprint {

void TafelScript::Awake() {
    scr = this;
}

void TafelScript::OnDestroy() {
    // A board that has since taken over scr stays registered.
    if (scr == this) scr = nullptr;
}

void TafelScript::NextValues() {
    ContainerHolder* holder = ContainerHolder::scr;
    ContainerScript* focused = holder ? holder->Current() : nullptr;
    const StatScript* stats = StatScript::scr;
    if (!focused || !stats) return;
    nextContainer = stats->PartsWith(*focused);
    const StatList preview = stats->StatsOf(nextContainer);
    // The types already in nextStats decide which stats are previewed; only the values change.
    for (Stats& s : nextStats) s.value = StatScript::GetValue(s.type, preview);
    for (TafelValue* bar : values)
        for (const Stats& s : nextStats)
            if (s.type == bar->type) {
                bar->SetNextValues(s.value);
                break;
            }
}

void TafelScript::SetToCurrentValues() {
    const StatScript* stats = StatScript::scr;
    if (!stats) return;
    for (TafelValue* bar : values) bar->SetNextValues(StatScript::GetValue(bar->type, stats->myStats));
}

void TafelScript::SetCurrentValues() {
    for (TafelValue* bar : values) bar->SetCurrentValue();
}

}  // namespace GenoSprint
