#pragma once
// Expands a course into the level's objects: one track per section (joined at junction nodes, split and
// merged again at forks), the section markers, walls, mines, obstacles, jump markers, the finish with its
// podium, confetti and finish camera, and the surfaces the runners are seen on.
#include "race/Course.h"

namespace engine {
class Transform;
}

namespace GenoSprint {

class LevelValues;

/// Builds the level under `parent` (the top of the scene when null) and returns its race record, not yet
/// initialised.
LevelValues& BuildCourse(const Course& course, engine::Transform* parent = nullptr);

}  // namespace GenoSprint
