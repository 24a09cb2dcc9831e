#pragma once
// Checks a course for what would break a race: in the written sections, hazards standing so close that no
// runner can pass them; in the built level, tracks a runner cannot reach from the first track or from which
// it cannot reach the finish, junctions whose side choices lead nowhere, section markers out of order, a
// climb that does not continue above its wall, and a last track without its end trigger.
// Every fault is one line "<file>: <place>: <what>".
#include <string>
#include <vector>

#include "race/Course.h"

namespace GenoSprint {

class LevelValues;

/// Hazard faults of the written course (places are its field paths, as the parser names them).
void CheckHazards(const Course& course, std::vector<std::string>& faults);

/// Faults of a built and initialised level (places are the names of its tracks and junctions).
void CheckBuiltLevel(const LevelValues& level, const std::string& file, std::vector<std::string>& faults);

/// Reads, builds and checks the course file at the resource path ("Levels/L4"), in a scene of its own that
/// is gone again when this returns. Needs a running engine.
void CheckCourseFile(const std::string& path, std::vector<std::string>& faults);

/// The same for the course file at `filePath` anywhere on disk (its faults name that path).
void CheckCourseFileAt(const std::string& filePath, std::vector<std::string>& faults);

/// Checks every shipped level template, L0 up to the last one present; a gap in the numbering is a fault.
void CheckShippedCourses(std::vector<std::string>& faults);

}  // namespace GenoSprint
