#include "lab/TafelScript.h"

#include "lab/ContainerHolder.h"
#include "lab/ContainerScript.h"
#include "lab/LabPlayer.h"
#include "lab/StatScript.h"

namespace GenoSprint {

void TafelScript::Awake() {
    scr = this;
}

void TafelScript::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void TafelScript::NextValues() {
    ContainerHolder* holder = ContainerHolder::scr;
    ContainerScript* focused = holder ? holder->Current() : nullptr;
    if (!focused) return;
    nextContainer = haveContainer;
    CheckSameBodyType(*focused);
    nextContainer.push_back(focused);
    SetToStartValue();
    for (Stats& s : nextStats)
        for (const ContainerScript* c : nextContainer)
            for (const Stats& bonus : c->currentSet.stats)
                if (bonus.type == s.type) s.value += bonus.value;
    for (TafelValue* bar : values)
        for (const Stats& s : nextStats)
            if (s.type == bar->type) {
                bar->SetNextValues(s.value);
                break;
            }
}

void TafelScript::CheckSameBodyType(const ContainerScript& focused) {
    const LabPlayer* dino = LabPlayer::scr;
    auto slotOf = [dino](DNA d) { return dino ? dino->GetBodyTypeOfDNA(d) : BodyType::Head; };
    const BodyType slot = slotOf(focused.dna);
    for (std::size_t i = 0; i < haveContainer.size(); ++i) {
        if (slotOf(haveContainer[i]->dna) != slot) continue;
        nextContainer.erase(nextContainer.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void TafelScript::SetToStartValue() {
    for (Stats& s : nextStats) s.value = BaseValue(s.type);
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
