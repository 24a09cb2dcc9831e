#pragma once
// Tells the level HUD how far along the course the player is, through the session facade: one stage per
// section of the course (a fork counts as one), switched on as the player's runner passes the section's
// end, and the player's share of the course's length as the fill, 0 at the start line and 1 at the finish.
//
// The stages and the empty fill are set at the hand-over from the lab, so that the points pop in during
// the countdown. The course is laid along +z (every section, each branch of a fork as long as the other),
// so the share is measured in z. The last stage (the finish section) and the full fill come when the
// player's runner crosses the finish line, whatever its z. The fill never goes back.
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace GenoSprint {

struct Course;

class RaceProgress : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<RaceProgress> scr;

    void Awake() override { scr = this; }
    /// After every runner has moved this frame.
    void LateUpdate() override;
    void OnDestroy() override {
        if (scr == this) scr = nullptr;
    }

    /// Reads the course's sections and shows one stage per section and an empty fill; once per race.
    void Begin(const Course& course);

    /// The share of the course behind a runner at `z`: 0 at the start line, 1 at the finish line.
    float ShareAt(float z) const;
    /// How many sections end at or before `z`, the finish section left out (it ends with the crossing).
    int SectionsPassedAt(float z) const;

    int stagesShown() const { return stagesShown_; }
    float fillShown() const { return fillShown_; }

private:
    void ShowStagesUpTo(int stages);
    void Finish();

    float startZ_ = 0.0f;
    std::vector<float> sectionEnds_;  // z where each section of the course ends; the last is the finish line
    int stagesShown_ = 0;
    float fillShown_ = 0.0f;
    bool begun_ = false;
    bool running_ = false;
};

}  // namespace GenoSprint
