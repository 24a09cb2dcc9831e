/*
 * Builds a level's ground and roadside scenery as meshes cut into stretches along z. BuildWorld
 * gets the meshes of its plan from WorldMeshesFor, which takes them from a small cache or has
 * MakeWorldMeshes build them; that one fills each stretch through Props, which picks kinds by zone
 * and weight and lets their functions add shapes. Randomness comes from the plan's seed and the
 * order of draws decides what stands where, so adding or removing a draw can change whatever is
 * placed after it. At run time SceneryDetail swaps fine and coarse meshes by camera distance.
 */
#include "race/Scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "presentation/WorldMesh.h"
#include "race/RaceLook.h"

namespace GenoSprint {

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;
using RaceLook::Hex;

constexpr float kChunkLength = 40.0f;  // one ground mesh and one scenery mesh per stretch this long
constexpr float kBehindStart = 60.0f;  // ground and scenery before the start line, seen at the countdown
constexpr float kAfterEnd = 70.0f;     // scenery past the finish, seen behind the podium
constexpr float kHorizon = 700.0f;     // the ground reaches this far ahead and to the sides
constexpr int kPropsPerSide = 9;
// Spacing of the ground rows along z. A stretch from 0 to 40 has rows at 0, 8, 16, 24, 32 and 40.
constexpr float kGroundRow = 8.0f;
constexpr float kCoarseDetail =
    0.5f;  // faces of the scenery seen from afar, against those seen near  // rows of the ground grid along
           // the course      // per stretch and side

Color Shade(Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), 1.0f};
}

// [SECTION] props: each stands on `at` (on the ground), about `s` units tall for s = 1

void Tree(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    const float h = r.Range(1.6f, 2.4f) * s;
    m.Cylinder(at, 0.22f * s, 0.16f * s, h, Hex(0x8B5A2B), 6);
    const Color leaf = Shade(Hex(0x4CAF50), r.Range(0.8f, 1.1f));
    const float crown = r.Range(1.1f, 1.5f) * s;
    m.Sphere(at + Vector3(0.0f, h + crown * 0.5f, 0.0f), {crown, crown * 0.9f, crown}, leaf, 7, 4);
    m.Sphere(at + Vector3(crown * 0.55f, h + crown * 0.1f, 0.2f * s), Vector3::one() * crown * 0.6f,
             Shade(leaf, 0.9f), 6, 3);
    m.Sphere(at + Vector3(-crown * 0.5f, h + crown * 0.25f, -0.1f * s), Vector3::one() * crown * 0.55f,
             Shade(leaf, 1.08f), 6, 3);
}

void Bush(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    const Color leaf = Shade(Hex(0x2E8B3A), r.Range(0.85f, 1.15f));
    for (int i = 0; i < 3; ++i) {
        const float k = r.Range(0.45f, 0.7f) * s;
        m.Sphere(at + Vector3(r.Range(-0.6f, 0.6f) * s, k * 0.6f, r.Range(-0.4f, 0.4f) * s),
                 {k, k * 0.85f, k}, Shade(leaf, 0.9f + 0.1f * static_cast<float>(i)), 6, 3);
    }
}

void Flowers(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    static const std::array<unsigned, 5> kPetals{0xFF5D8F, 0xFFD23F, 0xFFFFFF, 0xB388FF, 0xFF8C42};
    m.Disc(at + Vector3(0.0f, 0.02f, 0.0f), 1.3f * s, 0.9f * s, Hex(0x6DBE45), 10);
    for (int i = 0; i < 5; ++i) {
        const Vector3 p = at + Vector3(r.Range(-1.0f, 1.0f) * s, 0.0f, r.Range(-0.7f, 0.7f) * s);
        m.Cylinder(p, 0.04f, 0.04f, 0.35f * s, Hex(0x3F8F29), 3);
        m.Sphere(p + Vector3(0.0f, 0.4f * s, 0.0f), Vector3::one() * 0.17f * s,
                 Hex(kPetals[static_cast<std::size_t>(r.Below(5))]), 4, 2);
    }
}

void Rock(WorldMesh& m, WorldRandom& r, Vector3 at, float s, Color c) {
    const float k = r.Range(0.5f, 1.0f) * s;
    m.Box(at + Vector3(0.0f, k * 0.35f, 0.0f), {k * 1.4f, k, k * 1.1f}, Shade(c, r.Range(0.85f, 1.1f)),
          Quaternion::Euler(r.Range(-12.0f, 12.0f), r.Range(0.0f, 90.0f), r.Range(-12.0f, 12.0f)));
    m.Box(at + Vector3(k * 0.6f, k * 0.2f, k * 0.3f), Vector3(k, k * 0.6f, k * 0.8f) * 0.8f, Shade(c, 0.9f),
          Quaternion::Euler(0.0f, r.Range(0.0f, 90.0f), r.Range(-20.0f, 20.0f)));
}

void Cactus(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    const Color green = Shade(Hex(0x5A9E4B), r.Range(0.85f, 1.1f));
    const float h = r.Range(2.0f, 3.2f) * s;
    m.Cylinder(at, 0.32f * s, 0.28f * s, h, green, 6);
    m.Sphere(at + Vector3(0.0f, h, 0.0f), Vector3::one() * 0.28f * s, green, 6, 3);
    for (float side : {-1.0f, 1.0f}) {
        if (r.Below(4) == 0) continue;
        const float y = h * r.Range(0.35f, 0.6f), up = h * r.Range(0.25f, 0.4f);
        const Vector3 elbow = at + Vector3(side * 0.75f * s, y, 0.0f);
        // Turning the upright cylinder by -90 degrees for side 1 lays it towards +x. Its length of
        // 0.75 is the elbow's distance from the trunk, so it ends where the upright part begins.
        m.Cylinder(at + Vector3(0.0f, y, 0.0f), 0.17f * s, 0.17f * s, 0.75f * s, green, 6,
                   Quaternion::Euler(0.0f, 0.0f, -side * 90.0f));
        m.Cylinder(elbow, 0.18f * s, 0.16f * s, up, green, 6);
        m.Sphere(elbow + Vector3(0.0f, up, 0.0f), Vector3::one() * 0.16f * s, green, 6, 3);
    }
}

void Dune(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    const float w = r.Range(4.0f, 7.0f) * s;
    m.Sphere(at + Vector3(0.0f, -0.3f * s, 0.0f), {w, r.Range(1.2f, 2.0f) * s, w * 0.6f},
             Shade(Hex(0xE9B872), r.Range(0.92f, 1.05f)), 9, 3);
}

void Pine(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    const float h = r.Range(0.9f, 1.3f) * s;
    m.Cylinder(at, 0.2f * s, 0.16f * s, 0.8f * h, Hex(0x6D4C41), 6);
    const Color needles = Shade(Hex(0x2F6B4F), r.Range(0.85f, 1.1f));
    for (int i = 0; i < 3; ++i) {
        // Tiers shrink to 1, 0.75 and 0.5 while their bases rise to 0.7, 1.55 and 2.4 times h. The
        // lowest cone ends at 0.7 + 1.5 = 2.2, above the next base, so no gap shows between tiers.
        const float k = 1.0f - 0.25f * static_cast<float>(i);
        const Vector3 base = at + Vector3(0.0f, (0.7f + 0.85f * static_cast<float>(i)) * h, 0.0f);
        m.Cylinder(base, 1.25f * k * s, 0.0f, 1.5f * k * h, needles, 6);
        // The snow cap starts two thirds up the cone and ends at the same tip. The cone's radius
        // there is 1.25 / 3, about 0.417, so 0.42 keeps the snow just outside the needles.
        m.Cylinder(base + Vector3(0.0f, 1.0f * k * h, 0.0f), 0.42f * k * s, 0.0f, 0.5f * k * h, Hex(0xF4F8FF),
                   6);
    }
}

void Snowdrift(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    for (int i = 0; i < 2; ++i) {
        const float w = r.Range(1.4f, 2.6f) * s;
        m.Sphere(at + Vector3(r.Range(-1.0f, 1.0f) * s, -0.1f, r.Range(-0.6f, 0.6f) * s),
                 {w, r.Range(0.5f, 0.9f) * s, w * 0.7f}, Shade(Hex(0xF7FBFF), r.Range(0.96f, 1.0f)), 7, 3);
    }
}

void Ice(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    for (int i = 0; i < 3; ++i) {
        const float h = r.Range(1.0f, 2.6f) * s;
        m.Box(at + Vector3(r.Range(-0.6f, 0.6f) * s, h * 0.4f, r.Range(-0.5f, 0.5f) * s),
              {0.45f * s, h, 0.45f * s}, Shade(Hex(0x9ED8F5), r.Range(0.9f, 1.1f)),
              Quaternion::Euler(r.Range(-18.0f, 18.0f), r.Range(0.0f, 90.0f), r.Range(-18.0f, 18.0f)));
    }
}

void LavaPool(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    const float w = r.Range(1.6f, 2.8f) * s;
    // The three discs lie 0.03, 0.06 and 0.08 above the ground, so that each smaller one covers
    // the one below instead of sharing its plane.
    m.Disc(at + Vector3(0.0f, 0.03f, 0.0f), w * 1.15f, w * 0.8f, Hex(0x2A2326), 10);
    m.Disc(at + Vector3(0.0f, 0.06f, 0.0f), w, w * 0.68f, Hex(0xFF5A1F), 10);
    m.Disc(at + Vector3(0.1f * w, 0.08f, 0.0f), w * 0.5f, w * 0.32f, Hex(0xFFC93C), 8);
}

void Smoke(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    m.Cylinder(at, 1.2f * s, 0.45f * s, 1.3f * s, Hex(0x3A3238), 9);
    m.Disc(at + Vector3(0.0f, 1.31f * s, 0.0f), 0.4f * s, 0.4f * s, Hex(0xFF7A2F), 8);
    float y = 1.9f * s;
    for (int i = 0; i < 4; ++i) {
        const float k = (0.45f + 0.22f * static_cast<float>(i)) * s;
        m.Sphere(at + Vector3(r.Range(-0.3f, 0.3f) * s + 0.25f * static_cast<float>(i) * s, y, 0.0f),
                 Vector3::one() * k, Shade(Hex(0x5E5660), 1.0f + 0.12f * static_cast<float>(i)), 6, 4);
        y += k * 1.3f;
    }
}

// One zone's scenery: the kinds and how often each is picked, the colour of its rocks.
using PropFn = void (*)(WorldMesh&, WorldRandom&, Vector3, float);
// Props moves a prop outwards by reach times size, so reach must cover the widest shape its
// function can draw. A placer that scales s itself, as DesertRock and DarkRock do, needs that
// scale in its reach.
struct PropKind {
    PropFn place;
    int weight;
    float reach;  // how far it spreads sideways from where it stands, for a size of 1
};

void MeadowRock(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    Rock(m, r, at, s, Hex(0x9A9A8E));
}
void DesertRock(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    Rock(m, r, at, s * 1.3f, Hex(0xB5623A));
}
void IceRock(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    Rock(m, r, at, s, Hex(0x7D8FA3));
}
void DarkRock(WorldMesh& m, WorldRandom& r, Vector3 at, float s) {
    Rock(m, r, at, s * 1.4f, Hex(0x2B2A30));
}

const std::vector<PropKind>& KindsOf(int zone) {
    static const std::array<std::vector<PropKind>, 4> kZones{{
        {{Tree, 5, 2.4f}, {Bush, 4, 1.4f}, {Flowers, 4, 1.4f}, {MeadowRock, 1, 2.3f}},
        {{Cactus, 5, 1.1f}, {DesertRock, 3, 2.9f}, {Dune, 3, 7.5f}},
        {{Pine, 6, 1.4f}, {Snowdrift, 3, 3.8f}, {Ice, 2, 1.2f}, {IceRock, 1, 2.3f}},
        {{DarkRock, 6, 3.2f}, {LavaPool, 4, 3.8f}, {Smoke, 1, 2.4f}},
    }};
    // A zone outside the table takes its nearest end: -1 gives the first list, 7 the last.
    return kZones[static_cast<std::size_t>(std::clamp(zone, 0, 3))];
}

// Weighted choice: the roll walks down the list, losing each weight it passes. With weights 5, 4,
// 4, 1 a roll of 9 becomes 4 after the first and 0 after the second, so the third is picked. The
// list must not be empty, and its weights must add up to more than zero.
const PropKind& Pick(const std::vector<PropKind>& kinds, WorldRandom& r) {
    int total = 0;
    for (const PropKind& k : kinds) total += k.weight;
    int roll = r.Below(total);
    for (const PropKind& k : kinds) {
        if (roll < k.weight) return k;
        roll -= k.weight;
    }
    return kinds.front();
}

// [SECTION] ground

// Columns of the ground grid, sideways from the course's middle: fine near the course, wide far out (fog
// and light are worked out per vertex, so the cells must stay small where the eye is near).
const std::vector<float>& GroundColumns() {
    static const std::vector<float> kColumns = [] {
        const float half[] = {0.0f,  5.0f,  10.0f,  16.0f,  24.0f,  35.0f,
                              52.0f, 80.0f, 130.0f, 220.0f, 400.0f, kHorizon};
        std::vector<float> all;
        // Mirrors the widths without index 0, so the middle column appears once: 11 negative ones
        // and 12 from 0 up make 23 columns, ascending from -700 to 700.
        for (int i = static_cast<int>(std::size(half)) - 1; i > 0; --i) all.push_back(-half[i]);
        for (float x : half) all.push_back(x);
        return all;
    }();
    return kColumns;
}

// A shade per ground vertex, from a hash of its cell: patches of lighter and darker ground.
float Patch(std::uint64_t seed, int column, float z) {
    // The shade depends on seed, column and z alone, so two meshes that meet at the same row get
    // equal shades there and show no seam. z goes through a signed integer because converting a
    // negative float straight to unsigned is undefined.
    WorldRandom r(seed ^ (static_cast<std::uint64_t>(column + 64) << 32) ^
                  static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(z))));
    return r.Range(0.84f, 1.0f);
}

std::shared_ptr<engine::Mesh> GroundMesh(const WorldPlan& plan, const std::vector<float>& rows) {
    WorldMesh m;
    const std::vector<float>& columns = GroundColumns();
    const auto width = static_cast<std::uint32_t>(columns.size());
    for (float z : rows)
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const float k = Patch(plan.seed, static_cast<int>(c), z);
            m.Vertex({plan.middleX + columns[c], plan.groundY, z}, Vector3::up(), {k, k, k, 1.0f});
        }
    // Vertices lie row by row, so the one ahead in z is a full width further on. With 23 columns,
    // row 1 and column 2 give a = 25, b = 26, d = 48, e = 49.
    for (std::uint32_t row = 0; row + 1 < rows.size(); ++row)
        for (std::uint32_t c = 0; c + 1 < width; ++c) {
            const std::uint32_t a = row * width + c, b = a + 1, d = a + width, e = d + 1;
            m.Triangle(a, b, d, Vector3::up());
            m.Triangle(b, e, d, Vector3::up());
        }
    return m.Build("Ground");
}

engine::GameObject* DrawMesh(engine::Transform* parent, const std::string& name,
                             std::shared_ptr<const engine::Mesh> mesh,
                             std::shared_ptr<engine::Material> material) {
    if (!mesh) return nullptr;
    engine::GameObject& g = RaceLook::Child(name, parent);
    RaceLook::Draw(g, std::move(mesh), std::move(material)).shadowCastingMode =
        engine::ShadowCastingMode::Off;
    return &g;
}

// Level of detail: each stretch's scenery is drawn finely while the camera is near it and coarsely (the
// same pieces with fewer faces) from afar.
class SceneryDetail : public engine::Behaviour {
public:
    struct Stretch {
        engine::Ref<engine::MeshFilter> filter;
        std::shared_ptr<const engine::Mesh> fine, coarse;
        float z0 = 0.0f, z1 = 0.0f;
    };
    std::vector<Stretch> stretches;

    void LateUpdate() override {
        const engine::Camera* eye = nullptr;
        // The active camera with the greatest depth decides, the first one found on a tie. Without
        // one, the meshes stay as they are.
        for (const engine::Camera* c : engine::Camera::all())
            if (c->isActiveAndEnabled() && (!eye || c->depth > eye->depth)) eye = c;
        if (!eye) return;
        const float z = eye->transform().position().z;
        for (Stretch& s : stretches) {
            engine::MeshFilter* f = s.filter.get();
            if (!f) continue;
            // Distance counts along z only and is 0 inside the stretch. For a stretch from 100 to
            // 140, a camera at z = 60 is 40 away and gets the fine mesh, one at 50 is 50 away and
            // gets the coarse one.
            const float away = z < s.z0 ? s.z0 - z : (z > s.z1 ? z - s.z1 : 0.0f);
            const auto& wanted = away < kFineDistance ? s.fine : s.coarse;
            if (f->sharedMesh != wanted) f->sharedMesh = wanted;
        }
    }

private:
    static constexpr float kFineDistance = 45.0f;
};

void Props(WorldMesh& m, WorldRandom& r, const WorldPlan& plan, float z0, float z1) {
    const std::vector<PropKind>& kinds = KindsOf(plan.zone);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < kPropsPerSide; ++i) {
            // Most stand near the course, where they scroll past; a few further out fill the distance.
            const float u = r.Range(0.0f, 1.0f);
            const PropKind& kind = Pick(kinds, r);
            const float size = r.Range(0.8f, 1.25f) * (1.0f + u * 0.6f);
            // Starts beyond the corridor and adds the prop's own reach to keep it clear of the
            // tracks. Squaring u crowds props near the course: u = 0.5 adds 11.25, u = 1 adds 45.
            // A Tree of size 1.3 at u = 0.5 stands 8 + 0.5 + 3.12 + 11.25 = 22.87 from the middle.
            const float out = kCorridorHalfWidth + 0.5f + kind.reach * size + u * u * 45.0f;
            kind.place(m, r, Vector3(plan.middleX + side * out, plan.groundY, r.Range(z0, z1)), size);
        }
}

}  // namespace

namespace {

// The meshes of one world. Never changed once built, so builds of the same plan share them.
struct WorldMeshes {
    struct Stretch {
        std::shared_ptr<const engine::Mesh> ground, fine, coarse;
        float z0 = 0.0f, z1 = 0.0f;
    };
    std::vector<Stretch> stretches;
    std::shared_ptr<const engine::Mesh> far, behind;
};

std::shared_ptr<const WorldMeshes> MakeWorldMeshes(const WorldPlan& plan) {
    auto meshes = std::make_shared<WorldMeshes>();
    WorldRandom random(plan.seed);
    const float first = plan.startZ - kBehindStart, last = plan.endZ + kAfterEnd;
    // With startZ 0 and endZ 200 the range is -60 to 270, which gives nine stretches: eight of 40
    // and a last one of 10, cut short by the min below.
    for (float z0 = first; z0 < last; z0 += kChunkLength) {
        const float z1 = std::min(z0 + kChunkLength, last);
        std::vector<float> rows;
        for (float z = z0; z < z1; z += kGroundRow) rows.push_back(z);
        rows.push_back(z1);
        // The same pieces twice, from the same draws: fine and coarse.
        WorldMesh fine, coarse;
        coarse.SetDetail(kCoarseDetail);
        // The copy must be taken before the fine pass advances the generator. The coarse pass then
        // repeats the same draws, while the next stretch carries on from random.
        WorldRandom again = random;
        Props(fine, random, plan, z0, z1);
        Props(coarse, again, plan, z0, z1);
        meshes->stretches.push_back(
            {GroundMesh(plan, rows), fine.Build("Scenery"), coarse.Build("Scenery far"), z0, z1});
    }
    // Behind the start and beyond the finish the ground runs on to the horizon in ever longer cells.
    std::vector<float> ahead{last}, behind{first};
    // Steps grow from the length of one ground row, 8, 11.6, 16.82 and so on, until a row reaches
    // the horizon or passes it. The first row is the last stretch's end, so the two meet.
    for (float step = 8.0f; ahead.back() < last + kHorizon; step *= 1.45f)
        ahead.push_back(ahead.back() + step);
    // New rows go in at the front to keep z ascending, with first as the closing row. This side
    // reaches back at least 210 units, 0.3 of the horizon.
    for (float step = 8.0f; behind.front() > first - kHorizon * 0.3f; step *= 1.6f)
        behind.insert(behind.begin(), behind.front() - step);
    meshes->far = GroundMesh(plan, ahead);
    meshes->behind = GroundMesh(plan, behind);
    return meshes;
}

// The last two worlds built are kept for the next build of the same plan: a lost level is played again, and
// autoplay's workers play one level many times in a row.
std::shared_ptr<const WorldMeshes> WorldMeshesFor(const WorldPlan& plan) {
    static std::mutex lock;
    static std::array<std::pair<WorldPlan, std::shared_ptr<const WorldMeshes>>, 2> kept;
    {
        const std::lock_guard<std::mutex> held(lock);
        // An unused slot holds a default plan and no meshes, so the pointer is tested too;
        // otherwise a default plan would match it and return null.
        for (const auto& [keptPlan, meshes] : kept)
            if (meshes && keptPlan == plan) return meshes;
    }
    // Built without the lock, so that other threads can look up their worlds meanwhile. Two
    // threads may then build the same plan, which yields equal meshes.
    std::shared_ptr<const WorldMeshes> made = MakeWorldMeshes(plan);
    const std::lock_guard<std::mutex> held(lock);
    kept[1] = kept[0];
    kept[0] = {plan, made};
    return made;
}

}  // namespace

void BuildWorld(engine::Transform* parent, const WorldPlan& plan,
                const std::shared_ptr<engine::Material>& ground) {
    engine::GameObject& root = RaceLook::Child("World", parent);
    auto scenery = RaceLook::Paint("Scenery", Color::white());
    auto& detail = root.AddComponent<SceneryDetail>();
    const std::shared_ptr<const WorldMeshes> meshes = WorldMeshesFor(plan);
    int chunk = 0;
    for (const WorldMeshes::Stretch& s : meshes->stretches) {
        DrawMesh(&root.transform(), "Ground " + std::to_string(chunk), s.ground, ground);
        // A stretch begins with its fine mesh, and the entry added here lets SceneryDetail swap
        // it. Without a scenery mesh there is no object and no entry.
        if (engine::GameObject* g =
                DrawMesh(&root.transform(), "Scenery " + std::to_string(chunk), s.fine, scenery))
            detail.stretches.push_back({g->GetComponent<engine::MeshFilter>(), s.fine, s.coarse, s.z0, s.z1});
        ++chunk;
    }
    DrawMesh(&root.transform(), "Ground far", meshes->far, ground);
    DrawMesh(&root.transform(), "Ground behind", meshes->behind, ground);
}

}  // namespace GenoSprint
