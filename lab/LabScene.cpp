/*
 * Builds the lab scene in code from a LabContent. BuildLabObjects is the path through it: it
 * creates the camera rig, three dinosaurs, the carousel, the syringe, the start pad, the UI and
 * one board per skin page, and wires the references between their behaviours. The set hangs on a
 * page anchor and the backdrop on a ray anchor, both handed to DinoCondition, while the boards
 * stay at their pages. Order matters: the carousel has to exist before the switch and the unlock
 * button, which write into it.
 */
#include "lab/LabScene.h"

#include <map>
#include <memory>
#include <string>

#include "lab/CameraScroll.h"
#include "lab/ContainerHolder.h"
#include "lab/ContainerScript.h"
#include "lab/DeltaScript.h"
#include "lab/DinoColor.h"
#include "lab/DinoCondition.h"
#include "lab/DinoSkinAnzeige.h"
#include "lab/LabHooks.h"
#include "lab/LabIcons.h"
#include "lab/LabPlayer.h"
#include "lab/RayCheck.h"
#include "lab/StartButton.h"
#include "lab/StatScript.h"
#include "lab/SyringScript.h"
#include "lab/SyringeView.h"
#include "lab/TafelScript.h"
#include "lab/TafelValue.h"
#include "lab/TutorialScript.h"
#include "lab/ValuesScript.h"
#include "platform/animation/AnimationBindings.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/Resources.h"
#include "platform/core/FileSystem.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "presentation/MeshBaker.h"
#include "uikit/Buttons.h"
#include "uikit/KitWidgets.h"
#include "uikit/VersionLook.h"

namespace GenoSprint {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Where things stand, in world units. Page i of the camera is kPageSpacing units along x; the lab set moves
// with it.
constexpr float kPageSpacing = DinoCondition::kPageSpacing;
// Framed for a portrait screen: the start pad on the left and the syringe on the right stay in view.
const Vector3 kCameraOffset{0.0f, 2.3f, -6.6f};
// Seen from kCameraOffset this gives the view direction (0, -1.4, 6.6), about 12 degrees
// downwards.
const Vector3 kCameraLookAt{0.0f, 0.9f, 0.0f};
constexpr float kLabFieldOfView = 70.0f;
// Shares its z of -2.2 with the table, whose top ends at 0.34, so the containers stand 0.01 above
// it; move the two together.
const Vector3 kCarouselPosition{0.0f, 0.35f, -2.2f};
// The glass is 0.4 wide, which leaves 0.15 between neighbours. The same value goes to
// ContainerHolder::dist, so the holder works with the step the containers are laid out by.
constexpr float kContainerSpacing = 0.55f;
const Vector3 kSyringePosition{1.4f, 1.8f, -1.2f};
const Vector3 kAimOriginPosition{0.0f, 0.0f, -3.0f};
const Vector3 kShooterStart{0.0f, 1.0f, 0.0f};
// On the floor in front of the table, centred under the carousel: the lower part of the screen is its own.
const Vector3 kStartButtonPosition{0.0f, 0.0f, -3.45f};
// Edge of the press box and width of the drawn pad; the halos are 1.35 times as wide.
constexpr float kStartPadSize = 0.62f;
const Vector3 kBackdropPosition{0.0f, 2.0f, 3.0f};
const Vector3 kBoardOffset{1.1f, 1.65f, 0.8f};
// The rivals stand on either side behind the player's dinosaur, in front of the wall.
const Vector3 kRivalOffset{2.4f, 0.0f, 2.6f};
// The rivals wear colours no skin page uses, so that they never pass for the player's dinosaur.
const engine::Color kLeftRivalSkin = engine::Color::FromBytes(0x4A, 0x7B, 0xD9);
const engine::Color kRightRivalSkin = engine::Color::FromBytes(0x9C, 0x6B, 0x4E);
constexpr float kRestYaw = LabPlayer::kRestYaw;

// Controllers of the lab's animation assets, read once per process.
engine::ControllerPtr Controller(const std::string& name) {
    // Keyed by file name. The result is stored whatever it is, so a file that gave no controller
    // is not read again in this process.
    static std::map<std::string, engine::ControllerPtr> loaded;
    auto it = loaded.find(name);
    if (it != loaded.end()) return it->second;
    std::string error;
    engine::ControllerPtr c = engine::AnimatorController::LoadFile(
        engine::Resources::root() + "/lab/anim/" + name + ".json", error);
    loaded[name] = c;
    return c;
}

// Leaves the animator without a controller when loading gave null; callers get a reference to the
// component in both cases.
engine::Animator& AddAnimator(engine::GameObject& g, const std::string& controller) {
    auto& a = g.AddComponent<engine::Animator>();
    if (engine::ControllerPtr c = Controller(controller)) a.SetController(c);
    return a;
}

// Binds the event names to SyringScript's methods. The registration is global and not per lab,
// hence the flag; the build calls this before the syringe gets its animator.
void RegisterAnimationEvents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::AnimationEvents::Register<&SyringScript::GetDNAOff>("GetDNAOff");
    engine::AnimationEvents::Register<&SyringScript::SetDNADone>("SetDNADone");
}

GameObject& Child(const std::string& name, Transform* parent, Vector3 localPosition = {}) {
    GameObject& g = GameObject::Create(name, parent);
    g.transform().SetLocalPosition(localPosition);
    return g;
}

std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, engine::Color c) {
    return std::make_shared<engine::Material>(name, c);
}

engine::BoxCollider& AddBox(GameObject& g, Vector3 size, Vector3 center, int layer) {
    auto& box = g.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.center = center;
    g.SetLayer(layer);
    return box;
}

// [SECTION] look: primitive shapes, materials and light of the lab set

using engine::PrimitiveType;

engine::Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// A primitive baked to its size, for objects whose own scale the animations drive.
std::shared_ptr<const engine::Mesh> SizedPrimitive(PrimitiveType type, Vector3 size, Vector3 offset = {}) {
    // A mesh from Create, not the Primitive that Shape draws, because its vertices are rewritten
    // below.
    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::Create(type);
    std::vector<Vector3> vertices = mesh->vertices();
    // The offset is added after scaling, so it is in final units: the start pad's offset of 0.08
    // equals its half height and sets its underside at 0.
    for (Vector3& v : vertices) v = Vector3{v.x * size.x, v.y * size.y, v.z * size.z} + offset;
    mesh->SetVertices(std::move(vertices));
    // Uneven scaling tilts the surface, so the normals of the unscaled shape would light it
    // wrongly.
    mesh->RecalculateNormals();
    return mesh;
}

// Reuses a renderer that is already on the object: the liquids of container and syringe add theirs
// first, since a script field points to it. A null material leaves the choice to the caller. A
// filter is added on each call, so call this once per object.
engine::MeshRenderer& Draw(GameObject& g, std::shared_ptr<const engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> m) {
    g.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    auto* renderer = g.GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &g.AddComponent<engine::MeshRenderer>();
    if (m) renderer->SetSharedMaterial(std::move(m));
    return *renderer;
}

// A shape of its own object, placed, scaled and turned under the parent.
GameObject& Shape(const std::string& name, Transform* parent, PrimitiveType type, Vector3 position,
                  Vector3 scale, std::shared_ptr<engine::Material> m, Vector3 euler = {}) {
    GameObject& g = Child(name, parent, position);
    g.transform().SetLocalScale(scale);
    g.transform().SetLocalRotation(engine::Quaternion::Euler(euler.x, euler.y, euler.z));
    Draw(g, engine::Mesh::Primitive(type), std::move(m));
    return g;
}

// How a dinosaur is drawn: the renderers that take its skin colour and, for the player's dinosaur, a hit
// shape baked from every drawn piece (the syringe aims at what is drawn, not at a box around it).
struct DinoLook {
    LabPlayer* hitShapesOf = nullptr;  // null: drawn only (the rivals)
    // Piece returns rigid renderers without hit shapes and skinned ones with them, so for one
    // dinosaur just one of these two lists fills.
    std::vector<engine::MeshRenderer*> skinRigid;
    std::vector<engine::SkinnedMeshRenderer*> skinSkinned;
};

// One drawn piece of a dinosaur. With hit shapes it is a skinned renderer whose baker fits the piece's
// collider on the body layer to the drawn pose.
engine::Renderer& Piece(const std::string& name, Transform* parent, PrimitiveType type, Vector3 position,
                        Vector3 scale, std::shared_ptr<engine::Material> m, DinoLook& look,
                        Vector3 euler = {}) {
    // The rivals' path: a plain drawn shape without collider or baker. The dereference holds
    // because Shape runs Draw, which leaves a MeshRenderer on the object.
    if (!look.hitShapesOf)
        return *Shape(name, parent, type, position, scale, std::move(m), euler)
                    .GetComponent<engine::MeshRenderer>();
    GameObject& g = Child(name, parent, position);
    g.transform().SetLocalScale(scale);
    g.transform().SetLocalRotation(engine::Quaternion::Euler(euler.x, euler.y, euler.z));
    // Matches maskBody of RayCheck, so the aim looks for this piece and not for the press box on
    // layer 0.
    g.SetLayer(LabLayers::kBody);
    auto& renderer = g.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.sharedMesh = engine::Mesh::Primitive(type);
    renderer.SetSharedMaterial(std::move(m));
    // Off until its first bake: a part that never grows costs the physics nothing.
    g.AddComponent<engine::MeshBoundsCollider>().SetEnabled(false);
    // LabPlayer::BakeMesh walks this list. The baker comes after the renderer and the collider, so
    // both are present on the object when it is added.
    look.hitShapesOf->bakers.push_back(&g.AddComponent<MeshBaker>());
    return renderer;
}

// The dinosaur's own body: round trunk, head, snout, legs and a tail in its skin colour, with a belly and
// eyes. The shapes are turned so that at the rest yaw the dinosaur looks over its shoulder towards the
// camera.
constexpr float kLookYaw = 260.0f;

void DinosaurLook(GameObject& model, engine::Color skin, DinoLook& look) {
    // The yaws add up down the hierarchy: 310 on the dinosaur, 80 on the body, 280 on the shapes
    // and 260 here make 930, or 210 after two full turns. The model's front is +z, so at rest it
    // ends 30 degrees off facing -z, the camera's side.
    model.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, kLookYaw, 0.0f));
    // One material for every skin piece of this dinosaur; belly and eyes have their own and stay
    // out of the lists that are recoloured.
    auto body = MakeMaterial("Dino body", skin);
    auto belly = MakeMaterial("Dino belly", Hex(0xFFF1C9));
    auto dark = MakeMaterial("Dino eyes", Hex(0x1B1B28));
    Transform* t = &model.transform();
    // Draws a piece and files its renderer by type for DinoColor. Piece returns one of two types,
    // which is what makes the static_cast in the other branch valid.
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
        // The eyes go through Shape, so they get no hit shape and are not baked, even on the
        // player's dinosaur.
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
    // The same yaw as the model, so the positions below are in the model's frame. It sits on a
    // holder because the part object itself is what the show and hide animations drive.
    holder.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, kLookYaw, 0.0f));
    Transform* t = &holder.transform();
    auto piece = [&](const char* name, PrimitiveType type, Vector3 at, Vector3 size, Vector3 euler = {}) {
        Piece(name, t, type, at, size, m, look, euler);
    };
    // Mirrored parts use side as a factor on x and, where they lean, on that angle. A slot without
    // a case adds no shape: the part is then animated but nothing of it is drawn.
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
            // Each spike sits 0.1 lower and 0.35 further back than the last: (1.4, 0.15), (1.3,
            // -0.2), (1.2, -0.55) in y and z.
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
void RoomLook(GameObject& backdrop, Transform* anchor) {
    // The wall hangs on the backdrop and so follows the ray anchor; floor and table follow the
    // page anchor.
    Shape("Wall", &backdrop.transform(), PrimitiveType::Cube, {0.0f, 4.0f, 0.0f}, {40.0f, 16.0f, 0.2f},
          MakeMaterial("Lab wall", Hex(0x7FC8F8)));
    // Its centre lies 0.12 in front of the wall's, past the wall's half thickness of 0.1, or the
    // wall would hide it.
    Shape("Stripe", &backdrop.transform(), PrimitiveType::Cube, {0.0f, -2.2f, -0.12f}, {40.0f, 0.5f, 0.05f},
          MakeMaterial("Lab stripe", Hex(0xFFB703)));
    // Centred half its thickness below zero, which puts the surface at y 0, where the dinosaurs
    // and the start pad stand.
    Shape("Floor", anchor, PrimitiveType::Cube, {0.0f, -0.05f, 0.0f}, {40.0f, 0.1f, 12.0f},
          MakeMaterial("Lab floor", Hex(0x8FA9C9)));
    Shape("Table", anchor, PrimitiveType::Cube, {0.0f, 0.17f, -2.2f}, {40.0f, 0.34f, 0.9f},
          MakeMaterial("Lab table", Hex(0x3A4A8C)));
    // Created without a parent, so the light stays put when the anchors move between pages.
    GameObject& sun = GameObject::Create("Lab Light");
    sun.transform().SetRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto& light = sun.AddComponent<engine::Light>();
    light.intensity = 1.1f;
    light.shadows = engine::LightShadows::Soft;
    // From here on these are static settings of the renderer, so they outlive the lab's objects.
    // Fog takes the colour of the lower sky, starts at 18 units and is complete at 45, so distant
    // edges fade into the horizon.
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
    // Expects MakeContainer to have filled the component's fields: the liquid and the bubbles are
    // used without a check, while a missing cork falls back to the container itself.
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
    // Hung on the cork object, so that whatever moves or hides the cork takes the drawn plug
    // along.
    Shape("Plug", c.korken.get() ? &c.korken->transform() : t, PrimitiveType::Cylinder, {},
          {0.26f, 0.06f, 0.26f}, MakeMaterial("Cork", Hex(0xA0522D)));
}

// The drawn syringe, a model of its own under the syringe (so that it can follow the aim while the syringe
// itself stays), with its needle pointing down to the left; the liquid takes the colour of the drawn DNA.
const Vector3 kNeedleTip{-0.285f, -0.63f, 0.0f};

Transform& SyringeLook(SyringScript& syringe) {
    Transform* t = &Child("Model", &syringe.transform()).transform();
    auto glass = MakeMaterial("Syringe glass", Hex(0xF4FBFF).WithAlpha(0.5f));
    auto steel = MakeMaterial("Syringe steel", Hex(0xB8C2CC));
    Shape("Barrel", t, PrimitiveType::Cylinder, {}, {0.22f, 0.35f, 0.22f}, glass, {0.0f, 0.0f, 25.0f});
    Shape("Plunger", t, PrimitiveType::Cylinder, {0.2f, 0.45f, 0.0f}, {0.08f, 0.2f, 0.08f}, steel,
          {0.0f, 0.0f, 25.0f});
    // kNeedleTip follows from this line: the centre (-0.2, -0.45) plus half the length, 0.2, along
    // (-sin 25, -cos 25) gives (-0.285, -0.63). Change the needle and the constant has to follow.
    Shape("Needle", t, PrimitiveType::Cylinder, {-0.2f, -0.45f, 0.0f}, {0.03f, 0.2f, 0.03f}, steel,
          {0.0f, 0.0f, 25.0f});
    // Created before Draw, which finds and reuses it; syringe.water is then the renderer that
    // draws the liquid.
    syringe.water = &Child("SyringeLiquid", t).AddComponent<engine::MeshRenderer>();
    Draw(syringe.water->gameObject(), SizedPrimitive(PrimitiveType::Cylinder, {0.17f, 0.25f, 0.17f}),
         nullptr);
    syringe.water->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 25.0f));
    return *t;
}

// The aim marker's look: a disc facing back along the aim, white while aiming, green when a release injects.
void AimMarkerLook(SyringeView& view, Transform& point) {
    auto look = MakeMaterial("Aim marker", engine::Color::white());
    // Slightly off the aim point along its own -z, so the disc does not sink into the surface it
    // marks.
    GameObject& holder = Child("Look", &point, {0.0f, 0.0f, -0.03f});
    Shape("Disc", &holder.transform(), PrimitiveType::Cylinder, {}, {0.22f, 0.006f, 0.22f}, look,
          {90.0f, 0.0f, 0.0f});
    holder.SetActive(false);
    view.marker = &holder;
    // The same material object as on the disc, so a colour set through markerLook shows on it.
    view.markerLook = look;
    view.ready = Hex(0x00D258);
}

// Lab UI on the menu canvas: placed from the top left corner, bold readable captions.
void PlaceTopLeft(engine::RectTransform& rect, engine::Vector2 offset, engine::Vector2 size) {
    // With anchors and pivot all in the top left corner, the offset runs from that corner: (28,
    // -40) is 28 to the right and 40 down.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
}

void BoldText(engine::Text& text, int size) {
    text.raycastTarget = false;
    text.fontSize = size;
    text.fontStyle = engine::FontStyle::Bold;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    text.color = engine::Color::white();
}

// The tutorial's hint: large white letters with a dark outline, readable over any part of the lab.
void HintLook(engine::Text& text) {
    BoldText(text, 52);
    auto& outline = text.gameObject().AddComponent<engine::Outline>();
    outline.effectColor = Hex(0x002F80);
    outline.effectDistance = {3.0f, -3.0f};
}

// The stat board is a world-space canvas laid out in board units; kBoardScale turns them into metres.
constexpr float kBoardScale = 0.0042f;
// With kBoardScale the plate is 1.26 by about 1.3 units in the world.
constexpr float kBoardWidth = 300.0f;
constexpr float kBoardHeight = 310.0f;
constexpr float kBoardFirstRow = 70.0f;
// Row i is centred at 70 - 46 * i. Rows are 36 high and the plate ends at -155, so five fit: the
// fifth sits at -114 and a sixth would sit at -160.
constexpr float kBoardRowStep = 46.0f;
// The bar spans -10 to 130, flush with the right end of a row of 260; the label to its left ends
// at -21.
const engine::Vector2 kBoardBarCentre{60.0f, 0.0f};
const engine::Vector2 kBoardBarSize{140.0f, 22.0f};
constexpr int kPageLabelSize = 40;

void BoardRect(GameObject& g, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = engine::RectTransform::Of(g);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

void BoardText(engine::Text& text, int size, engine::TextAnchor alignment) {
    BoldText(text, size);
    text.alignment = alignment;
}

// A chalkboard-green plate with a light frame behind the bars.
void BoardPlate(GameObject& board) {
    engine::RectTransform& rect = engine::RectTransform::Of(board);
    rect.SetSizeDelta({kBoardWidth, kBoardHeight});
    board.transform().SetLocalScale({kBoardScale, kBoardScale, kBoardScale});
    // The frame is created first so that the plate, its later sibling, is drawn over it and leaves
    // a border of 8 on each side.
    GameObject& frame = Child("Frame", &board.transform());
    BoardRect(frame, {0.0f, 0.0f}, {kBoardWidth + 16.0f, kBoardHeight + 16.0f});
    auto& frameImage = frame.AddComponent<engine::RoundedImage>();
    frameImage.SetRadius(28.0f);
    frameImage.color = Hex(0xFFB703);
    GameObject& plate = Child("Plate", &board.transform());
    BoardRect(plate, {0.0f, 0.0f}, {kBoardWidth, kBoardHeight});
    auto& plateImage = plate.AddComponent<engine::RoundedImage>();
    plateImage.SetRadius(22.0f);
    plateImage.color = Hex(0x1F6F4A);
}

// Part entries of a lab dinosaur: one per DNA kind, each with its own part object.
void FillCatalogue(LabPlayer& dino, const LabContent& content, DinoLook& look) {
    // The part objects are made up front, one for each DNA kind; growing a part later just plays
    // its animator. dino.anim and dino.shapes have to be set before this runs, because entries
    // refer to the one and hang their objects under the other.
    for (const DnaKind& kind : content.dnas) {
        LabPlayer::DinoObjects part;
        part.dna = kind.dna;
        part.bodyType = kind.bodyType;
        part.rotate = kind.rotate;
        part.transition = kind.transition;
        // Two ways of animating: with transition, one bool "show" is switched on and off; without
        // it, the states "Show" and "Hide" are named. The choice has to agree with the controller
        // picked below, part_bool or part_state.
        part.animOnName = kind.transition ? "show" : "Show";
        part.animOFFName = kind.transition ? "show" : "Hide";
        // A kind with bodyScale also drives the body's animator. LabPlayer::RevealDelay sees the
        // non-empty list and waits 0.7 seconds in place of 0.2 or 0.4.
        if (kind.bodyScale) part.animBodyScale.push_back(dino.anim);
        part.transitionBody = false;
        part.animBodyOnName = "Reshape";
        part.animBodyOFFName = "Reshape";
        GameObject& partObject = Child("Part " + std::string(ToString(kind.dna)), dino.shapes);
        part.anim.push_back(&AddAnimator(partObject, kind.transition ? "part_bool" : "part_state"));
        PartLook(partObject, kind.bodyType, kind.liquid, look);
        dino.dinoObjects.push_back(std::move(part));
    }
}

// The body the race carries away is modelled at 1/40 of its size under a body scaled 40 times (the race
// sets that scale again), and turned so that at the race's yaw of 180 degrees it faces along the course.
constexpr float kBodyScale = 40.0f;
// In the lab 80 and 280 add up to a full turn and cancel. At the race's 180 the sum with kLookYaw
// is 180 + 280 + 260 = 720, so the model looks along +z.
constexpr float kBodyYawInLab = 80.0f;
constexpr float kShapesYaw = 280.0f;

// A lab dinosaur in its skin colour; the player's one also gets the hit shapes of its drawn pieces and a
// colour component that recolours every skin-coloured piece.
LabPlayer& MakeDinosaur(const std::string& name, Transform* parent, Vector3 position,
                        const LabContent& content, engine::Color skin, bool isPlayer) {
    GameObject& g = Child(name, parent, position);
    // Turned before LabPlayer is added, because its Awake takes the starting yaw from this
    // transform.
    g.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, kRestYaw, 0.0f));
    // The box takes the presses that turn the dinosaur; the aim looks for the pieces' own hit shapes.
    AddBox(g, {1.0f, 1.5f, 1.6f}, {0.0f, 0.75f, 0.0f}, 0);
    auto& dino = g.AddComponent<LabPlayer>();
    dino.isPlayer = isPlayer;
    GameObject& body = Child("Body", &g.transform());
    // 40 here and 1/40 on Inner multiply to one, so the shapes appear at their modelled size.
    body.transform().SetLocalScale(Vector3::one() * kBodyScale);
    body.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, kBodyYawInLab, 0.0f));
    GameObject& inner = Child("Inner", &body.transform());
    inner.transform().SetLocalScale(Vector3::one() * (1.0f / kBodyScale));
    inner.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, kShapesYaw, 0.0f));
    dino.body = &body.transform();
    dino.shapes = &inner.transform();
    DinoLook look;
    // Set before the first Piece call, which reads it to choose between rigid and skinned pieces.
    if (isPlayer) look.hitShapesOf = &dino;
    DinosaurLook(Child("Model", &inner.transform()), skin, look);
    dino.anim = &AddAnimator(inner, "body");
    GameObject& arms = Child("Arms", &inner.transform());
    Child("Model", &arms.transform());
    dino.animArm = &AddAnimator(arms, "body");
    GameObject& rig = Child("Rig", &inner.transform());
    Child("Model", &rig.transform());
    dino.animRig = &AddAnimator(rig, "body");
    // The turntable turns the dinosaur's root, and with it body, arms, rig and parts.
    dino.rotate = &g.transform();
    FillCatalogue(dino, content, look);
    if (isPlayer) {
        auto& color = g.AddComponent<DinoColor>();
        // Pieces of grown parts are not in these lists, so parts keep their own colour when the
        // skin changes.
        for (engine::MeshRenderer* r : look.skinRigid) color.mr.push_back(r);
        for (engine::SkinnedMeshRenderer* r : look.skinSkinned) color.skin.push_back(r);
        for (const SkinPage& page : content.pages)
            color.mats.push_back(
                {page.skin, {}, {MakeMaterial(std::string(ToString(page.skin)) + " skin", page.color)}});
        // The first page's skin, which matches the colour BuildLabObjects draws the player in at
        // the start.
        if (!content.pages.empty()) color.colorType = content.pages.front().skin;
    }
    return dino;
}

// The face on a container's glass, a small canvas in the world: the DNA's icon when open, the lock label
// when locked.
constexpr float kFaceSize = 100.0f;
// A face of 100 at this scale is 0.36 units wide, a little narrower than the 0.4 wide glass.
constexpr float kFaceScale = 0.0036f;

GameObject& ContainerFace(GameObject& container) {
    // 0.22 towards the camera clears the glass, whose radius is 0.2, so the face is not hidden
    // inside it.
    GameObject& face = Child("Face", &container.transform(), {0.0f, 0.3f, -0.22f});
    face.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
    engine::RectTransform::Of(face).SetSizeDelta({kFaceSize, kFaceSize});
    face.transform().SetLocalScale({kFaceScale, kFaceScale, kFaceScale});
    return face;
}

ContainerScript& MakeContainer(const ContainerEntry& entry, int i, Transform* parent,
                               const LabContent& content, const MaterialList& grey) {
    GameObject& g = Child("Container " + std::string(ToString(entry.dna)), parent,
                          {static_cast<float>(i) * kContainerSpacing, 0.0f, 0.0f});
    auto& box = AddBox(g, {0.4f, 0.6f, 0.4f}, {0.0f, 0.3f, 0.0f}, 0);
    auto& c = g.AddComponent<ContainerScript>();
    c.anim = &AddAnimator(g, "container");
    c.dna = entry.dna;
    c.levelUnlock = entry.levelUnlock;
    c.boxCollider = &box;
    GameObject& liquid = Child("Liquid", &g.transform(), {0.0f, 0.25f, 0.0f});
    c.mrWater = &liquid.AddComponent<engine::MeshRenderer>();
    c.psBubble = &Child("Bubbles", &g.transform(), {0.0f, 0.5f, 0.0f}).AddComponent<engine::ParticleSystem>();
    c.korken = &Child("Cork", &g.transform(), {0.0f, 0.6f, 0.0f});
    GameObject& face = ContainerFace(g);
    c.face = &face;
    GameObject& label = Child("UnlockLabel", &face.transform());
    BoardRect(label, {0.0f, 0.0f}, {kFaceSize, 64.0f});
    c.unlockText = &label.AddComponent<engine::Text>();
    BoardText(*c.unlockText, 19, engine::TextAnchor::MiddleCenter);
    c.unlockText->gameObject().AddComponent<engine::Outline>().effectColor = Hex(0x1B1B28);
    c.matGrey = grey;
    // Every container carries the liquid and stats of all DNA kinds, but the icon and front sprite
    // of just its own; the other sets leave those fields unset.
    for (const DnaKind& kind : content.dnas) {
        ContainerScript::DNASet set;
        set.dna = kind.dna;
        set.materialColor = {MakeMaterial(std::string(ToString(kind.dna)) + " liquid", kind.liquid)};
        set.stats = kind.stats;
        if (kind.dna == entry.dna) {
            GameObject& icon = Child("Icon", &face.transform());
            BoardRect(icon, {0.0f, 0.0f}, {kFaceSize * 0.82f, kFaceSize * 0.82f});
            auto& image = icon.AddComponent<engine::Image>();
            image.sprite = LabIcons::Dna(kind.dna);
            image.raycastTarget = false;
            icon.SetActive(false);
            set.img = &icon;
            set.frontSprite = kind.icon;
        }
        c.DnaSet.push_back(std::move(set));
    }
    // After the loop, as it copies from the finished list, and before ContainerLook, which takes
    // the liquid's colour from it. Without a matching kind currentSet keeps its initial value.
    if (const ContainerScript::DNASet* own = c.GetContainerSetOfType(entry.dna)) c.currentSet = *own;
    ContainerLook(c);
    return c;
}

ContainerHolder& MakeCarousel(const LabContent& content, Transform* anchor) {
    GameObject& g = Child("Carousel", anchor, kCarouselPosition);
    auto& holder = g.AddComponent<ContainerHolder>();
    holder.dist = kContainerSpacing;
    const MaterialList grey{MakeMaterial("Locked liquid", engine::Color::gray())};
    // Both lists are laid out from x 0 under parents at the same place, so the container with
    // index 3 stands at 1.65 in either. They occupy the same space, so they are meant to be shown
    // one at a time.
    GameObject& common = Child("Common", &g.transform());
    GameObject& epic = Child("Epic", &g.transform());
    holder.trContainersCommon = &common.transform();
    holder.trContainersEpic = &epic.transform();
    for (std::size_t i = 0; i < content.common.size(); ++i)
        holder.containersCommon.push_back(
            &MakeContainer(content.common[i], static_cast<int>(i), &common.transform(), content, grey));
    for (std::size_t i = 0; i < content.epic.size(); ++i)
        holder.containersEpic.push_back(
            &MakeContainer(content.epic[i], static_cast<int>(i), &epic.transform(), content, grey));
    return holder;
}

TafelScript& MakeBoard(const SkinPage& page, const StatList& startStats, int i, Transform* parent) {
    // The parent passed in is the lab's root and not the page anchor, so each board waits at its
    // page while the rest of the set travels.
    GameObject& g = Child("StatBoard " + std::to_string(i), parent,
                          kBoardOffset + Vector3{kPageSpacing * static_cast<float>(i), 0.0f, 0.0f});
    auto& canvas = g.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    auto& board = g.AddComponent<TafelScript>();
    BoardPlate(g);
    for (StatType type : page.board) {
        // nextStats and values are filled in step: entry k of both belongs to page.board[k].
        board.nextStats.push_back({type, StatScript::GetValue(type, startStats)});
        // The count before this bar is added, so it is also the bar's row: row 2 is centred at 70
        // - 92 = -22.
        const int row = static_cast<int>(board.values.size());
        GameObject& bar = Child(std::string("Bar ") + std::string(ToString(type)), &g.transform());
        BoardRect(bar, {0.0f, kBoardFirstRow - kBoardRowStep * static_cast<float>(row)},
                  {kBoardWidth - 40.0f, 36.0f});
        auto& value = bar.AddComponent<TafelValue>();
        value.type = type;
        GameObject& label = Child("Label", &bar.transform());
        BoardRect(label, {-76.0f, 0.0f}, {110.0f, 36.0f});
        value.txt = &label.AddComponent<engine::Text>();
        BoardText(*value.txt, 20, engine::TextAnchor::MiddleLeft);
        GameObject& track = Child("Track", &bar.transform());
        BoardRect(track, kBoardBarCentre, kBoardBarSize);
        auto& trackImage = track.AddComponent<engine::Image>();
        trackImage.sprite = engine::Sprite::BuiltIn(engine::Sprite::kRoundedRect);
        trackImage.color = Hex(0x0B2E1F);
        auto image = [&](const char* name, engine::Color c, float fill) {
            GameObject& fillObject = Child(name, &bar.transform());
            BoardRect(fillObject, kBoardBarCentre, kBoardBarSize);
            auto& img = fillObject.AddComponent<engine::Image>();
            img.type = engine::Image::Type::Filled;
            img.fillMethod = engine::Image::FillMethod::Horizontal;
            img.color = c;
            img.SetFillAmount(fill);
            return &img;
        };
        // Drawn in this order: the gain shows beyond the current bar; in a loss the current bar turns red and
        // the loss segment on top of it shrinks to the new value, leaving the red part that would be lost.
        value.imgPlus = image("Plus", engine::Color(0.3f, 0.9f, 0.4f), 0.0f);
        value.imgCurrent = image("Current", engine::Color::white(), 0.0f);
        value.imgMinus = image("Minus", engine::Color::white(), 0.0f);
        board.values.push_back(&value);
    }
    return board;
}

// A page's lock on its board: locked, a padlock over the board with the level the page opens at; open, a
// small open padlock in the board's corner.
void PageStateLook(DinoCondition::ConditionObjects& page) {
    // page.tafel must be set already. Both states are built, and the locked and unlocked lists
    // give DinoCondition the objects of each.
    Transform* board = &page.tafel->transform();
    GameObject& locked = Child("Padlock", board);
    // The same size and corner radius as the plate's frame, so the cover hides the frame too; it
    // is created after the bars and lies over them.
    BoardRect(locked, {0.0f, 0.0f}, {kBoardWidth + 16.0f, kBoardHeight + 16.0f});
    auto& cover = locked.AddComponent<engine::RoundedImage>();
    cover.SetRadius(28.0f);
    cover.color = Hex(0x0B2E1F).WithAlpha(0.92f);
    GameObject& padlock = Child("Icon", &locked.transform());
    BoardRect(padlock, {0.0f, 62.0f}, {130.0f, 130.0f});
    padlock.AddComponent<engine::Image>().sprite = LabIcons::Padlock(false);
    GameObject& label = Child("LevelLabel", &locked.transform());
    BoardRect(label, {0.0f, -82.0f}, {kBoardWidth - 20.0f, 2.4f * kPageLabelSize});
    page.txtLevel = &label.AddComponent<engine::Text>();
    BoardText(*page.txtLevel, kPageLabelSize, engine::TextAnchor::MiddleCenter);
    page.txtLevel->color = Hex(0xFFB703);
    page.locked.push_back(&locked);
    GameObject& open = Child("Open", board);
    // Centred at (120, 125) with a size of 60, it ends exactly in the plate's upper right corner
    // at (150, 155).
    BoardRect(open, {kBoardWidth * 0.5f - 30.0f, kBoardHeight * 0.5f - 30.0f}, {60.0f, 60.0f});
    open.AddComponent<engine::Image>().sprite = LabIcons::Padlock(true);
    page.unlocked.push_back(&open);
}

engine::Transform* MakeOwnCanvas() {
    GameObject& g = GameObject::Create("LabCanvas");
    g.AddComponent<engine::Canvas>();
    engine::RectTransform::Of(g);
    return &g.transform();
}

constexpr float kHandSize = 150.0f;

TutorialScript& MakeTutorial(Transform* ui) {
    GameObject& g = engine::RectTransform::CreateObject("Tutorial", ui).gameObject();
    auto& t = g.AddComponent<TutorialScript>();
    auto& group = g.AddComponent<engine::CanvasGroup>();
    // Starts invisible. With blocksRaycasts off, the hint lets taps through to the lab even while
    // it is shown.
    group.SetAlpha(0.0f);
    group.blocksRaycasts = false;
    t.cg = &group;
    engine::RectTransform& hintRect = engine::RectTransform::CreateObject("HintText", &g.transform());
    hintRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    hintRect.SetSizeDelta({640.0f, 90.0f});
    hintRect.SetAnchoredPosition({0.0f, 330.0f});
    auto& text = hintRect.gameObject().AddComponent<engine::Text>();
    HintLook(text);
    t.txt = &text;
    // The holder is placed on the screen; the hand below it is what the hint's animations move and scale.
    engine::RectTransform& holder = engine::RectTransform::CreateObject("Finger", &g.transform());
    engine::RectTransform& handRect = engine::RectTransform::CreateObject("Hand", &holder.transform());
    handRect.SetSizeDelta({kHandSize, kHandSize});
    // The fingertip (top centre of the drawing) rests on the holder's point.
    handRect.SetPivot({0.45f, 0.95f});
    // With the pivot on the fingertip, a zero offset puts the tip on the holder, and scaling the
    // hand leaves the tip in place. The pivot matches the finger drawn by LabIcons::Hand.
    handRect.SetAnchoredPosition({0.0f, 0.0f});
    auto& hand = handRect.gameObject().AddComponent<engine::Image>();
    hand.raycastTarget = false;
    hand.sprite = LabIcons::Hand();
    // objFinger is the animated hand, moveFinger the holder that is placed; swapping them would
    // let the animation overwrite the placement.
    t.objFinger = &handRect.gameObject();
    t.moveFinger = &holder.transform();
    t.animFinger = &AddAnimator(handRect.gameObject(), "finger");
    t.arrow =
        &AddAnimator(engine::RectTransform::CreateObject("Arrow", &g.transform()).gameObject(), "arrow");
    return t;
}

DinoSkinAnzeige& MakeSkinDisplay(const LabContent& content, Transform* ui) {
    GameObject& g = engine::RectTransform::CreateObject("SkinDisplay", ui).gameObject();
    auto& display = g.AddComponent<DinoSkinAnzeige>();
    GameObject& strip = engine::RectTransform::CreateObject("SkinStrip", &g.transform()).gameObject();
    display.trMove = &strip.transform();
    for (std::size_t i = 0; i < content.pages.size(); ++i) {
        GameObject& icon =
            engine::RectTransform::CreateObject("Skin " + std::to_string(i), &strip.transform()).gameObject();
        icon.transform().SetLocalPosition({120.0f * static_cast<float>(i), 0.0f, 0.0f});
        DinoSkinAnzeige::DinoSkins entry;
        entry.skin = content.pages[i].skin;
        // The strip offset that brings icon i to the centre: icon 2 stands at 240, so the strip
        // goes to -240.
        entry.posX = -120.0f * static_cast<float>(i);
        entry.anim = &AddAnimator(icon, "skinicon");
        entry.locked = &Child("Locked", &icon.transform());
        entry.unlocked = &Child("Unlocked", &icon.transform());
        display.dinoSkins.push_back(entry);
    }
    return display;
}

// [SECTION] lab buttons

using StandardAssets::UIColors;

// Moves the switch's knob to the side its animation's "right" bool names, on real time.
class SwitchKnob : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::RoundedImage> face;
    // Half the way between the two ends; the halves in ListSwitch are centred at the same 75.
    float travel = 75.0f;
    engine::Color common, epic;

    // Moves the knob at travel * 10 units a second: 750, so the full way of 150 takes 0.2 seconds.
    // Unscaled time keeps it moving while the time scale is zero. The colour changes at once,
    // ahead of the knob.
    void LateUpdate() override {
        engine::Animator* animator = anim.get();
        if (animator == nullptr) return;
        const bool right = animator->GetBool(kRight);
        engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
        const engine::Vector2 p = rect.anchoredPosition();
        const float x = engine::Mathf::MoveTowards(p.x, right ? travel : -travel,
                                                   engine::Time::unscaledDeltaTime() * travel * 10.0f);
        rect.SetAnchoredPosition({x, p.y});
        if (engine::RoundedImage* f = face.get()) f->color = right ? epic : common;
    }

private:
    static inline const engine::NameHash kRight = engine::HashName("right");
};

// The switch's pointer events: held while pressed; a tap on a half moves the switch there and shows that
// list.
class SwitchInput : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler {
public:
    engine::Ref<ButtonSwitch> toggle;
    engine::Ref<ContainerHolder> carousel;

    void OnPointerDown(engine::PointerEventData&) override {
        if (ButtonSwitch* s = toggle.get()) s->Press();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (ButtonSwitch* s = toggle.get()) s->Release();
    }
    void OnPointerClick(engine::PointerEventData& data) override {
        // Corners 0 and 2 lie diagonally opposite, so their mean x is the middle of the switch.
        // The comparison holds while canvas and pointer use the same coordinates.
        const auto corners = engine::RectTransform::Of(gameObject()).GetWorldCorners();
        const bool epic = data.position.x > (corners[0].x + corners[2].x) * 0.5f;
        // The tapped half decides, not the current state, so a second tap on the same half sets
        // the same values again.
        if (ButtonSwitch* s = toggle.get()) s->SetBool(epic);
        if (ContainerHolder* c = carousel.get()) c->SetCurrentContainers(epic);
    }
};

// Built in code since it needs just the bool that SwitchKnob reads and one state for the layer to
// rest in; the motion is SwitchKnob's work.
engine::ControllerPtr SwitchController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "ListSwitch";
    controller->AddParameter("right", engine::ParameterType::Bool);
    controller->AddState(controller->AddLayer("Base"), "idle", nullptr);
    return controller;
}

// The list switch: a dark track with the two list names and a knob in the kit's colours over the current one.
void ListSwitch(Transform* ui, LabObjects& lab) {
    using StandardAssets::Resources;
    GameObject& root = engine::RectTransform::CreateObject("ListSwitch", ui).gameObject();
    PlaceTopLeft(engine::RectTransform::Of(root), {28.0f, -40.0f}, {320.0f, 86.0f});
    auto& track = root.AddComponent<engine::RoundedImage>();
    track.SetRadius(43.0f);
    track.color =
        Resources::GetColors(StandardAssets::CurrentLook().panel)[StandardAssets::kBackground].WithAlpha(
            0.85f);
    GameObject& knob = engine::RectTransform::CreateObject("Knob", &root.transform()).gameObject();
    engine::RectTransform::Of(knob).SetSizeDelta({156.0f, 70.0f});
    auto& face = knob.AddComponent<engine::RoundedImage>();
    face.SetRadius(35.0f);
    face.raycastTarget = false;
    knob.AddComponent<engine::Shadow>().effectDistance = {0.0f, -5.0f};
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(SwitchController());
    auto& mover = knob.AddComponent<SwitchKnob>();
    mover.anim = &animator;
    mover.face = &face;
    mover.common = Resources::GetColors(UIColors::blue)[StandardAssets::kFront];
    mover.epic = Resources::GetColors(UIColors::purple)[StandardAssets::kFront];
    // Starts on the left, the common side, so the knob need not slide there first.
    engine::RectTransform::Of(knob).SetAnchoredPosition({-mover.travel, 0.0f});
    auto& toggle = root.AddComponent<ButtonSwitch>();
    auto& input = root.AddComponent<SwitchInput>();
    input.toggle = &toggle;
    input.carousel = lab.carousel;
    for (bool epic : {false, true}) {
        GameObject& half =
            engine::RectTransform::CreateObject(epic ? "ButtonEpic" : "ButtonCommon", &root.transform())
                .gameObject();
        auto& halfRect = engine::RectTransform::Of(half);
        halfRect.SetSizeDelta({156.0f, 70.0f});
        halfRect.SetAnchoredPosition({epic ? 75.0f : -75.0f, 0.0f});
        StandardAssets::KitText(half, "Text", epic ? "Epic" : "Common", 30, engine::Color::white());
        (epic ? lab.carousel->buttonEpic : lab.carousel->buttonCommon) = &half;
    }
    // A static callback of the switch, set without captures, so it stays valid after this lab is
    // gone. It lets the kit ask about the syringe without knowing the lab.
    ButtonSwitch::syringeCarrying = [] { return SyringScript::Busy(); };
}

// The unlock button over a locked container: the kit's gold button with the ad icon.
void UnlockButton(Transform* ui, LabObjects& lab) {
    StandardAssets::ButtonScript& unlock =
        StandardAssets::KitButton(ui->gameObject(), "UnlockButton",
                                  {.size = StandardAssets::UIButtonSize::Small,
                                   .color = UIColors::gold,
                                   .icon = StandardAssets::UIIcon::Ad,
                                   .iconOn = true,
                                   .vfx = StandardAssets::UIVFX::gloss,
                                   .text = "Unlock",
                                   .fontSize = 36});
    unlock.gameObject().SetActive(false);
    lab.carousel->trUnlockButton = &unlock.transform();
}

// Presses on the backdrop start a page swipe.
class ScrollArea : public engine::Behaviour {
public:
    void OnMouseDown() override {
        if (CameraScroll::scr) CameraScroll::scr->StartPress();
    }
};

}  // namespace

// Creates the whole lab and returns pointers to the objects callers go on working with. A null
// uiParent makes a canvas of its own; a null sceneCamera makes a camera, otherwise the given one
// is moved into the rig and changed. With no pages in content there are no boards or camera stops,
// and the player falls back to a default skin colour.
LabObjects BuildLabObjects(const LabContent& content, Transform* uiParent, engine::Camera* sceneCamera) {
    LabObjects lab;
    Transform* ui = uiParent ? uiParent : MakeOwnCanvas();

    GameObject& root = GameObject::Create("Lab");
    GameObject& delta = Child("DeltaScript", nullptr);
    delta.AddComponent<DeltaScript>();
    auto& stats = Child("Stats", &root.transform()).AddComponent<StatScript>();
    stats.myStats = content.startStats;
    stats.startStats = content.startStats;
    stats.rightStats = content.rivalStartStats;
    stats.leftStats = content.rivalStartStats;
    Child("RivalPool", &root.transform()).AddComponent<ValuesScript>().bodys = content.rivals;

    // Camera rig: one position per skin page.
    GameObject& rig = Child("LabCameraRig", &root.transform(), kCameraOffset);
    lab.cameraScroll = &rig.AddComponent<CameraScroll>();
    lab.cameraScroll->move = &rig.transform();
    // Page i is the rig's start position shifted by i page spacings, the same step as
    // ConditionObjects::pos and the boards use; all three have to agree.
    for (std::size_t i = 0; i < content.pages.size(); ++i)
        lab.cameraScroll->snapVectors.push_back(kCameraOffset +
                                                Vector3{kPageSpacing * static_cast<float>(i), 0.0f, 0.0f});
    GameObject& cameraObject = sceneCamera ? sceneCamera->gameObject() : Child("LabCamera", &rig.transform());
    // false drops the camera's old world placement; the rig carries the offset, so the camera
    // itself sits at local zero.
    if (sceneCamera) cameraObject.transform().SetParent(&rig.transform(), false);
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetLocalPosition({});
    cameraObject.transform().SetLocalRotation(
        engine::Quaternion::LookRotation(kCameraLookAt - kCameraOffset));
    lab.labCamera = sceneCamera ? sceneCamera : &cameraObject.AddComponent<engine::Camera>();
    lab.labCamera->depth = 1.0f;
    lab.labCamera->fieldOfView = kLabFieldOfView;
    lab.cameraScroll->leftArrow = &engine::RectTransform::CreateObject("ArrowLeft", ui).gameObject();
    lab.cameraScroll->rightArrow = &engine::RectTransform::CreateObject("ArrowRight", ui).gameObject();

    // The lab set stands on the page anchor; the backdrop on the ray anchor.
    GameObject& anchor = Child("PageAnchor", &root.transform());
    GameObject& rayAnchor = Child("RayAnchor", &root.transform());
    GameObject& backdrop = Child("Backdrop", &rayAnchor.transform(), kBackdropPosition);
    // On the layer of RayCheck's wall mask. The same box takes the presses that ScrollArea passes
    // on as swipes.
    AddBox(backdrop, {14.0f, 8.0f, 0.2f}, {}, LabLayers::kBackdrop);
    backdrop.AddComponent<ScrollArea>();
    RoomLook(backdrop, &anchor.transform());
    lab.backdrop = &backdrop;

    const engine::Color playerSkin = content.pages.empty() ? Hex(0x6BCB77) : content.pages.front().color;
    lab.player = &MakeDinosaur("PlayerDino", &anchor.transform(), {}, content, playerSkin, true);
    lab.leftRival = &MakeDinosaur("RivalLeft", &anchor.transform(), {-kRivalOffset.x, 0.0f, kRivalOffset.z},
                                  content, kLeftRivalSkin, false);
    lab.rightRival =
        &MakeDinosaur("RivalRight", &anchor.transform(), kRivalOffset, content, kRightRivalSkin, false);
    lab.rightRival->right = true;
    // Valid without a check, as MakeDinosaur adds a DinoColor whenever isPlayer is true, even with
    // no pages.
    DinoColor& color = *lab.player->gameObject().GetComponent<DinoColor>();

    lab.carousel = &MakeCarousel(content, &anchor.transform());

    GameObject& syringeObject = Child("Syringe", &anchor.transform(), kSyringePosition);
    RegisterAnimationEvents();
    lab.syringe = &syringeObject.AddComponent<SyringScript>();
    lab.syringe->anim = &AddAnimator(syringeObject, "syringe");
    auto& view = syringeObject.AddComponent<SyringeView>();
    view.model = &SyringeLook(*lab.syringe);
    view.tip = kNeedleTip;
    lab.aim = &syringeObject.AddComponent<RayCheck>();
    lab.syringe->r = lab.aim;
    lab.aim->maskBody = engine::LayerMask::Of(LabLayers::kBody);
    lab.aim->maskWall = engine::LayerMask::Of(LabLayers::kBackdrop);
    GameObject& aimOrigin = Child("AimOrigin", &anchor.transform(), kAimOriginPosition);
    // Under its own origin, so that moving it leaves the origin fixed; it starts at (0, 1, -3)
    // seen from the anchor.
    lab.aim->trShooter = &Child("Shooter", &aimOrigin.transform(), kShooterStart).transform();
    lab.aim->point = &Child("AimMarker", &anchor.transform(), {0.0f, 1.0f, -0.8f}).transform();
    AimMarkerLook(view, *lab.aim->point);

    GameObject& button = Child("StartButton", &anchor.transform(), kStartButtonPosition);
    auto& buttonBox = AddBox(button, {kStartPadSize, 0.3f, kStartPadSize}, {0.0f, 0.15f, 0.0f}, 0);
    buttonBox.SetEnabled(false);
    lab.startButton = &button.AddComponent<StartButton>();
    lab.startButton->anim = &AddAnimator(button, "startbutton");
    lab.startButton->col = &buttonBox;
    // A round pad standing on the floor, with a halo on the floor around it: red until it is ready.
    lab.startButton->r = &Draw(
        button,
        SizedPrimitive(PrimitiveType::Cylinder, {kStartPadSize, 0.08f, kStartPadSize}, {0.0f, 0.08f, 0.0f}),
        nullptr);
    // Draw got a null material, so the idle colour is set here; mGreen waits on the component for
    // the ready state.
    lab.startButton->r->SetSharedMaterial(MakeMaterial("Start button idle", engine::Color(0.8f, 0.2f, 0.2f)));
    lab.startButton->mGreen = MakeMaterial("Start button ready", engine::Color(0.2f, 0.8f, 0.3f));
    auto halo = [&](const char* name, engine::Color c) -> GameObject& {
        // Hung on the anchor, not on the button, so the button's animation does not scale it. The
        // 0.005 lifts it off the floor surface, where coinciding faces would flicker.
        GameObject& h = Child(name, &anchor.transform(), kStartButtonPosition + Vector3{0.0f, 0.005f, 0.0f});
        Draw(h,
             SizedPrimitive(PrimitiveType::Cylinder, {kStartPadSize * 1.35f, 0.004f, kStartPadSize * 1.35f}),
             MakeMaterial(name, c.WithAlpha(0.55f)));
        return h;
    };
    lab.startButton->redHalo = &halo("RedHalo", engine::Color(0.95f, 0.25f, 0.2f));
    GameObject& green = halo("GreenHalo", engine::Color(0.2f, 0.95f, 0.35f));
    green.SetActive(false);
    lab.startButton->greenhalo = &green;

    // From here on the UI is stacked by creation: within the canvas, later objects are drawn over
    // earlier ones, so the overlay lies over the switch and the tutorial above both.
    UnlockButton(ui, lab);
    // The list selector: the kit's switch between the common and the epic containers.
    ListSwitch(ui, lab);
    GameObject& overlay = engine::RectTransform::CreateObject("LabOverlay", ui).gameObject();
    engine::RectTransform::CreateObject("Panel", &overlay.transform());
    lab.carousel->animFade = &AddAnimator(overlay, "overlay");

    lab.tutorial = &MakeTutorial(ui);

    auto& pages = Child("SkinPages", &root.transform()).AddComponent<DinoCondition>();
    pages.tr = &anchor.transform();
    pages.trRay = &rayAnchor.transform();
    pages.dinoColor = &color;
    for (std::size_t i = 0; i < content.pages.size(); ++i) {
        const SkinPage& page = content.pages[i];
        DinoCondition::ConditionObjects c;
        c.levelUnlock = page.levelUnlock;
        c.pos = {kPageSpacing * static_cast<float>(i), 0.0f, 0.0f};
        c.skin = page.skin;
        c.tafel = &MakeBoard(page, content.startStats, static_cast<int>(i), &root.transform());
        PageStateLook(c);
        // Stored as a copy, so the entry has to be complete by now, board and padlocks included.
        pages.conditionObjects.push_back(c);
    }
    lab.pages = &pages;
    MakeSkinDisplay(content, ui);
    return lab;
}

// Puts back state kept in statics, which survives the destruction of the lab's objects. Clear also
// drops the registered hooks, so callers have to set theirs after this call.
void ResetLabState() {
    CameraScroll::index = 0;
    DeltaScript::deltaX = 0.0f;
    DeltaScript::deltaY = 0.0f;
    ContainerScript::clickThis = nullptr;
    LabHooks::Clear();
}

LabContent LoadShippedLabContent() {
    // The callback turns a content path such as "a/b" into a/b.json below the resource root and
    // hands back the bytes. The read limit passed is 1 << 20, or 1048576 bytes; a status other
    // than Ok gives nullopt, and LoadLabContent decides what follows.
    return LoadLabContent([](std::string_view path) -> std::optional<std::string> {
        const std::string file = engine::Resources::root() + "/" + std::string(path) + ".json";
        engine::FileSystem::ReadResult r = engine::FileSystem::ReadAll(file, 1u << 20);
        if (r.status != engine::FileSystem::ReadStatus::Ok) return std::nullopt;
        return std::string(r.bytes.begin(), r.bytes.end());
    });
}

LabObjects BuildLab(const LabContent& content, GameObject* menuCanvas, engine::Camera* mainCamera) {
    return BuildLabObjects(content, menuCanvas ? &menuCanvas->transform() : nullptr, mainCamera);
}

}  // namespace GenoSprint
