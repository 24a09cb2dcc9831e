#pragma once
// A race course as a designer writes it: a sequence of sections, each a stretch of track of one kind with
// the things that stand on it. The builder (CourseBuilder.h) expands it into the level's tracks, junctions,
// section markers, walls, mines, obstacles, jump markers and the podium.
//
//   {"name": "Meadow",
//    "sections": [
//      {"kind": "run", "length": 12},
//      {"kind": "run", "length": 10, "walls": [{"at": 6}], "mines": [{"at": 3, "x": -1.2}]},
//      {"kind": "fork", "left": [{"kind": "swim", "length": 14}],
//                       "right": [{"kind": "run", "length": 14, "walls": [{"at": 7, "width": 2.5}]}]},
//      {"kind": "climb", "length": 6, "height": 3},
//      {"kind": "finish", "length": 10}]}
//
// Kinds: run, swim, treadmill, balance, climb (its track ends at a wall of `height` that the runners climb
// onto the next section), fork (two branch lists of equal length, left and right), finish (the last).
// Lengths are world units along the course; "at" counts from the start of the section, "x" is sideways
// from the track's middle (right positive).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"

namespace GenoSprint {

enum class SectionKind { Run, Swim, Treadmill, Balance, Climb, Fork, Finish };

struct CourseThing {
    float at = 0.0f;
    float x = 0.0f;
    float width = 0.0f;  // walls only: 0 means across the whole track
};

struct CourseSection {
    SectionKind kind = SectionKind::Run;
    float length = 0.0f;
    float rise = 0.0f;    // run: height gained (or lost) over the section
    float height = 0.0f;  // climb: height of the wall at its end
    std::vector<CourseThing> walls;
    std::vector<CourseThing> mines;
    std::vector<CourseThing> obstacles;
    std::vector<CourseThing> jumps;
    std::vector<CourseSection> left;
    std::vector<CourseSection> right;
};

struct Course {
    std::string file;
    std::string name;
    engine::Vector3 start{0.0f, 0.0f, 40.0f};
    std::vector<CourseSection> sections;
};

/// Half the width of a track's surface; the runners steer within it.
inline constexpr float kTrackHalfWidth = 2.5f;

/// Reads and checks a course. Nothing on a fault: every fault is in errors, as "<file>: <field>: <what>".
std::optional<Course> ParseCourse(std::string_view text, const std::string& file,
                                  std::vector<std::string>& errors);

/// The course at the resource path ("Levels/L4" reads <resources>/Levels/L4.json), or nothing with every
/// fault in errors (a missing file is one of them).
std::optional<Course> ReadCourse(std::string_view path, std::vector<std::string>& errors);

/// The course in the file at `filePath` (any place on disk; its faults name that path), or nothing with every
/// fault in errors.
std::optional<Course> ReadCourseFile(const std::string& filePath, std::vector<std::string>& errors);

/// The course at the resource path ("Levels/L4" reads <resources>/Levels/L4.json). Nothing when no file
/// has that path (silently: the caller decides) or when it is broken (each fault logged as an error).
std::optional<Course> LoadCourse(std::string_view path);

/// The length a list of sections covers along the course.
float LengthOf(const std::vector<CourseSection>& sections);

}  // namespace GenoSprint
