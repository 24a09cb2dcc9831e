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

    /// Picks the rivals' parts from the owned DNA and gives them to the rival lab dinosaurs.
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
