/*
 * Walks a course's sections in order and lays one spline per plain section, each starting where
 * the previous one stopped. A shared cursor carries that position, while a list of tracks that
 * ended without a successor lets the next track join them at a node. Once a track exists, its
 * markers, surface and hazards are placed by measuring along it. A fork runs the same path twice
 * from one start and hands both ends on for the merge. The ground comes last, because it needs the
 * end of the finished course, and the layer pass must follow everything that draws.
 */
#include "race/CourseBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Values.h"
#include "lab/LabScene.h"
#include "platform/animation/Animator.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/spline/Node.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"
#include "presentation/VisualComponents.h"
#include "presentation/WorldMesh.h"
#include "race/ActionRoad.h"
#include "race/BrickBurst.h"
#include "race/BrickWall.h"
#include "race/EndMechanic.h"
#include "race/Hazards.h"
#include "race/Landmarks.h"
#include "race/LevelValues.h"
#include "race/RaceAssets.h"
#include "race/RaceLook.h"
#include "race/RaceNames.h"
#include "race/RoadNode.h"
#include "race/Scenery.h"
#include "race/StartBanner.h"
#include "race/Zones.h"

namespace GenoSprint {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::SplineComputer;
using engine::Transform;
using engine::Vector3;
using RaceLook::Hex;
using RaceLook::Paint;
using RaceLook::Shape;

// Largest gap between a track's control points. The segment count is rounded up, so the real gap
// is usually smaller: a section 7 long gets 4 segments of 1.75.
constexpr float kPointSpacing = 2.0f;
constexpr float kMarkerInset = 0.3f;   // section markers sit this far inside their track's ends
constexpr float kBranchSpread = 2.6f;  // how far a fork's branches part to each side
// Foot of the road slabs and of the climbing walls. Cliff uses it as an absolute height, not as
// one relative to the road.
constexpr float kGroundY = -0.6f;
constexpr float kBeamHalfWidth = 1.7f;   // the wingless steering range on a beam is -1.5 .. 1.5
constexpr float kPodiumDistance = 9.0f;  // beyond the finish gate, so the finish camera sees past it
constexpr float kPodiumSpacing = 2.2f;
constexpr float kFinishEyeHeight = 5.8f;     // the finish camera over the road
constexpr float kFinishEyeAhead = 1.2f;      // ... and past the finish arch
constexpr float kFinishFieldOfView = 66.0f;  // degrees, top to bottom
constexpr float kStartGateAhead = 1.5f;      // the gate stands just ahead of the runners at the countdown
constexpr float kWaveScroll = 0.35f;         // the water's crests drift towards the runners
constexpr float kPitLift = -0.56f;           // the gap beside a beam: a dark drop just above the ground
constexpr float kBeltScroll = -1.2f;         // texture repeats per second along a treadmill's belt
// A treadmill's frame stands a little over the road: where a fork's branches overlap, a frame level with
// the road beside it flickered through it in jagged patches.
constexpr float kFrameLift = 0.02f;

// Sideways shift of a branch at a share u of its length: parts over the first quarter, rejoins over the last.
float BranchShift(float side, float u) {
    // Smoothstep: its slope is zero at 0 and at 1, so a branch leaves and rejoins the main line
    // without a kink.
    const auto ease = [](float x) { return x * x * (3.0f - 2.0f * x); };
    // For the right branch, u = 0.125 gives ease(0.5) = 0.5 and a shift of 1.3; from 0.25 to 0.75
    // it is the full 2.6. At 0 and 1 the shift is zero, which is what lets both branches share
    // their end points with the main line.
    const float w = u < 0.25f ? ease(u / 0.25f) : (u > 0.75f ? ease((1.0f - u) / 0.25f) : 1.0f);
    return side * kBranchSpread * w;
}

// Tells a track which part of a fork it belongs to. The default, side 0, means no shift at all,
// and Track then never divides by the zero length.
struct Branch {
    float side = 0.0f;     // -1 left, +1 right, 0 on the main line
    float startZ = 0.0f;   // where the branch parts
    float middleX = 0.0f;  // the fork's middle line
    // The shift is measured over this whole length and not per section, so a branch made of
    // several sections follows one continuous curve.
    float length = 0.0f;   // of the whole branch
};

// Builds one course and is then done with. It keeps a reference to the course, which must outlive
// it.
class Expander {
public:
    // The three holders must exist before any section is built: tracks and nodes, hazards, and
    // drawn surfaces each go under their own. Fork also relies on the tracks holder's child order
    // to find a branch's first track.
    Expander(const Course& course, Transform* root) : course_(course), root_(root) {
        tracks_ = &RaceLook::Child("Tracks", root).transform();
        things_ = &RaceLook::Child("Things", root).transform();
        looks_ = &RaceLook::Child("Surfaces", root).transform();
        tracks_->gameObject().AddComponent<RoadController>();
        cursor_ = course.start;
    }

    // The record is stored before the sections are walked, because Wall adds each brick wall to it
    // on the way. The first and last tracks are known only after the walk.
    void Expand(LevelValues& values) {
        values_ = &values;
        StartGate(course_.start + Vector3(0.0f, 0.0f, kStartGateAhead));
        for (std::size_t i = 0; i < course_.sections.size(); ++i) Section(course_.sections[i], i, {});
        values.firstSpline = first_;
        values.lastSpline = last_;
        Ground();
    }

    SplineComputer* last() const { return last_; }
    Transform* root() const { return root_; }
    const ZoneMaterials& zone() const { return zone_; }

private:
    // [SECTION] tracks and junctions

    SplineComputer& Track(const std::string& name, Vector3 from, Vector3 to, const Branch& branch) {
        GameObject& g = RaceLook::Child(name, tracks_);
        auto& track = g.AddComponent<SplineComputer>();
        // Keeps the segment count valid for a section of no length; course progress is measured
        // along z only.
        const float length = std::max(to.z - from.z, 0.001f);
        // At least two segments, so even a very short track has three points.
        const int segments = std::max(2, static_cast<int>(std::ceil(length / kPointSpacing)));
        std::vector<engine::SplinePoint> points;
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            Vector3 p = Vector3::LerpUnclamped(from, to, u);
            // Uses the distance from where the fork parted, not from this track's start, so a
            // branch's second section carries on at the shift where its first one stopped.
            if (branch.side != 0.0f) p.x += BranchShift(branch.side, (p.z - branch.startZ) / branch.length);
            points.push_back({p});
        }
        track.SetPoints(std::move(points), SplineComputer::Space::World);
        // Only the first track built sets this; every later call leaves it alone.
        if (!first_) first_ = &track;
        // Has to follow SetPoints, since the junction is placed at this track's first point.
        JoinPending(track);
        return track;
    }

    // Joins the tracks that ended last to this one: one node at their shared end point.
    void JoinPending(SplineComputer& next) {
        // Empty for the first track of the course, for the track after a climb and for the first
        // track of each branch. None of these gets a plain junction.
        if (pendingEnds_.empty()) return;
        GameObject& g = RaceLook::Child("Junction " + std::to_string(junctions_++), tracks_);
        g.transform().SetPosition(next.GetPointPosition(0));
        auto& node = g.AddComponent<engine::Node>();
        auto& road = g.AddComponent<RoadNode>();
        // The order of connections matters: the ending tracks take indices 0 to n-1, which puts
        // the next track at index n.
        for (SplineComputer* end : pendingEnds_) node.AddConnection(*end, end->pointCount() - 1);
        node.AddConnection(next, 0);
        // The connector is the next track's index: 1 after a single track, 2 where two branches
        // merge. One entry without a side covers the way on.
        road.nodeCrosses.push_back({static_cast<int>(pendingEnds_.size()), NodeDirection::None});
        pendingEnds_.clear();
    }

    // A fork: the ending track's node leads to both branches' first tracks.
    void Split(SplineComputer& left, SplineComputer& right, SplineComputer& from) {
        // Both branches have no shift at their start, so the left one's first point stands for the
        // right one too. The counter is shared with JoinPending, which keeps the numbers in the
        // names distinct.
        GameObject& g = RaceLook::Child("Fork " + std::to_string(junctions_++), tracks_);
        g.transform().SetPosition(left.GetPointPosition(0));
        auto& node = g.AddComponent<engine::Node>();
        auto& road = g.AddComponent<RoadNode>();
        node.AddConnection(from, from.pointCount() - 1);
        node.AddConnection(left, 0);
        node.AddConnection(right, 0);
        // The indices follow the order of the three connections above: 0 is the ending track, 1
        // the left branch, 2 the right. Reordering those calls would send runners down the wrong
        // side.
        road.nodeCrosses = {{1, NodeDirection::Left}, {2, NodeDirection::Right}};
    }

    // Puts a marker near the start and, with withEnd, another near the end. For a climb the start
    // marker is moved to just before the wall, so that it is left with a single one.
    void Markers(SplineComputer& track, bool withEnd) {
        const float length = track.CalculateLength();
        engine::SplineTriggerGroup group;
        // Capping the inset at a quarter of the length keeps the two markers in order on short
        // tracks: at length 0.8 they sit 0.2 from each end instead of 0.3.
        group.AddTrigger(track.Travel(0.0, std::min(kMarkerInset, length * 0.25f)),
                         engine::SplineTrigger::Type::Forward);
        if (withEnd)
            group.AddTrigger(track.Travel(1.0, std::min(kMarkerInset, length * 0.25f),
                                          engine::Spline::Direction::Backward),
                             engine::SplineTrigger::Type::Forward);
        else  // a climb starts just before the wall at the track's end, before a runner's body reaches it
            group.triggers.back().position =
                track.Travel(1.0, std::min(ActionRoad::kClimbStartBefore, length * 0.25f),
                             engine::Spline::Direction::Backward);
        track.AddTriggerGroup(std::move(group));
    }

    // Lays one section and moves the cursor to its end. The track comes first, because markers,
    // surface and things are all placed by measuring along it.
    void Section(const CourseSection& s, std::size_t index, const Branch& branch,
                 const std::string& prefix = {}) {
        const std::string name = prefix + std::to_string(index) + " " + KindName(s.kind);
        // A fork has no track of its own; it calls back into this method for each section of its
        // branches.
        if (s.kind == SectionKind::Fork) return Fork(s, name);
        const Vector3 from = cursor_;
        const Vector3 to = from + Vector3(0.0f, s.rise, s.length);
        SplineComputer& track = Track(name, from, to, branch);
        // A climb is linked to the next track built through nextSpline instead of a node, so the
        // link can be set only now that this track exists.
        if (pendingClimb_) {
            pendingClimb_->nextSpline = &track;
            pendingClimb_ = nullptr;
        }
        const RoadType road = RoadOf(s.kind);
        if (road != RoadType::Normal) {
            Markers(track, road != RoadType::Climb);
            auto& action = track.gameObject().AddComponent<ActionRoad>();
            action.roadType = road;
            // Stays pending until the next section's track is made; the wall's face is filled in
            // below, in this same call.
            if (road == RoadType::Climb) pendingClimb_ = &action;
        }
        Surface(track, s, branch);
        Things(track, s, branch);
        cursor_ = to;
        last_ = &track;
        // The track ends at the foot of the wall and the next one starts at its top, so the two
        // share no point that a node could join. With a foot at y 0 and a height of 4, the cursor
        // goes to y 4 at the same x and z.
        if (s.kind == SectionKind::Climb) {
            const float face = Cliff(to, s.height);
            if (pendingClimb_) pendingClimb_->wallFace = face;
            cursor_.y += s.height;
        } else {
            pendingEnds_.push_back(&track);
        }
        if (s.kind == SectionKind::Finish) Finish(track);
    }

    void Fork(const CourseSection& s, const std::string& name) {
        // Null unless exactly one track ended just before the fork; without it no fork node is
        // made below.
        SplineComputer* from = pendingEnds_.size() == 1 ? pendingEnds_.front() : nullptr;
        // Cleared so that Track does not give the branches' first tracks a plain junction; Split
        // connects them instead.
        pendingEnds_.clear();
        const Vector3 start = cursor_;
        std::vector<SplineComputer*> ends;
        SplineComputer* firsts[2] = {nullptr, nullptr};
        for (int side = 0; side < 2; ++side) {
            const auto& sections = side == 0 ? s.left : s.right;
            const Branch branch{side == 0 ? -1.0f : 1.0f, start.z, start.x,
                                std::max(LengthOf(sections), 0.001f)};
            // Both branches start from the same point. After the loop the cursor stays at the end
            // of the right one, so the branches need equal length and rise for their ends to meet
            // at the merge.
            cursor_ = start;
            // The tracks holder also receives junction objects, so the branch's first track is
            // found as the first new child that carries a spline.
            const int before = tracks_->childCount();
            for (std::size_t i = 0; i < sections.size(); ++i)
                Section(sections[i], i, branch, name + (side == 0 ? " left " : " right "));
            for (int c = before; c < tracks_->childCount() && !firsts[side]; ++c)
                firsts[side] = tracks_->GetChild(c)->gameObject().GetComponent<SplineComputer>();
            // Taken out of the pending list before the other side is built, or the right branch's
            // first track would be joined to the left branch's end.
            ends.insert(ends.end(), pendingEnds_.begin(), pendingEnds_.end());
            pendingEnds_.clear();
        }
        if (from && firsts[0] && firsts[1]) Split(*firsts[0], *firsts[1], *from);
        // The next track on the main line picks up the ends of both branches and joins them in one
        // node.
        pendingEnds_ = ends;
    }

    // Normal means the track gets no markers and no ActionRoad, which is the case for a plain run
    // and for the finish.
    static RoadType RoadOf(SectionKind kind) {
        switch (kind) {
            case SectionKind::Swim:
                return RoadType::Swim;
            case SectionKind::Treadmill:
                return RoadType::Laufband;
            case SectionKind::Balance:
                return RoadType::Balance;
            case SectionKind::Climb:
                return RoadType::Climb;
            default:
                return RoadType::Normal;
        }
    }

    static const char* KindName(SectionKind kind) {
        switch (kind) {
            case SectionKind::Run:
                return "Run";
            case SectionKind::Swim:
                return "Swim";
            case SectionKind::Treadmill:
                return "Treadmill";
            case SectionKind::Balance:
                return "Balance";
            case SectionKind::Climb:
                return "Climb";
            case SectionKind::Fork:
                return "Fork";
            case SectionKind::Finish:
                return "Finish";
        }
        return "Section";
    }

    // [SECTION] things on the track

    Vector3 PointAt(const SplineComputer& track, float at, float x) const {
        // Reads the distance from the track's start, not a percentage; Travel turns it into the
        // position that Evaluate takes.
        const engine::SplineSample s = track.Evaluate(track.Travel(0.0, at));
        Vector3 right = s.right();
        // Flattened and then normalized, so an offset of x stays level and keeps its full distance
        // where the road tilts.
        right.y = 0.0f;
        return s.position + right.normalized() * x;
    }

    // A width of zero or less stands for the whole track.
    static float ThingWidth(float width) { return width > 0.0f ? width : 2.0f * kTrackHalfWidth; }

    void Things(const SplineComputer& track, const CourseSection& s, const Branch& branch) {
        (void)branch;
        for (const CourseThing& w : s.walls) Wall(PointAt(track, w.at, w.x), ThingWidth(w.width), w.x);
        for (const CourseThing& m : s.mines) Mine(PointAt(track, m.at, m.x));
        for (const CourseThing& o : s.obstacles) Obstacle(PointAt(track, o.at, o.x));
        // A jump ignores its own x and sits on the middle line, since its marker and ramp span the
        // whole track.
        for (const CourseThing& j : s.jumps) Jump(PointAt(track, j.at, 0.0f));
    }

    // Makes a tagged trigger box whose object stands on the road. Callers pass a centre of half
    // the height, which puts the bottom of the box at road level.
    GameObject& Volume(const std::string& name, const char* tag, Vector3 at, Vector3 size, Vector3 centre) {
        GameObject& g = RaceLook::Child(name, things_);
        g.transform().SetPosition(at);
        g.SetTag(tag);
        auto& box = g.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.SetSize(size);
        box.SetCenter(centre);
        return g;
    }

    void Wall(Vector3 at, float width, float x) {
        constexpr float kReach = BrickWall::kReach;
        // The box is longer than the wall by kReach, and its centre moves back by half of that. So
        // it runs from kDepth / 2 + kReach before the wall to kDepth / 2 behind it, with all the
        // extra length on the runners' side.
        GameObject& g = Volume("BrickWall", RaceNames::kBrickwallTag, at,
                               {width, 2.0f, BrickWall::kDepth + kReach}, {0.0f, 1.0f, -kReach * 0.5f});
        auto& animator = g.AddComponent<engine::Animator>();
        if (auto c = RaceController("wall")) animator.SetController(c);
        BrickWall& wall = g.AddComponent<BrickWall>();
        if (values_) values_->brickWalls.push_back(&wall);
        // The bricks land on the road: its width beside the wall, in the wall's own space.
        const BrickFall::Road road{-kTrackHalfWidth - x, kTrackHalfWidth - x};
        g.AddComponent<BrickBurst>().Build(
            width, road, SceneryHash("bricks", static_cast<std::int32_t>(at.z * 10.0f)), VertexPaint());
    }

    void Mine(Vector3 at) {
        GameObject& g = Volume("Mine", RaceNames::kMineTag, at, {0.72f, 0.21f, 0.72f}, {0.0f, 0.105f, 0.0f});
        RaceLook::Draw(g, MineMesh(), VertexPaint());
        auto& mine = g.AddComponent<MineScript>();
        // The blast hangs beside the mine and not under it, so switching off or removing the
        // mine's object does not take the effect with it.
        mine.psExplode = &RaceLook::Blast(things_, at + Vector3(0.0f, 0.4f, 0.0f));
    }

    void Obstacle(Vector3 at) {
        GameObject& g =
            Volume("Obstacle", RaceNames::kObstacleTag, at, {1.4f, 1.4f, 1.0f}, {0.0f, 0.7f, 0.0f});
        auto& obstacle = g.AddComponent<ObstacleScript>();
        obstacle.col = g.GetComponent<engine::BoxCollider>();
        if (!crate_) crate_ = CrateMesh();
        // Stacks the pieces two by two: 0 and 1 at the bottom, 2 and 3 on top, left before right.
        // Each is turned 12 degrees more than the one before, from 0 to 36.
        for (int i = 0; i < 4; ++i) {
            GameObject& piece = RaceLook::Child("Piece", &g.transform(),
                                                {i % 2 ? 0.33f : -0.33f, i < 2 ? 0.33f : 1.0f, 0.0f});
            piece.transform().SetLocalScale({0.62f, 0.62f, 0.62f});
            piece.transform().SetLocalRotation(
                engine::Quaternion::Euler(0.0f, 12.0f * static_cast<float>(i), 0.0f));
            RaceLook::Draw(piece, crate_, VertexPaint());
            auto& body = piece.AddComponent<engine::Rigidbody>();
            // Keeps the stack standing, as physics does not move a kinematic body until this is
            // switched off.
            body.isKinematic = true;
            body.drag = 0.5f;
        }
    }

    void Jump(Vector3 at) {
        GameObject& g = Volume("JumpMarker", RaceNames::kJumpTag, at, {2.0f * kTrackHalfWidth, 1.0f, 0.6f},
                               {0.0f, 0.5f, 0.0f});
        Shape("Ramp", &g.transform(), PrimitiveType::Cube, {0.0f, 0.08f, 0.0f},
              {2.0f * kTrackHalfWidth, 0.16f, 0.6f}, Paint("Jump stripe", Hex(0xFFD166)));
    }

    // [SECTION] surfaces

    void Surface(SplineComputer& track, const CourseSection& s, const Branch& branch) {
        GameObject& g = RaceLook::Child(track.gameObject().name() + " surface", looks_);
        switch (s.kind) {
            case SectionKind::Swim: {
                // The bed lies 0.35 below road level and the water 0.05 above it, so the two never
                // share a plane.
                RaceLook::Draw(g, RaceLook::Slab(track, kTrackHalfWidth + 0.3f, 0.0f, kGroundY, -0.35f),
                               Paint("Water bed", Hex(0x1D4E89)));
                // An object of its own, so the scrolling moves the water's texture and leaves the
                // bed still.
                GameObject& water = RaceLook::Child("Water", looks_);
                auto& surface =
                    RaceLook::Draw(water, RaceLook::Slab(track, kTrackHalfWidth + 0.3f, 0.0f, 0.0f, 0.05f),
                                   RaceLook::WaterPaint());
                auto& waves = water.AddComponent<MoveUV>();
                waves.drawn = &surface;
                waves.speed = kWaveScroll;
                break;
            }
            case SectionKind::Treadmill: {
                RaceLook::Draw(g, RaceLook::Slab(track, kTrackHalfWidth, 0.0f, kGroundY, kFrameLift),
                               Paint("Treadmill frame", Hex(0x8D99AE)));
                GameObject& belt = RaceLook::Child("Belt", looks_);
                // Lies 0.02 above the frame and is 0.3 narrower on each side, which leaves the
                // frame showing as a rim.
                auto& r =
                    RaceLook::Draw(belt, RaceLook::Slab(track, kTrackHalfWidth - 0.3f, 0.0f, 0.0f, 0.04f),
                                   RaceLook::BeltPaint());
                auto& scroll = belt.AddComponent<MoveUV>();
                scroll.drawn = &r;
                scroll.speed = kBeltScroll;
                break;
            }
            case SectionKind::Balance:
                RaceLook::Draw(g, RaceLook::Slab(track, kBeamHalfWidth, 0.0f, -0.25f),
                               RaceLook::PlankPaint());
                for (float side : {-1.0f, 1.0f}) {
                    GameObject& pit = RaceLook::Child("Pit", looks_);
                    // Half width and offset are chosen so that each strip runs from the beam's
                    // edge to the track's edge. With a track half width of 3, say, they would be
                    // 0.65 and 2.35, covering 1.7 to 3.
                    RaceLook::Draw(
                        pit,
                        RaceLook::Slab(track, (kTrackHalfWidth - kBeamHalfWidth) * 0.5f,
                                       side * (kTrackHalfWidth + kBeamHalfWidth) * 0.5f, kGroundY, kPitLift),
                        Paint("Pit", Hex(0x141B26)));
                }
                break;
            case SectionKind::Finish:
                RaceLook::Draw(g, RaceLook::Slab(track, kTrackHalfWidth, 0.0f, kGroundY),
                               Paint("Finish road", Hex(0xF4D58D)));
                Dressing("Kerbs", KerbMesh(track, kTrackHalfWidth, branch.side, branch.middleX));
                break;
            // Runs and climbs both use the zone's road; the wall of a climb is added separately by
            // Cliff.
            default:
                RaceLook::Draw(g, RaceLook::Slab(track, kTrackHalfWidth, 0.0f, kGroundY), zone_.road);
                Dressing("Kerbs", KerbMesh(track, kTrackHalfWidth, branch.side, branch.middleX));
                break;
        }
    }

    // The material of meshes coloured in their vertices.
    std::shared_ptr<engine::Material> VertexPaint() {
        // Made on first use and then shared by everything this builder colours through its
        // vertices.
        if (!vertexPaint_) vertexPaint_ = Paint("Painted", engine::Color::white());
        return vertexPaint_;
    }

    // A mesh coloured in its vertices, drawn among the surfaces.
    // The gate the countdown stands under: its posts, and its banner on an object of its own that lifts
    // when the runners set off.
    void StartGate(Vector3 foot) {
        Dressing("Start gate", StartGateMesh(foot, kTrackHalfWidth));
        GameObject& banner =
            RaceLook::Child("Start banner", looks_, foot + Vector3(0.0f, kGatePostHeight - 0.1f, 0.0f));
        RaceLook::Draw(banner, StartBannerMesh(kTrackHalfWidth), VertexPaint());
        // The start line itself, which lies 1.5 before the gate the banner hangs on.
        banner.AddComponent<StartBanner>().startZ = course_.start.z;
    }

    void Dressing(const std::string& name, std::shared_ptr<engine::Mesh> mesh) {
        // A null mesh draws nothing and creates no object.
        if (mesh) RaceLook::Draw(RaceLook::Child(name, looks_), std::move(mesh), VertexPaint());
    }

    // The climbing wall at the end of a climb's track; returns where its face stands along the course.
    float Cliff(Vector3 foot, float height) {
        const float top = foot.y + height;
        // The block reaches from the ground to the top: with a foot at y 0 and a height of 4 it is
        // centred at 1.7 and 4.6 tall. It is 2 deep and centred 1 past the foot, so its near face
        // stands exactly at foot.z, the value returned.
        Shape("ClimbWall", looks_, PrimitiveType::Cube, {foot.x, (top + kGroundY) * 0.5f, foot.z + 1.0f},
              {2.0f * kTrackHalfWidth, top - kGroundY, 2.0f}, zone_.cliff);
        Dressing("Holds", HoldsMesh(foot.x, foot.z, 2.0f * kTrackHalfWidth - 0.3f, kGroundY, top));
        return foot.z;
    }

    void Ground() {
        // Falls back to the start when the course has no sections and so no last track.
        const float end = last_ ? last_->GetPointPosition(last_->pointCount() - 1).z : course_.start.z;
        // Read from global state, so the current level must be set before the build; it selects
        // the zone and also goes into the scenery's hash.
        const std::int32_t level = StandardAssets::Values::currentLevel;
        const WorldPlan plan{
            course_.start.x, course_.start.z,    end,
            kGroundY,        ZoneOfLevel(level), SceneryHash(course_.file + "/" + course_.name, level)};
        BuildWorld(root_, plan, zone_.ground);
    }

    // [SECTION] finish

    void Finish(SplineComputer& track) {
        const Vector3 end = track.GetPointPosition(track.pointCount() - 1);
        GameObject& g = RaceLook::Child("Finish", root_);
        g.transform().SetPosition(end);
        auto& follower = g.AddComponent<engine::SplineFollower>();
        follower.SetPercent(1.0);
        auto& finish = g.AddComponent<EndMechanic>();
        Dressing("Finish arch", FinishArchMesh(end, kTrackHalfWidth));

        GameObject& holder = RaceLook::Child("Podium", root_);
        holder.transform().SetPosition(end + Vector3(0.0f, 0.0f, kPodiumDistance));
        // Cylinder 1 stands in the middle, 2 on the negative x side and 3 on the positive.
        const float xs[3] = {0.0f, -kPodiumSpacing, kPodiumSpacing};
        const unsigned colours[3] = {0xFFD60A, 0xC0C0C0, 0xCD7F32};
        // The cylinders face along the course: a body turned to that facing shows its front to the finish
        // camera.
        for (int i = 0; i < 3; ++i) {
            GameObject& cylinder = RaceLook::Child("Cylinder " + std::to_string(i + 1), &holder.transform(),
                                                   {xs[i], 0.0f, 0.0f});
            Shape("Column", &cylinder.transform(), PrimitiveType::Cylinder, {0.0f, -2.0f, 0.0f},
                  {1.9f, 2.0f, 1.9f}, Paint("Podium " + std::to_string(i + 1), Hex(colours[i])));
        }
        finish.cylinderHolder = &holder.transform();
        finish.psConfetti = &RaceLook::Confetti(&holder.transform(), {0.0f, 0.5f, 1.5f});

        // The finish camera stands just past the finish arch, high above the track: no runner, crown or
        // marker passes through it, and the arch with its chequers stays behind it (from before the finish
        // line, the banner and the chequers filled the bottom of the picture). A wide view fits all three
        // places across a portrait screen, below the HUD.
        GameObject& camera = RaceLook::Child("FinishCamera", root_);
        const Vector3 eye = end + Vector3(0.0f, kFinishEyeHeight, kFinishEyeAhead);
        const Vector3 podium = end + Vector3(0.0f, 1.2f, kPodiumDistance);
        camera.transform().SetPosition(eye);
        // Looks from 5.8 up and 1.2 past the finish to a point 1.2 up and 9 past it: 4.6 down over
        // 7.8 forward, a tilt of about 30 degrees.
        camera.transform().SetRotation(engine::Quaternion::LookRotation(podium - eye));
        auto& c = camera.AddComponent<engine::Camera>();
        c.depth = 2.0f;
        c.fieldOfView = kFinishFieldOfView;
        // Starts switched off; the finish mechanic is given the object through objEndCamera.
        camera.SetActive(false);
        finish.objEndCamera = &camera;
    }

    const Course& course_;
    Transform* root_;
    Transform* tracks_ = nullptr;
    Transform* things_ = nullptr;
    Transform* looks_ = nullptr;
    // Where the next track starts. Section moves it along, a climb also lifts it, and Fork resets
    // it for each branch.
    Vector3 cursor_;
    ZoneMaterials zone_ = MakeZoneMaterials();
    LevelValues* values_ = nullptr;
    SplineComputer* first_ = nullptr;
    SplineComputer* last_ = nullptr;
    // Tracks whose end is not yet joined to anything; emptied by the next junction or by a fork.
    std::vector<SplineComputer*> pendingEnds_;
    // Set from the building of a climb until the next track is made, otherwise null.
    ActionRoad* pendingClimb_ = nullptr;
    std::shared_ptr<engine::Material> vertexPaint_;
    std::shared_ptr<engine::Mesh> crate_;
    int junctions_ = 0;
};

// Everything drawn in the level goes on the layer the lab camera leaves out: the lab's walls hide it, and the
// lab's frame need not pay for it.
void KeepOutOfTheLab(Transform& t) {
    GameObject& g = t.gameObject();
    // Only drawn objects still on layer 0 are moved; one that was given another layer keeps it.
    if (g.layer() == 0 && g.GetComponent<engine::Renderer>()) g.SetLayer(LabLayers::kRaceOnly);
    for (int i = 0; i < t.childCount(); ++i) KeepOutOfTheLab(*t.GetChild(i));
}

}  // namespace

// The returned record is a component of the new level object, so the reference is good only until
// that object is destroyed.
LevelValues& BuildCourse(const Course& course, Transform* parent) {
    GameObject& root = RaceLook::Child("Level " + (course.name.empty() ? course.file : course.name), parent);
    auto& values = root.AddComponent<LevelValues>();
    Expander expander(course, &root.transform());
    expander.Expand(values);
    AddZoning(root, expander.zone());
    // Has to be last: anything drawn that is added after this pass would stay on its old layer.
    KeepOutOfTheLab(root.transform());
    return values;
}

}  // namespace GenoSprint
