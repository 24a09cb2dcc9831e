/*
 * Builds the race's visuals in code instead of loading them: plain and painted materials,
 * primitive shapes, a slab mesh that follows a track, and particle effects. Shape goes through
 * Child and Draw, the painted surfaces through a 16 x 16 texture, and the effects through Effect
 * and, for one-shot sprays, Burst. Nothing is cached, so each call makes new objects that share no
 * state with earlier ones. The effects come back stopped and show nothing until the caller plays
 * them.
 */
#include "race/RaceLook.h"

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/spline/SplineComputer.h"

namespace GenoSprint::RaceLook {

using engine::Vector3;

// Takes 0xRRGGBB and returns an opaque colour: 0xFF7B00 gives red 1.0, green 123 / 255 = 0.48 and
// blue 0. Callers that want transparency apply WithAlpha to the result.
engine::Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

std::shared_ptr<engine::Material> Paint(const std::string& name, engine::Color c) {
    return std::make_shared<engine::Material>(name, c);
}

engine::GameObject& Child(const std::string& name, engine::Transform* parent, Vector3 localPosition) {
    engine::GameObject& g = engine::GameObject::Create(name, parent);
    g.transform().SetLocalPosition(localPosition);
    return g;
}

// With a null material the renderer is left as it was created, so the caller can set one later.
engine::MeshRenderer& Draw(engine::GameObject& g, std::shared_ptr<const engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> m) {
    g.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    auto& renderer = g.AddComponent<engine::MeshRenderer>();
    if (m) renderer.SetSharedMaterial(std::move(m));
    return renderer;
}

// The position is local to the parent, and euler is in degrees.
engine::GameObject& Shape(const std::string& name, engine::Transform* parent, engine::PrimitiveType type,
                          Vector3 position, Vector3 scale, std::shared_ptr<engine::Material> m,
                          Vector3 euler) {
    engine::GameObject& g = Child(name, parent, position);
    g.transform().SetLocalScale(scale);
    g.transform().SetLocalRotation(engine::Quaternion::Euler(euler));
    Draw(g, engine::Mesh::Primitive(type), std::move(m));
    return g;
}

// Sweeps a cross-section along the track's samples: a top of width 2 * halfWidth, and sides
// dropping to groundY. groundY is a height in the samples' own space, not a depth below the track,
// so the sides grow taller where the track climbs. There is no underside and there are no end
// caps. A track with one sample gives four vertices and no triangles.
std::shared_ptr<engine::Mesh> Slab(const engine::SplineComputer& track, float halfWidth, float shift,
                                   float groundY, float lift) {
    std::vector<Vector3> v;
    std::vector<engine::Vector2> uv;
    std::vector<std::uint32_t> tri;
    float along = 0.0f;
    Vector3 previous;
    const int samples = track.sampleCount();
    for (int i = 0; i < samples; ++i) {
        const engine::SplineSample s = track.Evaluate(track.GetSample(i).percent);
        Vector3 right = s.right();
        // Flattening the sideways direction keeps both edges of the top at the same height where
        // the track banks; normalizing it again keeps the full width.
        right.y = 0.0f;
        right = right.normalized();
        const Vector3 middle = s.position + right * shift + Vector3::up() * lift;
        // Texture v is the distance travelled along the shifted middle line, so a pattern keeps
        // its length however unevenly the samples are spaced. The first sample has no predecessor
        // and stays at 0.
        if (i > 0) along += (middle - previous).magnitude();
        previous = middle;
        const Vector3 l = middle - right * halfWidth;
        const Vector3 r = middle + right * halfWidth;
        // Per sample: top left, top right, bottom left, bottom right.
        v.insert(v.end(), {l, r, {l.x, groundY, l.z}, {r.x, groundY, r.z}});
        uv.insert(uv.end(), {{0.0f, along}, {1.0f, along}, {0.0f, along}, {1.0f, along}});
        if (i == 0) continue;
        // a and b are the first vertices of the previous and the current sample, four apart. For i
        // = 1 they are 0 and 4, so the top is 0, 4, 1 and 1, 4, 5. All three strips are wound to
        // face outwards; changing the vertex order above means changing these indices too.
        const auto a = static_cast<std::uint32_t>((i - 1) * 4);
        const auto b = static_cast<std::uint32_t>(i * 4);
        tri.insert(tri.end(), {a, b, a + 1, a + 1, b, b + 1});              // top
        tri.insert(tri.end(), {a, a + 2, b, b, a + 2, b + 2});              // left side
        tri.insert(tri.end(), {a + 1, b + 1, a + 3, a + 3, b + 1, b + 3});  // right side
    }
    auto mesh = std::make_shared<engine::Mesh>("Slab");
    mesh->SetVertices(std::move(v));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(tri));
    mesh->RecalculateNormals();
    return mesh;
}

namespace {

// A material whose texture is made by `shade(x, y)` on a kSize x kSize grid, repeated `repeat` times per
// unit of the surface's texture coordinates.
template <typename Shade>
std::shared_ptr<engine::Material> Painted(const std::string& name, engine::Color tint, engine::Vector2 repeat,
                                          Shade shade) {
    constexpr int kSize = 16;
    auto texture = std::make_shared<engine::Texture>(kSize, kSize);
    // Row by row: texel (x, y) sits at y * 16 + x, so (3, 2) is entry 35.
    std::vector<engine::Color> pixels(std::size_t{kSize} * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) pixels[static_cast<std::size_t>(y) * kSize + x] = shade(x, y);
    texture->SetPixels(pixels);
    auto m = Paint(name, tint);
    m->mainTexture = texture;
    m->mainTextureScale = repeat;
    return m;
}

}  // namespace

// Rows 0 and 15 meet when the texture repeats, so the seam is two texels wide. It is tested first
// and therefore runs across the rails as well. For the grain, (5, 3) gives 1 + 0 = 1, the lighter
// brown, and (5, 7) gives 1 + 1 = 2, the darker one.
std::shared_ptr<engine::Material> PlankPaint() {
    return Painted("Beam planks", engine::Color::white(), {1.0f, 1.2f}, [](int x, int y) {
        if (y == 0 || y == 15) return Hex(0x5E3B1E);                 // the seam between two planks
        if (x < 2 || x > 13) return Hex(0x8B5A2B);                   // the rails along the sides
        return (x / 4 + y / 5) % 2 ? Hex(0xC68B4E) : Hex(0xB97E45);  // the grain
    });
}

std::shared_ptr<engine::Material> WaterPaint() {
    return Painted("Water", Hex(0x4CC9F0).WithAlpha(0.8f), {0.5f, 0.25f}, [](int x, int y) {
        // Light crests that wave across the surface.
        const int crest = (y + (x < 8 ? x / 2 : (15 - x) / 2)) % 8;
        return crest == 0 ? Hex(0xE0F7FF) : crest == 1 ? Hex(0xA8E6FF) : Hex(0xFFFFFF);
    });
}

std::shared_ptr<engine::Material> BeltPaint() {
    constexpr int kSize = 16;
    auto texture = std::make_shared<engine::Texture>(kSize, kSize);
    std::vector<engine::Color> pixels(std::size_t{kSize} * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            pixels[static_cast<std::size_t>(y) * kSize + x] = y < kSize / 2 ? Hex(0x3D4451) : Hex(0xF2C14E);
    texture->SetPixels(pixels);
    auto m = Paint("Treadmill belt", engine::Color::white());
    m->mainTexture = texture;
    // Half a repeat per unit of v makes one dark and one yellow band span two units, one unit
    // each.
    m->mainTextureScale = {1.0f, 0.5f};
    return m;
}

namespace {

// Common set-up for the effects below. Particles live in world space, so those already released
// stay behind when the parent moves on. A one-shot emits for only 0.2 seconds unless the caller
// changes the duration.
engine::ParticleSystem& Effect(const std::string& name, engine::Transform* parent, Vector3 at,
                               engine::Color c, float size, float speed, float life, float rate,
                               float gravity, bool loop) {
    engine::GameObject& g = Child(name, parent, at);
    // Turns the emitter's forward axis upwards, so cones throw their particles up and a circle
    // lies flat.
    g.transform().SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    auto& ps = g.AddComponent<engine::ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.loop = loop;
    ps.main.duration = loop ? 1.0f : 0.2f;
    ps.main.startColor = c;
    ps.main.startSize = size;
    ps.main.startSpeed = speed;
    ps.main.startLifetime = life;
    ps.main.gravityModifier = gravity;
    ps.main.simulationSpace = engine::ParticleSimulationSpace::World;
    ps.emission.rateOverTime = rate;
    ps.shape.angle = 35.0f;
    ps.shape.radius = 0.3f;
    ps.Stop();
    return ps;
}

// Replaces steady emission with count particles released at once when the system starts. Bursts
// are appended, so a second call on the same system would add to the first.
engine::ParticleSystem& Burst(engine::ParticleSystem& ps, int count) {
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts.push_back({0.0f, count});
    return ps;
}

}  // namespace

// Where a runner enters the water: drops in the water's colours thrown up and falling back (the lighter,
// the higher), and a ring of spray running out over the surface. The first system carries the others as
// children, so playing it plays them all.
engine::ParticleSystem& Splash(engine::Transform* parent, Vector3 at) {
    static constexpr struct {
        unsigned colour;
        float size, speed, life, gravity, angle;
        int count;
    } kSprays[] = {
        {0xF2FCFF, 0.30f, 5.2f, 0.8f, 1.2f, 28.0f, 18},  // white foam
        {0x8FDFFF, 0.27f, 4.2f, 0.7f, 1.2f, 40.0f, 16},  // light water
        {0x2FA8E0, 0.23f, 3.3f, 0.6f, 1.2f, 52.0f, 12},  // deep water
    };
    engine::ParticleSystem& ring =
        Burst(Effect("WaterSplash", parent, at, Hex(0xDFF6FF), 0.22f, 2.8f, 0.45f, 0.0f, 0.0f, false), 36);
    ring.shape.shape = engine::ParticleShape::Circle;
    ring.shape.radius = 0.25f;
    for (const auto& spray : kSprays) {
        engine::ParticleSystem& ps = Effect("Spray", &ring.transform(), {}, Hex(spray.colour), spray.size,
                                            spray.speed, spray.life, 0.0f, spray.gravity, false);
        // The ring is already tilted upwards and its children inherit that. Keeping the tilt from
        // Effect as well would turn the spray a further quarter, away from upright.
        ps.transform().SetLocalRotation(engine::Quaternion::identity());
        ps.shape.angle = spray.angle;
        // A fixed seed that differs per colour, so the sprays do not depend on a shared one.
        ps.SetRandomSeed(spray.colour);
        Burst(ps, spray.count);
    }
    return ring;
}

// Loops until it is stopped. At 18 drops a second living 0.5 seconds, about 9 are visible at a
// time.
engine::ParticleSystem& Ripples(engine::Transform* parent, Vector3 at) {
    return Effect("WaterLoop", parent, at, Hex(0xE8F8FF).WithAlpha(0.8f), 0.18f, 1.5f, 0.5f, 18.0f, 0.6f,
                  true);
}

engine::ParticleSystem& Stars(engine::Transform* parent, Vector3 at) {
    engine::ParticleSystem& ps =
        Effect("Stun", parent, at, Hex(0xFFE066), 0.22f, 1.2f, 0.6f, 14.0f, 0.0f, false);
    // Emission has to last longer than the 0.2 seconds of a one-shot: at 14 a second that would
    // give about 3 stars, while a full second gives about 14. The last ones fade up to 0.6 seconds
    // after emission ends.
    ps.main.duration = 1.0f;
    return ps;
}

engine::ParticleSystem& Blast(engine::Transform* parent, Vector3 at) {
    engine::ParticleSystem& ps =
        Effect("Explosion", parent, at, Hex(0xFF7B00), 0.5f, 6.0f, 0.6f, 0.0f, 0.5f, false);
    // A sphere throws particles in all directions, so the upward tilt does not shape this burst.
    ps.shape.shape = engine::ParticleShape::Sphere;
    return Burst(ps, 40);
}

// One burst per colour: the first system carries the others as children, so playing it plays them all.
engine::ParticleSystem& Confetti(engine::Transform* parent, Vector3 at) {
    static constexpr unsigned kColours[] = {0xFF4FA3, 0xFFD23F, 0x3BCEAC, 0x4D9DE0, 0xFF7B00, 0xA66CFF};
    engine::ParticleSystem* first = nullptr;
    for (unsigned colour : kColours) {
        // Only the first system hangs on the parent at the given place. The other five sit on it
        // with no offset and no tilt of their own, so all six bursts, 180 pieces in total, start
        // from one point in the same direction.
        engine::Transform* holder = first ? &first->transform() : parent;
        engine::ParticleSystem& ps = Effect("Confetti", holder, first ? Vector3{} : at, Hex(colour), 0.2f,
                                            9.0f, 2.5f, 0.0f, 0.8f, false);
        if (first) ps.transform().SetLocalRotation(engine::Quaternion::identity());
        ps.shape.angle = 40.0f;
        ps.SetRandomSeed(colour);
        Burst(ps, 30);
        if (!first) first = &ps;
    }
    // Set in the first pass of the loop, so it is not null as long as the colour list has an
    // entry.
    return *first;
}

engine::ParticleSystem& Dust(engine::Transform* parent, Vector3 at) {
    engine::ParticleSystem& ps =
        Effect("Dust", parent, at, Hex(0xE8DCC8).WithAlpha(0.85f), 0.45f, 2.2f, 0.55f, 0.0f, 0.1f, false);
    // A cone this wide sends the puff out almost level with the ground instead of upwards.
    ps.shape.angle = 80.0f;
    ps.shape.radius = 0.5f;
    return Burst(ps, 14);
}

}  // namespace GenoSprint::RaceLook
