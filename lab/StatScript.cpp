#include "lab/StatScript.h"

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
