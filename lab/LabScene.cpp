#include "lab/LabScene.h"

#include <string>

#include "lab/CameraScroll.h"
#include "lab/ContainerHolder.h"
#include "lab/ContainerScript.h"
#include "lab/DeltaScript.h"
#include "lab/DinoColor.h"
#include "lab/DinoCondition.h"
#include "lab/LabBuild.h"
#include "lab/LabHooks.h"
#include "lab/LabLook.h"
#include "lab/LabPlayer.h"
#include "lab/LabState.h"
#include "lab/LabUi.h"
#include "lab/RayCheck.h"
#include "lab/StartButton.h"
#include "lab/StatScript.h"
#include "lab/SyringScript.h"
#include "lab/SyringeView.h"
#include "lab/TafelScript.h"
#include "lab/ValuesScript.h"
#include "platform/animation/AnimationBindings.h"
#include "platform/content/Resources.h"
#include "platform/core/FileSystem.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The lab's assembly: which objects the lab is made of, where they stand and how they are wired to each
// other. Their looks are lab/LabLook.cpp, their two-dimensional parts lab/LabUi.cpp.
namespace GenoSprint::LabBuild {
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

// Binds the event names to SyringScript's methods. The registration is global and not per lab,
// hence the flag; the build calls this before the syringe gets its animator.
void RegisterAnimationEvents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::AnimationEvents::Register<&SyringScript::GetDNAOff>("GetDNAOff");
    engine::AnimationEvents::Register<&SyringScript::SetDNADone>("SetDNADone");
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
    GameObject& face = ContainerFace(c);
    c.matGrey = grey;
    for (const DnaKind& kind : content.dnas) {
        ContainerScript::DNASet set;
        set.dna = kind.dna;
        set.materialColor = {MakeMaterial(std::string(ToString(kind.dna)) + " liquid", kind.liquid)};
        set.stats = kind.stats;
        if (kind.dna == entry.dna) {
            set.img = &ContainerIcon(face, kind.dna);
            set.frontSprite = kind.icon;
        }
        c.DnaSet.push_back(std::move(set));
    }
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

// Presses on the backdrop start a page swipe.
class ScrollArea : public engine::Behaviour {
public:
    void OnMouseDown() override {
        if (CameraScroll::scr) CameraScroll::scr->StartPress();
    }
};

// The lab's state objects: the pointer deltas, the stats of the three dinosaurs and the rivals' pool.
void BuildLabState(const LabContent& content, GameObject& root) {
    GameObject& delta = Child("DeltaScript", nullptr);
    delta.AddComponent<DeltaScript>();
    auto& stats = Child("Stats", &root.transform()).AddComponent<StatScript>();
    stats.myStats = content.startStats;
    stats.startStats = content.startStats;
    stats.rightStats = content.rivalStartStats;
    stats.leftStats = content.rivalStartStats;
    Child("RivalPool", &root.transform()).AddComponent<ValuesScript>().bodys = content.rivals;
}

// The camera rig, one position per skin page, with the lab camera on it and the page arrows on the screen.
void BuildCameraRig(const LabContent& content, GameObject& root, engine::Camera* sceneCamera, Transform* ui,
                    LabObjects& lab) {
    GameObject& rig = Child("LabCameraRig", &root.transform(), kCameraOffset);
    lab.cameraScroll = &rig.AddComponent<CameraScroll>();
    lab.cameraScroll->move = &rig.transform();
    for (std::size_t i = 0; i < content.pages.size(); ++i)
        lab.cameraScroll->snapVectors.push_back(kCameraOffset +
                                                Vector3{kPageSpacing * static_cast<float>(i), 0.0f, 0.0f});
    GameObject& cameraObject = sceneCamera ? sceneCamera->gameObject() : Child("LabCamera", &rig.transform());
    if (sceneCamera) cameraObject.transform().SetParent(&rig.transform(), false);
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetLocalPosition({});
    cameraObject.transform().SetLocalRotation(
        engine::Quaternion::LookRotation(kCameraLookAt - kCameraOffset));
    lab.labCamera = sceneCamera ? sceneCamera : &cameraObject.AddComponent<engine::Camera>();
    lab.labCamera->cullingMask &= ~(1u << LabLayers::kRaceOnly);
    lab.labCamera->depth = 1.0f;
    lab.labCamera->fieldOfView = kLabFieldOfView;
    lab.cameraScroll->leftArrow = &engine::RectTransform::CreateObject("ArrowLeft", ui).gameObject();
    lab.cameraScroll->rightArrow = &engine::RectTransform::CreateObject("ArrowRight", ui).gameObject();
}

// Where the lab set stands: on the page anchor, which moves with the pages; the backdrop, which the aim falls
// back on, on the ray anchor.
struct LabAnchors {
    Transform* page = nullptr;
    Transform* ray = nullptr;
};

LabAnchors BuildBackdrop(GameObject& root, LabObjects& lab) {
    GameObject& anchor = Child("PageAnchor", &root.transform());
    GameObject& rayAnchor = Child("RayAnchor", &root.transform());
    GameObject& backdrop = Child("Backdrop", &rayAnchor.transform(), kBackdropPosition);
    AddBox(backdrop, {14.0f, 8.0f, 0.2f}, {}, LabLayers::kBackdrop);
    backdrop.AddComponent<ScrollArea>();
    RoomLook(backdrop, &anchor.transform());
    lab.backdrop = &backdrop;
    return {&anchor.transform(), &rayAnchor.transform()};
}

// The player's dinosaur between the two rivals; returns the player's colour component.
DinoColor& BuildDinosaurs(const LabContent& content, Transform* anchor, LabObjects& lab) {
    const engine::Color playerSkin = content.pages.empty() ? Hex(0x6BCB77) : content.pages.front().color;
    lab.player = &MakeDinosaur("PlayerDino", anchor, {}, content, playerSkin, true);
    lab.leftRival = &MakeDinosaur("RivalLeft", anchor, {-kRivalOffset.x, 0.0f, kRivalOffset.z}, content,
                                  kLeftRivalSkin, false);
    lab.rightRival = &MakeDinosaur("RivalRight", anchor, kRivalOffset, content, kRightRivalSkin, false);
    lab.rightRival->right = true;
    return *lab.player->gameObject().GetComponent<DinoColor>();
}

// The syringe with its aim: the ray's shooter and the marker where the aim rests.
void BuildSyringe(Transform* anchor, LabObjects& lab) {
    GameObject& syringeObject = Child("Syringe", anchor, kSyringePosition);
    RegisterAnimationEvents();
    lab.syringe = &syringeObject.AddComponent<SyringScript>();
    lab.syringe->anim = &AddAnimator(syringeObject, "syringe");
    auto& view = syringeObject.AddComponent<SyringeView>();
    SyringeLook(*lab.syringe, view);
    lab.aim = &syringeObject.AddComponent<RayCheck>();
    lab.syringe->r = lab.aim;
    lab.aim->maskBody = engine::LayerMask::Of(LabLayers::kBody);
    lab.aim->maskWall = engine::LayerMask::Of(LabLayers::kBackdrop);
    GameObject& aimOrigin = Child("AimOrigin", anchor, kAimOriginPosition);
    lab.aim->trShooter = &Child("Shooter", &aimOrigin.transform(), kShooterStart).transform();
    lab.aim->point = &Child("AimMarker", anchor, {0.0f, 1.0f, -0.8f}).transform();
    AimMarkerLook(view, *lab.aim->point);
}

// The start pad on the floor; its hit box takes taps from the start, so that a tap before the pad is ready
// is answered (the pad wobbles) rather than lost.
void BuildStartButton(Transform* anchor, LabObjects& lab) {
    GameObject& button = Child("StartButton", anchor, kStartButtonPosition);
    auto& buttonBox = AddBox(button, {kStartPadSize, 0.3f, kStartPadSize}, {0.0f, 0.15f, 0.0f}, 0);
    lab.startButton = &button.AddComponent<StartButton>();
    lab.startButton->anim = &AddAnimator(button, "startbutton");
    lab.startButton->col = &buttonBox;
    StartPadLook(*lab.startButton, anchor, kStartButtonPosition, kStartPadSize);
}

// The lab's parts on the screen canvas: the unlock button, the list switch, the fade overlay and the
// tutorial.
void BuildScreenParts(Transform* ui, LabObjects& lab) {
    UnlockButton(ui, lab);
    // The list selector: the kit's switch between the common and the epic containers.
    ListSwitch(ui, lab);
    GameObject& overlay = engine::RectTransform::CreateObject("LabOverlay", ui).gameObject();
    engine::RectTransform::CreateObject("Panel", &overlay.transform());
    lab.carousel->animFade = &AddAnimator(overlay, "overlay");
    lab.tutorial = &MakeTutorial(ui);
}

// One skin page per page of the content: where it stands, the skin it shows, its stat board and its lock.
void BuildSkinPages(const LabContent& content, GameObject& root, LabAnchors anchors, DinoColor& color,
                    LabObjects& lab) {
    auto& pages = Child("SkinPages", &root.transform()).AddComponent<DinoCondition>();
    pages.tr = anchors.page;
    pages.trRay = anchors.ray;
    pages.dinoColor = &color;
    for (std::size_t i = 0; i < content.pages.size(); ++i) {
        const SkinPage& page = content.pages[i];
        DinoCondition::ConditionObjects c;
        c.levelUnlock = page.levelUnlock;
        c.pos = {kPageSpacing * static_cast<float>(i), 0.0f, 0.0f};
        c.skin = page.skin;
        c.tafel = &MakeBoard(page, content.startStats, static_cast<int>(i), &root.transform(),
                             kBoardOffset + Vector3{kPageSpacing * static_cast<float>(i), 0.0f, 0.0f});
        PageStateLook(c);
        pages.conditionObjects.push_back(c);
    }
    lab.pages = &pages;
}

}  // namespace
}  // namespace GenoSprint::LabBuild

namespace GenoSprint {

LabObjects BuildLabObjects(const LabContent& content, engine::Transform* uiParent,
                           engine::Camera* sceneCamera) {
    using namespace LabBuild;
    LabObjects lab;
    engine::Transform* ui = uiParent ? uiParent : MakeOwnCanvas();
    engine::GameObject& root = engine::GameObject::Create("Lab");
    BuildLabState(content, root);
    BuildCameraRig(content, root, sceneCamera, ui, lab);
    const LabAnchors anchors = BuildBackdrop(root, lab);
    DinoColor& color = BuildDinosaurs(content, anchors.page, lab);
    lab.carousel = &MakeCarousel(content, anchors.page);
    BuildSyringe(anchors.page, lab);
    BuildStartButton(anchors.page, lab);
    BuildScreenParts(ui, lab);
    BuildSkinPages(content, root, anchors, color, lab);
    MakeSkinDisplay(content, ui);
    return lab;
}

void ResetLabState() {
    labState = {};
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

LabObjects BuildLab(const LabContent& content, engine::GameObject* menuCanvas, engine::Camera* mainCamera) {
    return BuildLabObjects(content, menuCanvas ? &menuCanvas->transform() : nullptr, mainCamera);
}

}  // namespace GenoSprint
