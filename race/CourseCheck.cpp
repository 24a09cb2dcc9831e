/*
 * Finds courses that could not be run to the finish and reports each problem as a line of text
 * added to the caller's list. Hazards are checked on the course data alone, by looking for a
 * sideways position that clears every mine and obstacle of a row. The course is then built for
 * real, and its junctions and climbs are turned into a graph of which track leads to which.
 * Searches over that graph show whether each track can be reached and leads to the last one. The
 * end trigger must be set between building and checking, and the trial level is destroyed
 * afterwards.
 */
#include "race/CourseCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/content/Resources.h"
#include "platform/core/FileSystem.h"
#include "platform/spline/Node.h"
#include "platform/spline/SplineComputer.h"
#include "race/ActionRoad.h"
#include "race/CourseBuilder.h"
#include "race/LevelManager.h"
#include "race/LevelValues.h"
#include "race/RoadNode.h"

namespace GenoSprint {

namespace {

using engine::SplineComputer;

// [SECTION] hazards

constexpr float kRunnerHalfWidth = 0.5f;  // half the width of a runner's contact volume
// A little wider than the 0.72 box the builder gives a mine, whose half is 0.36.
constexpr float kMineHalfWidth = 0.45f;
// Half of the 1.4 wide box the builder gives an obstacle; the two have to change together.
constexpr float kObstacleHalfWidth = 0.7f;
constexpr float kSameRow = 1.2f;  // hazards closer than this along the track stand in one row
// A gap whose free positions span less than this can be stepped over and reported as blocked.
constexpr float kScanStep = 0.05f;
constexpr float kBeamRange = 1.5f;

struct Hazard {
    float at;
    float x;
    float halfWidth;
    std::string place;
};

// The sideways range a runner can steer to on a section: the track, narrowed on a branch to its side and
// on a beam to the beam.
LateralRange SteeringRange(const CourseSection& s, NodeDirection side) {
    LateralRange range;
    ClampFor(side, range);
    // The beam's limits are intersected with the side's, never put in their place: a range of -0.5
    // to 2.2 would become -0.5 to 1.5.
    if (s.kind == SectionKind::Balance) {
        range.xMin = std::max(range.xMin, -kBeamRange);
        range.xMax = std::min(range.xMax, kBeamRange);
    }
    return range;
}

// Tries positions for the runner's centre from left to right and stops at the first that clears
// the whole row. A mine at x = 0 blocks every centre closer than 0.95, an obstacle every one
// closer than 1.2; exactly at that distance counts as free.
bool LaneFree(const std::vector<const Hazard*>& row, LateralRange range) {
    // The small tolerance makes up for rounding in the repeated additions, so the right edge of
    // the range is still tried.
    for (float x = range.xMin; x <= range.xMax + 1e-4f; x += kScanStep) {
        bool hit = false;
        for (const Hazard* h : row) hit = hit || std::fabs(x - h->x) < h->halfWidth + kRunnerHalfWidth;
        if (!hit) return true;
    }
    return false;
}

void CheckSectionHazards(const CourseSection& s, NodeDirection side, const std::string& where,
                         const std::string& file, std::vector<std::string>& faults) {
    // Only mines and obstacles count; brick walls and jumps are left out of the lane check.
    std::vector<Hazard> hazards;
    for (std::size_t i = 0; i < s.mines.size(); ++i)
        hazards.push_back(
            {s.mines[i].at, s.mines[i].x, kMineHalfWidth, where + ".mines[" + std::to_string(i) + "]"});
    for (std::size_t i = 0; i < s.obstacles.size(); ++i)
        hazards.push_back({s.obstacles[i].at, s.obstacles[i].x, kObstacleHalfWidth,
                           where + ".obstacles[" + std::to_string(i) + "]"});
    const LateralRange range = SteeringRange(s, side);
    for (const Hazard& h : hazards) {
        std::vector<const Hazard*> row;
        // The row is centred on h and includes it. With hazards at 10, 11 and 12, the one at 11
        // sees all three, while the one at 10 sees only itself and 11; a gap of exactly 1.2
        // already separates two rows.
        for (const Hazard& other : hazards)
            if (std::fabs(other.at - h.at) < kSameRow) row.push_back(&other);
        if (!LaneFree(row, range)) {
            faults.push_back(file + ": " + h.place + ": no lane is left free past the hazards at " +
                             std::to_string(static_cast<int>(std::lround(h.at))));
            return;  // one line per blocked row is enough; the rest of the section is the same fault
        }
    }
}

// Goes down into forks and passes on the side of the innermost one. The place grows with each
// step, for example sections[2].left[0].mines[1].
void CheckListHazards(const std::vector<CourseSection>& sections, NodeDirection side,
                      const std::string& where, const std::string& file, std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const CourseSection& s = sections[i];
        if (s.kind == SectionKind::Fork) {
            CheckListHazards(s.left, NodeDirection::Left, at + ".left", file, faults);
            CheckListHazards(s.right, NodeDirection::Right, at + ".right", file, faults);
        } else {
            CheckSectionHazards(s, side, at, file, faults);
        }
    }
}

// [SECTION] the built level

struct Graph {
    // Every track found in the level, including those that no edge leads to; such tracks would be
    // missed by looking at the edges alone.
    std::vector<const SplineComputer*> tracks;
    std::map<const SplineComputer*, std::vector<const SplineComputer*>> next;
};

std::string Name(const SplineComputer& track) {
    return "track '" + track.gameObject().name() + "'";
}

// Anything but Left reads as right, which holds because the only caller passes just those two.
const char* SideName(NodeDirection side) {
    return side == NodeDirection::Left ? "left" : "right";
}

// Where a runner at the end of `track` goes on, for each side it may steer to.
void FollowNode(const SplineComputer& track, const std::string& file, Graph& graph,
                std::vector<std::string>& faults) {
    const int last = track.pointCount() - 1;
    const engine::Node* node = track.GetNode(last);
    // Not a fault here: the last track ends without a node. Any other track that simply stops is
    // caught later, when it turns out not to lead to the finish.
    if (!node) return;
    const std::string where = file + ": junction '" + node->gameObject().name() + "'";
    const RoadNode* road = node->gameObject().GetComponent<RoadNode>();
    // Returning void(...) adds the fault and leaves the function in one statement.
    if (!road) return void(faults.push_back(where + ": has no side choices"));
    const auto& connections = node->GetConnections();
    // One line per junction: the first side at fault.
    for (NodeDirection side : {NodeDirection::Left, NodeDirection::Right}) {
        const RoadNode::NodeCross* cross = road->GetDirection(side);
        if (!cross) return void(faults.push_back(where + ": no way on for the " + SideName(side) + " side"));
        // Checked before the index is used on the list just below.
        if (cross->connector < 0 || cross->connector >= static_cast<int>(connections.size()))
            return void(faults.push_back(where + ": the " + std::string(SideName(side)) +
                                         " side names connection " + std::to_string(cross->connector) +
                                         " of " + std::to_string(connections.size())));
        const engine::Node::Connection& c = connections[static_cast<std::size_t>(cross->connector)];
        const SplineComputer* to = c.spline.get();
        // Going on means entering a different track at its point 0; a link back to this track or
        // into the middle of another one is refused.
        if (!to || to == &track || c.pointIndex != 0)
            return void(faults.push_back(where + ": the " + std::string(SideName(side)) + " side from " +
                                         Name(track) + " does not lead onto the start of another track"));
        auto& list = graph.next[&track];
        // At a plain junction both sides lead to the same track, which is listed only once.
        if (std::find(list.begin(), list.end(), to) == list.end()) list.push_back(to);
    }
}

void FollowClimb(const SplineComputer& track, const ActionRoad& climb, const std::string& file, Graph& graph,
                 std::vector<std::string>& faults) {
    const SplineComputer* next = climb.nextSpline.get();
    const std::string where = file + ": " + Name(track);
    if (!next) return void(faults.push_back(where + ": the climb has no track to continue on"));
    const engine::Vector3 foot = track.GetPointPosition(track.pointCount() - 1);
    const engine::Vector3 top = next->GetPointPosition(0);
    // The way on is still recorded after this fault, but any fault here keeps CheckBuiltLevel from
    // starting the reach search.
    if (top.y <= foot.y) faults.push_back(where + ": the climb's next track does not start above its wall");
    graph.next[&track].push_back(next);
}

void CheckMarkers(const SplineComputer& track, const ActionRoad& road, const std::string& file,
                  std::vector<std::string>& faults) {
    const std::string where = file + ": " + Name(track);
    // Matches the builder, which gives a climb one marker before the wall and other action roads
    // one near each end.
    const std::size_t wanted = road.roadType == RoadType::Climb ? 1 : 2;
    // Looks only at the first trigger group, the one the builder adds while laying the track.
    if (track.triggerGroups().empty() || track.triggerGroups()[0].triggers.size() < wanted)
        return void(faults.push_back(where + ": its section markers are missing"));
    const auto& markers = track.triggerGroups()[0].triggers;
    // Below every valid position, so a first marker at exactly 0 passes. From then on positions
    // must strictly rise: 0.02 then 0.98 is fine, two equal ones are not.
    double previous = -1.0;
    for (const engine::SplineTrigger& m : markers) {
        if (m.position < 0.0 || m.position > 1.0 || m.position <= previous)
            return void(faults.push_back(where + ": its section markers are not in order along the track"));
        previous = m.position;
    }
}

bool HasEndTrigger(const SplineComputer& track) {
    // Searches all groups, and both the group and the trigger must be enabled. The tolerance
    // accepts an end position that rounding left just short of 1.
    for (const auto& group : track.triggerGroups())
        for (const engine::SplineTrigger& t : group.triggers)
            if (group.enabled && t.enabled && t.position >= 1.0 - 1e-6) return true;
    return false;
}

// Depth-first search with its own stack. The result includes the starting track itself, so the
// last track counts as leading to the finish.
std::set<const SplineComputer*> Reach(const SplineComputer* from, const Graph& graph) {
    std::set<const SplineComputer*> seen;
    std::vector<const SplineComputer*> open{from};
    while (!open.empty()) {
        const SplineComputer* t = open.back();
        open.pop_back();
        // A track already seen is not expanded again, which ends the search even if the graph has
        // a loop.
        if (!t || !seen.insert(t).second) continue;
        if (auto it = graph.next.find(t); it != graph.next.end())
            for (const SplineComputer* n : it->second) open.push_back(n);
    }
    return seen;
}

}  // namespace

void CheckHazards(const Course& course, std::vector<std::string>& faults) {
    CheckListHazards(course.sections, NodeDirection::None, "sections", course.file, faults);
}

void CheckBuiltLevel(const LevelValues& level, const std::string& file, std::vector<std::string>& faults) {
    const SplineComputer* first = level.firstSpline.get();
    const SplineComputer* last = level.lastSpline.get();
    if (!first || !last) return void(faults.push_back(file + ": level: no first or no last track"));
    // The list may already hold faults from the hazard check or from other courses, so only its
    // growth during this call counts.
    const std::size_t before = faults.size();
    Graph graph;
    std::vector<SplineComputer*> tracks;
    level.gameObject().GetComponentsInChildren(tracks, true);
    for (const SplineComputer* t : tracks) {
        graph.tracks.push_back(t);
        const ActionRoad* road = t->gameObject().GetComponent<ActionRoad>();
        if (road) CheckMarkers(*t, *road, file, faults);
        // A climb goes on through its nextSpline, every other track through the node at its end.
        if (road && road->roadType == RoadType::Climb)
            FollowClimb(*t, *road, file, graph, faults);
        else
            FollowNode(*t, file, graph, faults);
    }
    if (!HasEndTrigger(*last))
        faults.push_back(file + ": " + Name(*last) + ": the last track has no end trigger");
    // A fault at a junction or a climb cuts the way; the tracks it strands follow from it and are not listed.
    if (faults.size() != before) return;
    const std::set<const SplineComputer*> reached = Reach(first, graph);
    for (const SplineComputer* t : graph.tracks) {
        if (!reached.count(t)) {
            faults.push_back(file + ": " + Name(*t) + ": cannot be reached from the first track");
            // An unreachable track gets this one line and is not also tested for the way to the
            // finish.
            continue;
        }
        if (!Reach(t, graph).count(last))
            faults.push_back(file + ": " + Name(*t) + ": does not lead to the finish");
    }
}

namespace {

void CheckReadCourse(const std::optional<Course>& course, std::vector<std::string>& faults) {
    // Without a course there is nothing to build; the reader was handed the same fault list.
    if (!course) return;
    CheckHazards(*course, faults);
    // Built without a parent, so the trial level stands at the top of the scene until it is
    // destroyed below.
    LevelValues& level = BuildCourse(*course);
    // Needed before the check, which looks for an end trigger on the last track.
    level.SetEndTrigger();
    CheckBuiltLevel(level, course->file, faults);
    engine::GameObject::Destroy(level.gameObject());
}

}  // namespace

void CheckCourseFile(const std::string& path, std::vector<std::string>& faults) {
    CheckReadCourse(ReadCourse(path, faults), faults);
}

void CheckCourseFileAt(const std::string& filePath, std::vector<std::string>& faults) {
    CheckReadCourse(ReadCourseFile(filePath, faults), faults);
}

void CheckShippedCourses(std::vector<std::string>& faults) {
    constexpr int kHighestNumberLooked = 999;
    int highest = -1;
    // Runs through all the numbers instead of stopping at the first gap. With files 0, 1 and 3 the
    // highest is 3, so 2 is reported as missing and 3 is still checked.
    for (int n = 0; n <= kHighestNumberLooked; ++n)
        if (engine::FileSystem::Exists(engine::Resources::root() + "/" + LevelManager::TemplatePath(n) +
                                       ".json"))
            highest = n;
    // With no file at all, the loop below would do nothing and report nothing, so this case gets
    // its own fault.
    if (highest < 0)
        return void(faults.push_back(std::string(LevelManager::kPathPrefix) + "0.json: file: missing"));
    for (int n = 0; n <= highest; ++n) {
        const std::string path = LevelManager::TemplatePath(n);
        if (!engine::FileSystem::Exists(engine::Resources::root() + "/" + path + ".json")) {
            faults.push_back(path + ".json: file: missing; the levels after it are never played");
            continue;
        }
        CheckCourseFile(path, faults);
    }
}

}  // namespace GenoSprint
