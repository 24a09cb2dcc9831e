#pragma once
// The level's race record: the entry point the lab's start button calls to equip the rival dinosaurs.
#include <vector>

#include "lab/DNA.h"
#include "platform/object/GameObject.h"

namespace GenoSprint {

class LevelValues : public engine::Behaviour {
public:
    static inline LevelValues* scr = nullptr;

    std::vector<DNA> playerLeftDNA;
    std::vector<DNA> playerRightDNA;

    /// Equips the rival lab dinosaurs from the owned DNA. The draw is not built yet: this only counts the
    /// calls.
    void SetValues() { ++setValuesCalls_; }
    int setValuesCalls() const { return setValuesCalls_; }

    void Awake() override { scr = this; }
    void OnDestroy() override {
        if (scr == this) scr = nullptr;
    }

private:
    int setValuesCalls_ = 0;
};

}  // namespace GenoSprint
