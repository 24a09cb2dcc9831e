/*
 * Turns the player's z into HUD calls. Begin adds up the section lengths into a table of end
 * positions, and LateUpdate looks the player up in it each frame until Finish clears running_.
 * Before Begin and after Finish, LateUpdate returns at once.
 */
#include "race/RaceProgress.h"

#include <algorithm>

#include "core/SA.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "race/Course.h"
#include "race/PlayerScript.h"

namespace GenoSprint {

using StandardAssets::SA;

void RaceProgress::Begin(const Course& course) {
    if (begun_) return;  // the row keeps its points: a second set would double them
    begun_ = true;
    startZ_ = course.start.z;
    sectionEnds_.clear();
    float z = startZ_;
    for (const CourseSection& section : course.sections) {
        z += section.kind == SectionKind::Fork ? std::max(LengthOf(section.left), LengthOf(section.right))
                                               : section.length;
        sectionEnds_.push_back(z);
    }
    if (sectionEnds_.empty() || sectionEnds_.back() <= startZ_)
        engine::Log::Warning("RaceProgress: " + course.file + " has no length; its fill stays empty");
    stagesShown_ = 0;
    fillShown_ = 0.0f;
    running_ = true;
    SA::Stages(static_cast<int>(sectionEnds_.size()));
    SA::SetFill(0.0f);
}

float RaceProgress::ShareAt(float z) const {
    if (sectionEnds_.empty()) return 0.0f;
    const float length = sectionEnds_.back() - startZ_;
    if (length <= 0.0f) return 0.0f;
    return engine::Mathf::Clamp01((z - startZ_) / length);
}

int RaceProgress::SectionsPassedAt(float z) const {
    if (sectionEnds_.empty()) return 0;
    // The search leaves out the last end, which needs the non-empty check above. With ends at 10,
    // 30 and 45, z = 30 gives 2, as an end equal to z counts as passed, and z = 50 still gives 2.
    const auto passed = std::upper_bound(sectionEnds_.begin(), sectionEnds_.end() - 1, z);
    return static_cast<int>(passed - sectionEnds_.begin());
}

void RaceProgress::LateUpdate() {
    if (!running_) return;
    const PlayerScript* player = PlayerScript::scr;
    if (player == nullptr) return;
    if (player->ranking.end) {
        Finish();
        return;
    }
    const float z = player->transform().position().z;
    ShowStagesUpTo(SectionsPassedAt(z));
    const float share = ShareAt(z);
    if (share > fillShown_) {
        fillShown_ = share;
        SA::SetFill(share);
    }
}

void RaceProgress::ShowStagesUpTo(int stages) {
    // One frame can pass several ends, so this catches up one call at a time; a count at or below
    // stagesShown_ does nothing.
    for (; stagesShown_ < stages; ++stagesShown_) SA::ActivateNextStage();
}

void RaceProgress::Finish() {
    ShowStagesUpTo(static_cast<int>(sectionEnds_.size()));
    fillShown_ = 1.0f;
    SA::SetFill(1.0f);
    running_ = false;
}

}  // namespace GenoSprint
