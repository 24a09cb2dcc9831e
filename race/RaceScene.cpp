#include "race/RaceScene.h"

#include <optional>
#include <string>

#include "core/Values.h"
#include "core/screens/CountdownScript.h"
#include "lab/DinoColor.h"
#include "lab/LabHooks.h"
#include "lab/LabPlayer.h"
#include "lab/LabScene.h"
#include "monetization/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/core/FileSystem.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"
#include "platform/spline/SplineFollower.h"
#include "race/CameraScript.h"
#include "race/GameResources.h"
#include "race/LevelManager.h"
#include "race/LevelSpawnManager.h"
#include "race/LevelValues.h"
#include "race/PlayerScript.h"
#include "race/RaceAssets.h"
#include "race/RaceLook.h"
#include "race/RaceNames.h"
#include "race/RaceProgress.h"
#include "race/RaceState.h"
#include "race/RivalPace.h"
#include "race/RunnerSounds.h"
#include "race/RunnerSpacing.h"
#include "race/Zones.h"

namespace GenoSprint {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using RaceLook::Child;
using RaceLook::Hex;
using RaceLook::Paint;

// Where the rivals start beside the player, sideways from the track's middle: far enough that the
// runners' 1.0-wide volumes do not overlap, so nobody starts with the overlap boost it did not earn.
constexpr float kRivalSide = 1.25f;
// The level templates that only the first pass through the levels plays: each teaches one thing (running
// and steering, a wall, a treadmill, water, a junction, a climb, a beam, mines and crates, stepping round
// crates).
const std::vector<std::int32_t> kTutorialLevels{0, 1, 2, 3, 4, 5, 6, 7, 8};

// Grows the crown's jewel back each time the crown changes heads (the leader check shrinks it to nothing).
class CrownPop : public engine::Behaviour {
public:
    void Update() override {
        // The jewel has to be the crown's first child, which is how Crown() builds it. The band,
        // points and gem hang below the jewel, so scaling it scales them all.
        engine::Transform* jewel = transform().GetChild(0);
        if (!jewel) return;
        const float s = jewel->localScale().x;
        if (s >= 1.0f) return;
        // Scale grows by 4 per second, so from 0 the jewel is full size after a quarter of a
        // second; a frame of 0.05 s adds 0.2. The min stops the last step from passing 1, where
        // the early return takes over.
        const float next = std::min(1.0f, s + 4.0f * engine::Time::deltaTime());
        jewel->SetLocalScale({next, next, next});
    }
};

// Puffs dust at the runner's feet when a jump comes down.
class LandingDust : public engine::Behaviour {
public:
    engine::Ref<PlayerScript> runner;
    engine::Ref<engine::ParticleSystem> dust;

    void Update() override {
        const PlayerScript* r = runner.get();
        if (!r) return;
        const bool jumping = r->roadAction.isJumping;
        if (wasJumping_ && !jumping)
            if (engine::ParticleSystem* d = dust.get()) d->Play();
        wasJumping_ = jumping;
    }

private:
    bool wasJumping_ = false;
};

// The animator is added even when no controller is found under that name, so callers can keep the
// returned address in either case.
engine::Animator& AddController(GameObject& g, const std::string& name, bool enabled) {
    auto& a = g.AddComponent<engine::Animator>();
    if (engine::ControllerPtr c = RaceController(name)) a.SetController(c);
    a.SetEnabled(enabled);
    return a;
}

// The eleven controllers of a runner sit on its body; only the main one and the legs move shapes.
void AddControllers(PlayerScript& runner, GameObject& body, bool enabled) {
    runner.animators.anim = &AddController(body, "runner", enabled);
    runner.animators.animArm = &AddController(body, "limb", enabled);
    runner.animators.animArmHulk = &AddController(body, "limb", enabled);
    runner.animators.animLegDevil = &AddController(body, "limb", enabled);
    runner.animators.beine = &AddController(body, "legs", enabled);
    for (auto* part :
         {&runner.animators.monkeyArms, &runner.animators.frogArms, &runner.animators.robotRArms,
          &runner.animators.robotLArms, &runner.animators.robotLLegs, &runner.animators.robotRLegs})
        *part = &AddController(body, "part", enabled);
    body.AddComponent<AnimHandleDino>().playerScript = &runner;
}

// The crown comes back inactive and stays hidden until something activates it.
engine::Transform& Crown(engine::Transform* side) {
    GameObject& crown = Child("Crown", side);
    GameObject& jewel = Child("Jewel", &crown.transform());
    auto gold = Paint("Crown gold", Hex(0xFFC300));
    RaceLook::Shape("Band", &jewel.transform(), PrimitiveType::Cylinder, {}, {0.55f, 0.12f, 0.55f}, gold);
    for (int i = 0; i < 5; ++i) {
        // Five points at 72 degrees each close the circle. Turning the offset about y keeps its
        // height of 0.2 and its radius of 0.24; the point with i = 1 sits at 72 degrees and is
        // itself turned by the same angle.
        const float a = 72.0f * static_cast<float>(i);
        const Vector3 at = engine::Quaternion::Euler(0.0f, a, 0.0f) * Vector3(0.0f, 0.2f, 0.24f);
        RaceLook::Shape("Point", &jewel.transform(), PrimitiveType::Cube, at, {0.1f, 0.22f, 0.1f}, gold,
                        {45.0f, a, 0.0f});
    }
    RaceLook::Shape("Gem", &jewel.transform(), PrimitiveType::Sphere, {0.0f, 0.05f, -0.28f},
                    {0.12f, 0.12f, 0.06f}, Paint("Crown gem", Hex(0xE63946)));
    crown.AddComponent<CrownPop>();
    crown.SetActive(false);
    return crown.transform();
}

// The tail's swimming pose: stretched back as a rudder.
void GiveSwimmingTail(LabPlayer& dinosaur, GameObject& owner) {
    // A dinosaur without shapes or without this child simply gets no swimming pose.
    engine::Transform* tail = dinosaur.shapes ? dinosaur.shapes->Find("Model/Tail") : nullptr;
    if (!tail) return;
    DinoColor* color = owner.GetComponent<DinoColor>();
    // An existing DinoColor is reused, so that the tail joins the component MakeRunner fetches
    // right after this call.
    if (!color) color = &owner.AddComponent<DinoColor>();
    DinoColor::TailClass t;
    t.t = tail;
    t.posNormal = tail->localPosition();
    t.rotNormal = tail->localEulerAngles();
    // The swimming position is relative to the resting one, 0.1 up and 0.2 back, while the
    // swimming rotation below is absolute and ignores the resting angles.
    t.posSwim = t.posNormal + Vector3(0.0f, 0.1f, -0.2f);
    t.rotSwim = {88.0f, 0.0f, 0.0f};
    color->tails.push_back(t);
}

// The mark that always says which dinosaur is the player's: a diamond pointing down over its head (above
// the rivals' heads and the crown, so that it shows when the body is hidden) and a ring on the ground, in
// the player's colour once the dinosaur is carried into the race.
engine::Transform& PlayerMarker(engine::Transform* side) {
    GameObject& marker = Child("PlayerMarker", side, {0.0f, 2.5f, -0.75f});
    auto paint = Paint("Player marker", Hex(0x2ECC71));
    RaceLook::Shape("Arrow", &marker.transform(), PrimitiveType::Cube, {}, {0.32f, 0.32f, 0.1f}, paint,
                    {0.0f, 0.0f, 45.0f});
    RaceLook::Shape("Tail", &marker.transform(), PrimitiveType::Cube, {0.0f, 0.3f, 0.0f}, {0.14f, 0.3f, 0.1f},
                    paint);
    return marker.transform();
}

PlayerScript& MakeRunner(const char* name, engine::Transform* parent, LabPlayer* dinosaur, bool isPlayer,
                         bool right) {
    GameObject& g = Child(name, parent);
    auto& follower = g.AddComponent<engine::SplineFollower>();
    follower.motion.offset.x = isPlayer ? 0.0f : (right ? kRivalSide : -kRivalSide);
    auto& body = g.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    GameObject& side = Child("Side", &g.transform());
    side.SetTag(RaceNames::kPlayerTag);
    auto& volume = side.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize({1.0f, 1.6f, 1.4f});
    volume.SetCenter({0.0f, 0.8f, -0.5f});
    auto& runner = g.AddComponent<PlayerScript>();
    runner.isPlayer = isPlayer;
    runner.right = right;
    if (isPlayer) PlayerScript::scr = &runner;
    if (isPlayer) g.AddComponent<RunnerSounds>();
    runner.links.trMoveLeftRight = &side.transform();
    runner.ranking.crown = &Crown(&side.transform());
    if (isPlayer) runner.ranking.marker = &PlayerMarker(&side.transform());
    runner.effects.psStun = &RaceLook::Stars(&side.transform(), {0.0f, 1.8f, 0.0f});
    runner.effects.psWaterSplash = &RaceLook::Splash(&side.transform(), {0.0f, 0.1f, 0.0f});
    runner.effects.psWaterLoop = &RaceLook::Ripples(&side.transform(), {0.0f, 0.1f, 0.3f});
    auto& landing = side.AddComponent<LandingDust>();
    landing.runner = &runner;
    landing.dust = &RaceLook::Dust(&side.transform(), {0.0f, 0.05f, 0.0f});
    if (dinosaur) {
        runner.links.myLab = dinosaur;
        if (dinosaur->body) {
            runner.links.trMesh = dinosaur->body;
            // The player's controllers wait for the start press; the rivals' run from the first frame.
            AddControllers(runner, dinosaur->body->gameObject(), !isPlayer);
        }
        GiveSwimmingTail(*dinosaur, dinosaur->gameObject());
        runner.links.dinoColor = dinosaur->gameObject().GetComponent<DinoColor>();
    }
    return runner;
}

GameObject& RaceCamera(engine::Transform* parent) {
    GameObject& g = Child("RaceCamera", parent, {0.0f, 5.0f, 32.0f});
    g.SetTag("MainCamera");
    auto& camera = g.AddComponent<engine::Camera>();
    camera.depth = 1.0f;
    auto& follow = g.AddComponent<CameraScript>();
    follow.followPercentX = 0.5f;
    follow.cameraValues.push_back(
        {CameraScript::CameraValues::CameraType::Follow,
         {0.0f, 7.0f, -10.5f},
         {20.0f, 0.0f, 0.0f},  // low enough that the HUD leaves the course ahead clear
         6.0f,
         6.0f,
         true});
    g.AddComponent<CameraVirtualAndNormalFOV>();
    g.SetActive(false);
    return g;
}

PlayerScript* RunnerOf(const LabPlayer& dinosaur) {
    if (GameResources* race = GameResources::scr)
        for (const auto& runner : race->players)
            if (PlayerScript* p = runner.get(); p && p->links.myLab.get() == &dinosaur) return p;
    return nullptr;
}

void HandOver() {
    GameResources* race = GameResources::scr;
    if (!race) return;
    if (GameObject* c = race->labCamera.get()) c->SetActive(false);
    if (GameObject* c = race->gameCamera.get()) c->SetActive(true);
    UseRaceFog();
    for (const auto& runner : race->players)
        if (PlayerScript* p = runner.get()) p->SetLabPlayerToGame();
    // The level HUD learns the course's stages while the countdown runs.
    if (RaceProgress::scr && LevelManager::scr && LevelManager::scr->obj)
        RaceProgress::scr->Begin(*LevelManager::scr->obj);
}

}  // namespace

int CountShippedLevels() {
    int n = 0;
    // Counting stops at the first gap: with templates 0, 1 and 3 present the result is 2, and
    // template 3 is not counted. Templates therefore need consecutive numbers from 0.
    while (
        engine::FileSystem::Exists(engine::Resources::root() + "/" + LevelManager::TemplatePath(n) + ".json"))
        ++n;
    return n;
}

RaceObjects BuildRaceObjects(const LabObjects& lab, const LabContent& content,
                             StandardAssets::CountdownScript* countdown) {
    RaceObjects race;
    RegisterRaceAnimationEvents();
    GameObject& root = GameObject::Create("Race");
    race.registry = &root.AddComponent<GameResources>();
    root.AddComponent<RunnerSpacing>();
    root.AddComponent<RaceProgress>();
    // The rivals grow stronger with the level the player has reached.
    const std::int32_t level = StandardAssets::Values::currentLevel;
    race.registry->rightStats = RivalStartStats(content.rivalStartStats, level, true);
    race.registry->leftStats = RivalStartStats(content.rivalStartStats, level, false);

    const int levels = CountShippedLevels();
    GameObject& loader = Child("LevelManager", &root.transform());
    loader.SetActive(false);
    race.levels = &loader.AddComponent<LevelManager>();
    race.levels->levelCount = levels;
    race.levels->tutorialLevels = kTutorialLevels;
    loader.SetActive(true);

    const struct {
        const char* name;
        LabPlayer* dinosaur;
    } runners[] = {
        {"Runner Player", lab.player}, {"Runner Left", lab.leftRival}, {"Runner Right", lab.rightRival}};
    for (const auto& [name, dinosaur] : runners) {
        PlayerScript& runner =
            MakeRunner(name, &root.transform(), dinosaur, race.runners.empty(), race.runners.size() == 2);
        race.runners.push_back(&runner);
    }
    if (lab.labCamera) race.registry->labCamera = &lab.labCamera->gameObject();
    race.registry->gameCamera = &RaceCamera(&root.transform());
    if (countdown)
        countdown->completionEvent.Add([registry = engine::Ref<GameResources>(race.registry)] {
            if (GameResources* r = registry.get()) r->StartGame();
        });
    return race;
}

void ResetRaceState() {
    raceState = {};
}

void ConnectRace() {
    LabHooks::dinosaurStarted = [](LabPlayer& dinosaur) {
        if (GameResources::scr) GameResources::scr->labPlayers.push_back(&dinosaur);
    };
    LabHooks::canFly = [](LabPlayer& dinosaur, bool can) {
        if (PlayerScript* runner = RunnerOf(dinosaur)) runner->CanFly(can);
    };
    LabHooks::canJump = [](LabPlayer& dinosaur, bool can) {
        if (PlayerScript* runner = RunnerOf(dinosaur)) runner->CanJump(can);
    };
    LabHooks::startPressed = [] {
        if (PlayerScript::scr) PlayerScript::scr->SetAnimActive(true);
    };
    LabHooks::equipRivals = [] {
        if (LevelValues::scr) LevelValues::scr->SetValues();
    };
    LabHooks::handOver = &HandOver;
    // The course loader's own choice, so that the events name the course raced; a scene that holds only the
    // plain loader reports that one's.
    LevelNumbers::source = []() -> std::optional<LevelNumbers> {
        if (const LevelManager* loader = LevelManager::scr)
            return LevelNumbers{loader->levelNumber, loader->levelName, loader->loops};
        if (const LevelSpawnManager* spawner = LevelSpawnManager::scr)
            return LevelNumbers{spawner->levelNumber, spawner->levelName, spawner->loops};
        return std::nullopt;
    };
}

}  // namespace GenoSprint
