#include "lab/LabLook.h"

#include <memory>
#include <string>
#include <vector>

#include "lab/ContainerScript.h"
#include "lab/LabBuild.h"
#include "lab/LabPlayer.h"
#include "lab/LabScene.h"
#include "lab/StartButton.h"
#include "lab/SyringScript.h"
#include "lab/SyringeView.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "presentation/MeshBaker.h"
#include "presentation/WorldMesh.h"

namespace GenoSprint::LabBuild {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

// One drawn piece of a dinosaur. With hit shapes it is a skinned renderer whose baker fits the piece's
// collider on the body layer to the drawn pose.
engine::Renderer& Piece(const std::string& name, Transform* parent, PrimitiveType type, Vector3 position,
                        Vector3 scale, std::shared_ptr<engine::Material> m, DinoLook& look,
                        Vector3 euler = {}) {
    if (!look.hitShapesOf)
        return *Shape(name, parent, type, position, scale, std::move(m), euler)
                    .GetComponent<engine::MeshRenderer>();
    GameObject& g = Child(name, parent, position);
    g.transform().SetLocalScale(scale);
    g.transform().SetLocalRotation(engine::Quaternion::Euler(euler.x, euler.y, euler.z));
    g.SetLayer(LabLayers::kBody);
    auto& renderer = g.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.sharedMesh = engine::Mesh::Primitive(type);
    renderer.SetSharedMaterial(std::move(m));
    // Off until its first bake: a part that never grows costs the physics nothing.
    g.AddComponent<engine::MeshBoundsCollider>().SetEnabled(false);
    look.hitShapesOf->bakers.push_back(&g.AddComponent<MeshBaker>());
    return renderer;
}

// The shapes are turned so that at the rest yaw the dinosaur looks over its shoulder towards the camera.
constexpr float kLookYaw = 260.0f;

// The needle's tip in the drawn syringe's own space: it points down to the left.
const Vector3 kNeedleTip{-0.285f, -0.63f, 0.0f};

}  // namespace

void DinosaurLook(GameObject& model, engine::Color skin, DinoLook& look) {
    model.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, kLookYaw, 0.0f));
    auto body = MakeMaterial("Dino body", skin);
    auto belly = MakeMaterial("Dino belly", Hex(0xFFF1C9));
    auto dark = MakeMaterial("Dino eyes", Hex(0x1B1B28));
    Transform* t = &model.transform();
    auto skinPiece = [&](const char* name, PrimitiveType type, Vector3 at, Vector3 size, Vector3 euler = {}) {
        engine::Renderer& r = Piece(name, t, type, at, size, body, look, euler);
        if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(&r))
            look.skinSkinned.push_back(skinned);
        else
            look.skinRigid.push_back(static_cast<engine::MeshRenderer*>(&r));
    };
    skinPiece("Trunk", PrimitiveType::Sphere, {0.0f, 0.85f, 0.0f}, {1.0f, 0.95f, 1.25f});
    Piece("Belly", t, PrimitiveType::Sphere, {0.0f, 0.78f, 0.28f}, {0.75f, 0.7f, 0.8f}, belly, look);
    skinPiece("Head", PrimitiveType::Sphere, {0.0f, 1.55f, 0.55f}, {0.7f, 0.65f, 0.75f});
    skinPiece("Snout", PrimitiveType::Sphere, {0.0f, 1.45f, 0.9f}, {0.5f, 0.38f, 0.5f});
    for (float side : {-1.0f, 1.0f}) {
        Shape("Eye", t, PrimitiveType::Sphere, {0.2f * side, 1.68f, 0.82f}, {0.14f, 0.16f, 0.1f}, dark);
        skinPiece("Leg", PrimitiveType::Capsule, {0.3f * side, 0.25f, 0.05f}, {0.3f, 0.22f, 0.3f});
    }
    skinPiece("Tail", PrimitiveType::Capsule, {0.0f, 0.6f, -0.85f}, {0.35f, 0.5f, 0.35f},
              {60.0f, 0.0f, 0.0f});
}

// What a part adds to the body, by where it grows; scaled in and out with its part object.
void PartLook(GameObject& part, BodyType where, engine::Color color, DinoLook& look) {
    auto m = MakeMaterial("Part", color);
    GameObject& holder = Child("Look", &part.transform());
    holder.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, kLookYaw, 0.0f));
    Transform* t = &holder.transform();
    auto piece = [&](const char* name, PrimitiveType type, Vector3 at, Vector3 size, Vector3 euler = {}) {
        Piece(name, t, type, at, size, m, look, euler);
    };
    switch (where) {
        case BodyType::Head:
            for (float side : {-1.0f, 1.0f})
                piece("Horn", PrimitiveType::Capsule, {0.18f * side, 1.95f, 0.5f}, {0.12f, 0.22f, 0.12f},
                      {-15.0f, 0.0f, -20.0f * side});
            break;
        case BodyType::Arm:
            for (float side : {-1.0f, 1.0f})
                piece("Arm", PrimitiveType::Capsule, {0.55f * side, 0.95f, 0.35f}, {0.2f, 0.3f, 0.2f},
                      {40.0f, 0.0f, 30.0f * side});
            break;
        case BodyType::Chest:
            piece("Plate", PrimitiveType::Sphere, {0.0f, 0.9f, 0.5f}, {0.7f, 0.6f, 0.45f});
            break;
        case BodyType::Back:
            for (int i = 0; i < 3; ++i)
                piece("Spike", PrimitiveType::Cube,
                      {0.0f, 1.4f - 0.1f * static_cast<float>(i), 0.15f - 0.35f * static_cast<float>(i)},
                      {0.08f, 0.3f, 0.3f}, {45.0f, 0.0f, 0.0f});
            break;
        case BodyType::Foot:
            for (float side : {-1.0f, 1.0f})
                piece("Foot", PrimitiveType::Sphere, {0.3f * side, 0.1f, 0.2f}, {0.4f, 0.22f, 0.55f});
            break;
        case BodyType::Tail:
            piece("TailTip", PrimitiveType::Sphere, {0.0f, 0.35f, -1.35f}, {0.5f, 0.5f, 0.6f});
            break;
    }
}

// The room behind and below the lab set, its lamp and the sky seen above it.
// [SECTION] the room's back wall: panels, pillars, shelves of lab things, in the wall's own frame (its front
// face at z = -0.1, the floor line at y = -2.2)

constexpr float kWallFront = -0.1f;
constexpr float kShelfHalfSpan = 1.5f;

void Flask(WorldMesh& m, Vector3 foot, engine::Color liquid) {
    m.Sphere(foot + Vector3(0.0f, 0.2f, 0.0f), {0.2f, 0.2f, 0.2f}, liquid, 7, 4);
    m.Cylinder(foot + Vector3(0.0f, 0.34f, 0.0f), 0.07f, 0.06f, 0.22f, Hex(0xE8F6FF), 6);
    m.Cylinder(foot + Vector3(0.0f, 0.56f, 0.0f), 0.075f, 0.075f, 0.05f, Hex(0xA0522D), 6);
}

void Beaker(WorldMesh& m, Vector3 foot, engine::Color liquid) {
    m.Cylinder(foot, 0.14f, 0.14f, 0.26f, liquid, 8);
    m.Cylinder(foot + Vector3(0.0f, 0.26f, 0.0f), 0.15f, 0.15f, 0.12f, Hex(0xE8F6FF), 8);
}

void Books(WorldMesh& m, Vector3 foot) {
    static constexpr unsigned kCovers[] = {0xE63946, 0x3A86FF, 0xFFBE0B, 0x8338EC, 0x06D6A0};
    float x = 0.0f;
    for (int i = 0; i < 5; ++i) {
        const float h = 0.32f + 0.05f * static_cast<float>((i * 3) % 4),
                    w = 0.09f + 0.02f * static_cast<float>(i % 2);
        m.Box(foot + Vector3(x + w * 0.5f, h * 0.5f, 0.0f), {w, h, 0.26f}, Hex(kCovers[i]));
        x += w + 0.01f;
    }
}

// A shelf board on two brackets, carrying a row of lab things.
void Shelf(WorldMesh& m, float middleX, float y, int variant) {
    static constexpr unsigned kLiquids[] = {0x06D6A0, 0xFF4FA3, 0xFFD23F, 0x4D9DE0, 0xA66CFF, 0xFF7B00};
    const float z = kWallFront - 0.2f;
    m.Box({middleX, y, z}, {2.0f * kShelfHalfSpan, 0.08f, 0.42f}, Hex(0xE9EEF6));
    for (float side : {-1.0f, 1.0f})
        m.Box({middleX + side * (kShelfHalfSpan - 0.3f), y - 0.16f, z + 0.08f}, {0.07f, 0.26f, 0.26f},
              Hex(0x9AA9BF));
    const float top = y + 0.04f;
    float x = middleX - kShelfHalfSpan + 0.25f;
    for (int i = 0; i < 6; ++i) {
        const int kind = (i + variant) % 4;
        const engine::Color liquid = Hex(kLiquids[static_cast<std::size_t>((i * 5 + variant) % 6)]);
        if (kind == 0) Flask(m, {x, top, z}, liquid);
        if (kind == 1) Beaker(m, {x, top, z}, liquid);
        if (kind == 2) {
            Books(m, {x - 0.1f, top, z});
            x += 0.25f;
        }
        if (kind == 3) m.Sphere({x, top + 0.14f, z}, {0.14f, 0.14f, 0.14f}, liquid, 6, 4);  // a sample jar
        x += 0.45f;
    }
}

// The panelled band along the floor, then one mesh per bay between two pillars (each its own draw, so the
// bays out of view cost nothing).
std::vector<std::shared_ptr<engine::Mesh>> WallDressingMeshes() {
    constexpr float kSpan = 20.0f, kFloorLine = -2.2f;
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    WorldMesh band;
    band.Box({0.0f, kFloorLine + 0.75f, kWallFront - 0.03f}, {2.0f * kSpan, 1.5f, 0.06f}, Hex(0x5FAEE3));
    band.Box({0.0f, kFloorLine + 1.52f, kWallFront - 0.08f}, {2.0f * kSpan, 0.1f, 0.12f}, Hex(0xE9EEF6));
    for (float x = -kSpan; x <= kSpan; x += 1.2f)
        band.Quad({x - 0.025f, kFloorLine + 0.1f, kWallFront - 0.061f},
                  {x + 0.025f, kFloorLine + 0.1f, kWallFront - 0.061f},
                  {x + 0.025f, kFloorLine + 1.4f, kWallFront - 0.061f},
                  {x - 0.025f, kFloorLine + 1.4f, kWallFront - 0.061f}, {0.0f, 0.0f, -1.0f}, Hex(0x4F9ED6));
    meshes.push_back(band.Build("Lab wall band"));
    int variant = 0;
    for (float x = -18.0f; x <= 18.0f; x += 4.5f) {
        WorldMesh bay;
        bay.Box({x, 3.0f, kWallFront - 0.15f}, {0.5f, 12.0f, 0.3f}, Hex(0x6CBCF0));
        bay.Box({x, kFloorLine + 0.15f, kWallFront - 0.2f}, {0.7f, 0.3f, 0.4f}, Hex(0x3A4A8C));
        Shelf(bay, x + 2.25f, 0.45f, variant++);
        meshes.push_back(bay.Build("Lab wall bay"));
    }
    return meshes;
}

void RoomLook(GameObject& backdrop, Transform* anchor) {
    Shape("Wall", &backdrop.transform(), PrimitiveType::Cube, {0.0f, 4.0f, 0.0f}, {40.0f, 16.0f, 0.2f},
          MakeMaterial("Lab wall", Hex(0x7FC8F8)));
    Shape("Stripe", &backdrop.transform(), PrimitiveType::Cube, {0.0f, -2.2f, -0.12f}, {40.0f, 0.5f, 0.05f},
          MakeMaterial("Lab stripe", Hex(0xFFB703)));
    auto painted = MakeMaterial("Lab dressing", engine::Color::white());
    for (auto& mesh : WallDressingMeshes())
        Draw(Child("Wall dressing", &backdrop.transform()), mesh, painted);
    Shape("Floor", anchor, PrimitiveType::Cube, {0.0f, -0.05f, 0.0f}, {40.0f, 0.1f, 12.0f},
          MakeMaterial("Lab floor", Hex(0x8FA9C9)));
    Shape("Table", anchor, PrimitiveType::Cube, {0.0f, 0.17f, -2.2f}, {40.0f, 0.34f, 0.9f},
          MakeMaterial("Lab table", Hex(0x3A4A8C)));
    GameObject& sun = GameObject::Create("Lab Light");
    sun.transform().SetRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto& light = sun.AddComponent<engine::Light>();
    light.intensity = 1.1f;
    light.shadows = engine::LightShadows::Soft;
    engine::RenderSettings::skyTopColor = Hex(0x4D9DE0);
    engine::RenderSettings::skyBottomColor = Hex(0xBDE4FF);
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogMode = engine::FogMode::Linear;
    engine::RenderSettings::fogColor = Hex(0xBDE4FF);
    engine::RenderSettings::fogStartDistance = 18.0f;
    engine::RenderSettings::fogEndDistance = 45.0f;
}

// Glass, liquid and cork of one container; the liquid's colour is set by the container itself.
void ContainerLook(ContainerScript& c) {
    Transform* t = &c.transform();
    Shape("Glass", t, PrimitiveType::Cylinder, {0.0f, 0.3f, 0.0f}, {0.4f, 0.3f, 0.4f},
          MakeMaterial("Glass", Hex(0xDDF3FF).WithAlpha(0.35f)));
    Draw(c.mrWater->gameObject(),
         SizedPrimitive(PrimitiveType::Cylinder, {0.34f, 0.2f, 0.34f}, {0.0f, 0.0f, 0.0f}), nullptr);
    if (!c.DnaSet.empty() && !c.currentSet.materialColor.empty())
        c.mrWater->SetSharedMaterials(c.currentSet.materialColor);
    engine::ParticleSystem& bubbles = *c.psBubble;
    bubbles.main.startSize = 0.06f;
    bubbles.main.startSpeed = 0.35f;
    bubbles.main.startLifetime = 0.8f;
    bubbles.main.startColor = engine::Color::white().WithAlpha(0.7f);
    bubbles.emission.rateOverTime = 6.0f;
    bubbles.shape.radius = 0.1f;
    bubbles.shape.angle = 10.0f;
    bubbles.transform().SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    Shape("Plug", c.korken.get() ? &c.korken->transform() : t, PrimitiveType::Cylinder, {},
          {0.26f, 0.06f, 0.26f}, MakeMaterial("Cork", Hex(0xA0522D)));
}

// The drawn syringe is a model of its own under the syringe, so that it can follow the aim while the syringe
// itself stays; the liquid takes the colour of the drawn DNA.
void SyringeLook(SyringScript& syringe, SyringeView& view) {
    Transform* t = &Child("Model", &syringe.transform()).transform();
    auto glass = MakeMaterial("Syringe glass", Hex(0xF4FBFF).WithAlpha(0.5f));
    auto steel = MakeMaterial("Syringe steel", Hex(0xB8C2CC));
    Shape("Barrel", t, PrimitiveType::Cylinder, {}, {0.22f, 0.35f, 0.22f}, glass, {0.0f, 0.0f, 25.0f});
    Shape("Plunger", t, PrimitiveType::Cylinder, {0.2f, 0.45f, 0.0f}, {0.08f, 0.2f, 0.08f}, steel,
          {0.0f, 0.0f, 25.0f});
    Shape("Needle", t, PrimitiveType::Cylinder, {-0.2f, -0.45f, 0.0f}, {0.03f, 0.2f, 0.03f}, steel,
          {0.0f, 0.0f, 25.0f});
    syringe.water = &Child("SyringeLiquid", t).AddComponent<engine::MeshRenderer>();
    Draw(syringe.water->gameObject(), SizedPrimitive(PrimitiveType::Cylinder, {0.17f, 0.25f, 0.17f}),
         nullptr);
    syringe.water->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 25.0f));
    view.model = t;
    view.tip = kNeedleTip;
}

// The aim marker's look: a disc facing back along the aim, white while aiming, green when a release injects.
void AimMarkerLook(SyringeView& view, Transform& point) {
    auto look = MakeMaterial("Aim marker", engine::Color::white());
    GameObject& holder = Child("Look", &point, {0.0f, 0.0f, -0.03f});
    Shape("Disc", &holder.transform(), PrimitiveType::Cylinder, {}, {0.22f, 0.006f, 0.22f}, look,
          {90.0f, 0.0f, 0.0f});
    holder.SetActive(false);
    view.marker = &holder;
    view.markerLook = look;
    view.ready = Hex(0x00D258);
}

// A round pad standing on the floor, with a halo on the floor around it: red until it is ready.
void StartPadLook(StartButton& button, Transform* anchor, Vector3 padPosition, float padSize) {
    button.r = &Draw(button.gameObject(),
                     SizedPrimitive(PrimitiveType::Cylinder, {padSize, 0.08f, padSize}, {0.0f, 0.08f, 0.0f}),
                     nullptr);
    button.r->SetSharedMaterial(MakeMaterial("Start button idle", engine::Color(0.8f, 0.2f, 0.2f)));
    button.mGreen = MakeMaterial("Start button ready", engine::Color(0.2f, 0.8f, 0.3f));
    auto halo = [&](const char* name, engine::Color c) -> GameObject& {
        GameObject& h = Child(name, anchor, padPosition + Vector3{0.0f, 0.005f, 0.0f});
        Draw(h, SizedPrimitive(PrimitiveType::Cylinder, {padSize * 1.35f, 0.004f, padSize * 1.35f}),
             MakeMaterial(name, c.WithAlpha(0.55f)));
        return h;
    };
    button.redHalo = &halo("RedHalo", engine::Color(0.95f, 0.25f, 0.2f));
    GameObject& green = halo("GreenHalo", engine::Color(0.2f, 0.95f, 0.35f));
    green.SetActive(false);
    button.greenhalo = &green;
}

}  // namespace GenoSprint::LabBuild
