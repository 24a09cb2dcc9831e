/*
 * Plays one whole level of the game without a screen and reports how it went. A play writes a save
 * for the wanted level, starts the game on it, then passes through the menu, the lab, the race and
 * the win panel; a stage that cannot go on records where it stuck, and the later stages are left
 * out. The game is driven through one simulated finger, and game time passes only when the code
 * steps frames, so each wait is a condition polled with a frame limit. What the lab injects
 * decides the build, and the build decides which side of a fork the race prefers.
 */
#include "tools/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "app/GameStartup.h"
#include "app/Scenes.h"
#include "app/Subsystems.h"
#include "core/Values.h"
#include "core/boot/Fade.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRecord.h"
#include "core/screens/CanvasChecker.h"
#include "lab/ContainerHolder.h"
#include "lab/ContainerScript.h"
#include "lab/LabContent.h"
#include "lab/LabPlayer.h"
#include "lab/LabScene.h"
#include "lab/RayCheck.h"
#include "lab/StartButton.h"
#include "lab/SyringScript.h"
#include "platform/core/FileSystem.h"
#include "platform/device/Application.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/Sdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "race/GameResources.h"
#include "race/LevelManager.h"
#include "race/PlayerScript.h"
#include "race/RaceNames.h"
#include "tools/autopilot/Finger.h"
#include "tools/autopilot/LabPolicy.h"

namespace Autopilot {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr double kRaceLimitSeconds = 150.0;         // a race still running after this is stuck
constexpr double kRivalsAfterPlayerSeconds = 20.0;  // how long the rivals' finish is waited for
constexpr float kPixelsPerUnit = 100.0f;            // steering: drag pixels per unit of sideways offset
// Caps both the race steering and the lab's aim drags, so a longer way is spread over several
// frames.
constexpr float kMaxPixelsPerFrame = 40.0f;
constexpr float kSteerY = 1000.0f;
constexpr float kLookAhead = 7.0f;  // hazards this far ahead are steered around
// ... and this far behind the runner's middle: the body trails it by 0.75 and its volume reaches 1.2 back,
// so a crate just passed still stuns a runner that steers back too soon.
constexpr float kLookBehind = 2.2f;
// Added to a hazard's half width to get its reach: a box 1 unit wide blocks offsets nearer than
// 0.5 + 0.65 = 1.15 to its middle.
constexpr float kRunnerClearance = 0.65f;
constexpr float kForkLead = 16.0f;  // the junction side is taken this far before a fork
// Multiplied by the fork's side of -1, 0 or 1, so the wanted offset is -1.4, 0 or 1.4.
constexpr float kBranchOffset = 1.4f;
constexpr float kAimY = 900.0f;  // the lab's aim drags anywhere; only their sideways travel counts
constexpr float kAimProbe = 40.0f;
constexpr float kAimTolerance = 12.0f;  // pixels between the marker and the dinosaur's middle
constexpr float kAimStepMax = 300.0f;

class Player {
public:
    // rng_ serves the policy's own choices, the offers to inject and the random fork sides. It is
    // separate from the seed handed to the game, though both start from the same number.
    Player(const PlayRequest& request, const std::string& folder)
        : request_(request), folder_(folder), rng_(request.seed) {
        result_.level = request.level;
        result_.policy = request.policy;
    }

    // The order matters: the designed course is set after the reset, and the save is on disk
    // before StartGame can read it.
    PlayResult Run() {
        GenoSprint::ResetProcess();
        GenoSprint::LevelManager::designedCourse = request_.course;
        WriteStartSave(request_, folder_);
        GenoSprint::StartOptions start;
        // The game's own random picks (the rivals' parts, ...) follow the play's seed, not whatever plays
        // this process ran before: a worker runs many in turn.
        start.seed = request_.seed;
        start.services.input = &finger_;
        start.services.audio = request_.audio;
        GenoSprint::StartGame(engine_, sdk_, start);
        // Each stage runs only if the one before it succeeded. The game is stopped and the
        // finger's script is collected either way, so a stuck play still returns the input that
        // led there.
        if (Boot() && Lab() && Race()) NextLevel();
        GenoSprint::StopGame(engine_, sdk_);
        GenoSprint::ResetProcess();
        result_.script = finger_.script();
        return result_;
    }

private:
    // [SECTION] boot

    static bool MenuOpen() {
        const StandardAssets::CanvasChecker* screens = StandardAssets::CanvasChecker::scr;
        // The menu counts as open only once the fade has stopped animating, so nothing is tapped
        // under a running fade. The pointers are tested first because this is polled from the
        // first frame, when the screens may not exist yet.
        return engine::SceneManager::activeSceneIndex() == GenoSprint::kGameScene && screens &&
               screens->menu && screens->menu->activeSelf() && screens->game &&
               !screens->game->activeSelf() && StandardAssets::Fade::scr &&
               !StandardAssets::Fade::scr->animate;
    }

    bool Boot() {
        // The dialog is answered inside the condition, so the answer is given again at each poll,
        // whenever a dialog happens to come up.
        const bool open = Until(
            [this] {
                sdk_.dialog.Answer(engine::DialogAnswer::Positive);
                return MenuOpen();
            },
            900);
        return open || Stuck("the menu never opened");
    }

    // [SECTION] lab

    std::vector<Offer> Offers() const {
        std::vector<Offer> offers;
        const GenoSprint::ContainerHolder* carousel = GenoSprint::ContainerHolder::scr;
        if (!carousel) return offers;
        // Common containers are listed before epic ones. Locked or used containers, and those
        // whose DNA is not in the shipped content, are not offered.
        for (bool epic : {false, true})
            for (GenoSprint::ContainerScript* c :
                 epic ? carousel->containersEpic : carousel->containersCommon)
                if (c && c->unlocked && !c->used)
                    if (const GenoSprint::DnaKind* kind = ShippedContent().Find(c->dna))
                        offers.push_back({c, epic, kind->bodyType});
        return offers;
    }

    static const GenoSprint::Course* CourseAhead() {
        const GenoSprint::LevelManager* levels = GenoSprint::LevelManager::scr;
        // Null when there is no level manager or it holds no course; callers must expect that. The
        // pointer leads into the manager's own data and is not a copy.
        return levels && levels->obj ? &*levels->obj : nullptr;
    }

    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static Vector2 CentreOf(engine::GameObject& ui) {
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre. Tap takes the
        // result as screen pixels unchanged, which relies on the UI's world units being pixels.
        const auto corners = engine::RectTransform::Of(ui).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    // The frame between press and release lets the game see the finger down; without it both would
    // fall into the same frame.
    void Tap(Vector2 p) {
        finger_.Press(p);
        Step(1);
        finger_.Release();
        Step(2);
    }
    void Drag(Vector2 from, float dx) {
        constexpr int kFrames = 12;
        finger_.Press(from);
        Step(1);
        for (int i = 1; i <= kFrames; ++i) {
            // The position is worked out from the start point each time, so rounding does not add
            // up and the last step lands on from.x + dx. A drag of 240 pixels moves 20 a frame.
            finger_.Move({from.x + dx * static_cast<float>(i) / static_cast<float>(kFrames), from.y});
            Step(1);
        }
        finger_.Release();
        Step(1);
    }

    bool ShowList(bool epic) {
        GenoSprint::ContainerHolder* carousel = GenoSprint::ContainerHolder::scr;
        // The list already showing needs no tap. After a tap the mode is read again, so a tap that
        // did not switch the list is reported as a failure.
        if (carousel->epicMode == epic) return true;
        engine::GameObject* button = (epic ? carousel->buttonEpic : carousel->buttonCommon).get();
        if (!button) return false;
        Tap(CentreOf(*button));
        Step(30);
        return carousel->epicMode == epic;
    }

    // Drags the row until the container stands near the middle of the screen.
    bool Centre(const GenoSprint::ContainerScript& c) {
        // Which way the row follows the finger is found by trying. A container at x = 500 is 140
        // off; if the first drag leaves it at 640 it is now 280 off, so the direction is turned
        // round for the next try.
        float direction = 1.0f;
        float before = std::fabs(ScreenOf(c.transform().position()).x - 360.0f);
        for (int tries = 0; tries < 24; ++tries) {
            const Vector2 at = ScreenOf(c.transform().position());
            const float off = at.x - 360.0f;
            if (std::fabs(off) < 90.0f) return true;
            // The drag starts mid-screen at the container's own height. The clamp keeps the finger
            // between x = 100 and x = 620, and a container farther off is brought in over several
            // tries.
            Drag({360.0f, at.y}, direction * std::clamp(-off, -260.0f, 260.0f));
            Step(40);
            const float after = std::fabs(ScreenOf(c.transform().position()).x - 360.0f);
            if (after > before + 1.0f) direction = -direction;
            before = after;
        }
        return false;
    }

    // True only when the syringe took up the DNA and was emptied again after the aimed release.
    // Lab counts the container into the build on that result alone, so a failed step must return
    // false.
    bool Inject(const Offer& o) {
        GenoSprint::SyringScript* syringe = GenoSprint::SyringScript::scr;
        if (!syringe || !ShowList(o.epic) || !Centre(*o.container)) return false;
        Tap(ScreenOf(o.container->transform().position() + Vector3::up() * 0.3f));
        if (!Until([syringe] { return syringe->haveDNA && !syringe->gettingDNA; }, 300)) return false;
        Step(66);
        GenoSprint::RayCheck* aim = syringe->r.get();
        if (!aim || !AimAtDinosaur(*aim)) return false;
        return Until([syringe] { return !syringe->haveDNA; }, 400);
    }

    // Drags the aim marker onto the dinosaur as it stands on the screen and lets go there (the marker's
    // ring is green while a release injects). How far a drag moves the marker, and which way, is read off
    // the screen by a first short drag, so that no layout of the lab is written in here.
    bool AimAtDinosaur(const GenoSprint::RayCheck& aim) {
        const GenoSprint::LabPlayer* dinosaur = GenoSprint::LabPlayer::scr;
        if (!dinosaur) return false;
        // Read once, before the drag: the corrections below steer toward this fixed x and do not
        // follow the dinosaur.
        const float target = ScreenOf(dinosaur->transform().position()).x;
        const auto marker = [&aim] { return ScreenOf(aim.hit.point).x; };
        finger_.Press({360.0f, kAimY});
        Step(2);
        const float before = marker();
        DragTo(360.0f + kAimProbe);
        // Marker pixels moved per finger pixel, with its sign. If the 40 pixel probe moves the
        // marker by 20, the gain is 0.5, and a marker 100 short needs a drag of 200; a negative
        // gain turns the drag round.
        const float gain = (marker() - before) / kAimProbe;
        // A marker that barely moved gives no usable gain, and dividing by it below would blow up.
        // The finger is still lifted, so that no later tap begins with it down.
        if (std::fabs(gain) < 1e-3f) return LetGo(aim);
        for (int tries = 0; tries < 8; ++tries) {
            const float off = target - marker();
            // Being close to the middle is not enough, the marker must also be on the body. After
            // eight corrections the finger lets go wherever it is, and onBody decides the result.
            if (std::fabs(off) < kAimTolerance && aim.onBody) break;
            DragTo(finger_.at().x + std::clamp(off / gain, -kAimStepMax, kAimStepMax));
        }
        return LetGo(aim);
    }
    void DragTo(float x) {
        const float from = finger_.at().x;
        // Rounded up so that no step exceeds the cap: 300 pixels take 8 frames of 37.5. At least
        // one frame is used, which also keeps the division below from being by zero.
        const int frames = std::max(1, static_cast<int>(std::ceil(std::fabs(x - from) / kMaxPixelsPerFrame)));
        for (int i = 1; i <= frames; ++i) {
            finger_.Move({from + (x - from) * static_cast<float>(i) / static_cast<float>(frames), kAimY});
            Step(1);
        }
        Step(4);
    }
    bool LetGo(const GenoSprint::RayCheck& aim) {
        // Read before the release, because the frame that follows may change it.
        const bool onBody = aim.onBody;
        finger_.Release();
        Step(1);
        return onBody;
    }

    bool Lab() {
        Step(30);
        std::vector<Offer> offers = Offers();
        for (const Offer* o : ChooseOffers(request_.policy, offers, CourseAhead(), rng_)) {
            // A failed injection only leaves that container out; the lab goes on with the next
            // one, and the race may start with a smaller build or none.
            if (!Inject(*o)) continue;
            result_.build.emplace_back(GenoSprint::ToString(o->container->dna));
            build_.push_back(o);
        }
        // The names are sorted so that equal builds compare equal whatever order they were
        // injected in.
        std::sort(result_.build.begin(), result_.build.end());
        // build_ holds pointers, not copies, so it is summed up here while the offers are still
        // alive. The race uses only build_stats_.
        build_stats_ = BuildOf(build_);
        GenoSprint::StartButton* start = GenoSprint::StartButton::scr;
        if (!start) return Stuck("the lab has no start button");
        // The tap is held back until the button is ready, and the lab counts as done only when the
        // race itself is running, so Race can take its clock from its own start.
        if (!Until([start] { return start->ready; }, 600))
            return Stuck("the start button never became ready");
        Tap(ScreenOf(start->transform().position()));
        if (!Until([] { return GenoSprint::GameResources::scr && GenoSprint::GameResources::scr->isGame; },
                   900))
            return Stuck("the countdown never reached GO!");
        return true;
    }

    // [SECTION] race

    struct Thing {
        // A hazard may be destroyed during the race, so it is held by a Ref and tested for null at
        // each use.
        engine::Ref<engine::GameObject> object;
        float halfWidth;
    };

    // Run once before the race. It gathers hazards that are inactive at this point too, since
    // NearHazards checks each frame which of them are active.
    void ReadHazards() {
        const GenoSprint::LevelManager* levels = GenoSprint::LevelManager::scr;
        engine::GameObject* level = levels ? GenoSprint::LevelManager::currentLevel : nullptr;
        if (!level) return;
        std::vector<engine::BoxCollider*> boxes;
        level->GetComponentsInChildren(boxes, true);
        for (engine::BoxCollider* box : boxes) {
            engine::GameObject& g = box->gameObject();
            const bool wall = g.CompareTag(GenoSprint::RaceNames::kBrickwall);
            // A wall counts as a hazard only if it is narrower than the track. A full-width wall
            // has no way round and would block every offset, so it is left out and the runner
            // meets it head on.
            if (g.CompareTag(GenoSprint::RaceNames::kMine) ||
                g.CompareTag(GenoSprint::RaceNames::kObstacle) ||
                (wall && box->size().x < 2.0f * GenoSprint::kTrackHalfWidth - 0.01f))
                hazards_.push_back({&g, box->size().x * 0.5f * g.transform().lossyScale().x});
        }
        // Where each fork begins along the course, and the side this player takes at it.
        if (const GenoSprint::Course* course = CourseAhead()) {
            // Sections lie end to end in z, so a running sum gives each start: from 0, a section
            // of 30 followed by a fork of 40 puts the fork at 30 to 70.
            float z = course->start.z;
            for (const auto& s : course->sections) {
                if (s.kind == GenoSprint::SectionKind::Fork) {
                    int side = 0;
                    // Called for the side it writes through its last argument; the returned value
                    // is not used. The random policy then replaces that side, drawing once per
                    // fork in course order, and a passive policy sets it to 0.
                    ForkSeconds(s, build_stats_, side);
                    if (request_.policy == "random") side = std::bernoulli_distribution(0.5)(rng_) ? 1 : -1;
                    if (IsPassive(request_.policy)) side = 0;
                    forks_.push_back({z, z + s.length, static_cast<float>(side)});
                }
                z += s.length;
            }
        }
    }

    float PreferredOffset(float z) const {
        // A fork from 30 to 70 is heeded for z between 14 and 70. If two ranges overlap, the
        // earlier fork wins.
        for (const auto& f : forks_)
            if (z > f.from - kForkLead && z < f.to) return f.side * kBranchOffset;
        return 0.0f;
    }

    // The hazards that stand in the way near z: where each stands across, and how close is too close.
    struct Near {
        float x, reach;
    };
    void NearHazards(float z) {
        // Rebuilt at each call, because hazards leave the window as the runner moves and can be
        // switched off or destroyed meanwhile. For z = 50 the window runs from 47.8 to 57.
        near_.clear();
        for (const Thing& t : hazards_) {
            const engine::GameObject* g = t.object.get();
            if (!g || !g->activeInHierarchy()) continue;
            const Vector3 p = g->transform().position();
            if (p.z < z - kLookBehind || p.z > z + kLookAhead) continue;
            // A disabled collider can no longer be hit, so its hazard is not steered around even
            // if the object is still shown.
            if (const auto* box = g->GetComponent<engine::BoxCollider>(); box && !box->enabled()) continue;
            near_.push_back({p.x, t.halfWidth + kRunnerClearance});
        }
    }

    bool Blocked(float worldX) const {
        for (const Near& n : near_)
            if (std::fabs(worldX - n.x) < n.reach) return true;
        return false;
    }

    float SteerTarget(const GenoSprint::PlayerScript& p) {
        const Vector3 at = p.transform().position();
        // Clamped to the steering limits, as a fork's offset may lie beyond what the runner can
        // reach.
        const float preferred = std::clamp(PreferredOffset(at.z), p.steering.xMin, p.steering.xMax);
        float best = preferred;
        float bestCost = 1e9f;
        NearHazards(at.z);
        // Tries offsets 0.1 apart and keeps the free one nearest the preferred offset; on a tie
        // the lower x stays. The small margin keeps rounding from dropping xMax. If all are
        // blocked, the preferred offset is returned.
        for (float x = p.steering.xMin; x <= p.steering.xMax + 1e-4f; x += 0.1f) {
            if (Blocked(at.x + x)) continue;
            const float cost = std::fabs(x - preferred);
            if (cost < bestCost) best = x, bestCost = cost;
        }
        return best;
    }

    void Steer(const GenoSprint::PlayerScript& p) {
        // The distance still to go, in pixels: a target of 0.5 with the runner at 0.3 asks for 20
        // pixels, while a gap of 0.6 asks for 60 and is cut to 40.
        const float want = (SteerTarget(p) - p.steering.vOffset.x) * kPixelsPerUnit;
        const float move = std::clamp(want, -kMaxPixelsPerFrame, kMaxPixelsPerFrame);
        if (!finger_.down()) return finger_.Press({360.0f, kSteerY});
        const float x = finger_.at().x + move;
        // Steering works by travel, not by position, so a finger near the screen's edge is lifted
        // and put down again in the middle at the next call, where it has room to go on.
        if (x < 60.0f || x > 660.0f) return finger_.Release();
        if (std::fabs(move) > 0.5f) finger_.Move({x, kSteerY});
    }

    bool Race() {
        GenoSprint::PlayerScript* player = GenoSprint::PlayerScript::scr;
        GenoSprint::GameResources* race = GenoSprint::GameResources::scr;
        if (!player || !race) return Stuck("no runner");
        ReadHazards();
        std::vector<GenoSprint::PlayerScript*> rivals;
        for (const auto& r : race->players)
            if (r.get() && r.get() != player) rivals.push_back(r.get());
        // Unscaled time, so a change of the game's time scale does not distort the measured times
        // or the limits.
        const double go = engine::Time::unscaledTimeAsDouble();
        double wallSince = -1.0;
        int finishedBefore = 0;
        for (int frame = 0;; ++frame) {
            const double now = engine::Time::unscaledTimeAsDouble() - go;
            if (!result_.finished) {
                if (player->ranking.end) {
                    result_.finished = true;
                    result_.time = now;
                    result_.frame = frame;
                    // The player is checked before the rivals, so finishedBefore holds only rivals
                    // from earlier frames. One rival home earlier gives place 2; a rival finishing
                    // in the same frame ranks behind.
                    result_.place = finishedBefore + 1;
                    if (finger_.down()) finger_.Release();
                } else if (request_.policy != "idle") {
                    Steer(*player);
                }
                const bool atWall = !player->contacts.currentBrickwalls.empty();
                // A negative wallSince means no wall is being touched. The longest stop is updated
                // during the contact, so a stop that never ends is counted as well.
                if (atWall && wallSince < 0.0) wallSince = now;
                if (!atWall) wallSince = -1.0;
                if (wallSince >= 0.0)
                    result_.longestWallStop = std::max(result_.longestWallStop, now - wallSince);
            }
            for (std::size_t i = 0; i < rivals.size() && i < 2; ++i)
                if (rivals[i]->ranking.end && result_.rivals[i] < 0.0) {
                    result_.rivals[i] = now;
                    result_.rivalFrames[i] = frame;
                    if (!result_.finished) ++finishedBefore;
                }
            const bool rivalsDone =
                std::all_of(rivals.begin(), rivals.end(), [](auto* r) { return r->ranking.end; });
            // Without rivals the test for them is true at once, and the race ends in the frame the
            // player finishes.
            if (result_.finished && (rivalsDone || now > result_.time + kRivalsAfterPlayerSeconds))
                return true;
            if (now > kRaceLimitSeconds) return Stuck(StuckPlace(*player));
            Step(1);
        }
    }

    static std::string StuckPlace(const GenoSprint::PlayerScript& p) {
        const engine::SplineComputer* track = p.links.follower ? p.links.follower->spline() : nullptr;
        return "the race did not end; the player stands on " +
               (track ? track->gameObject().name() : "no track");
    }

    // [SECTION] the next level

    void NextLevel() {
        engine::GameObject* panel = nullptr;
        const bool shown = Until(
            [&panel] {
                // Looked up again at each poll, since the panel may not be there or active yet;
                // the pointer is kept for the steps that follow.
                panel = engine::GameObject::Find("WinPanel");
                return panel && panel->activeInHierarchy();
            },
            900);
        if (!shown) return void(Stuck("no win panel"));
        // The unlock bar fills first; then its way on shows: continue, collect when the bar gave a DNA, or
        // the link that leaves a DNA offered for an ad to the next level.
        engine::GameObject* next = nullptr;
        if (!Until([&] { return (next = WayOn(*panel)) != nullptr; }, 300))
            return void(Stuck("the win panel shows no way on"));
        Step(30);
        // The rewarded ad ends by itself headless; the offer then goes on to the next level.
        engine::GameObject* offer = engine::GameObject::Find("OfferButton");
        // The play ends where the game asks for the next level's scene: building it and opening its menu is
        // what the play of that level does first, so the switch is held and never built here.
        engine_.HoldSceneSwitches(true);
        if (request_.takeReward && offer && offer->activeInHierarchy())
            Tap(CentreOf(*offer));
        else
            Tap(CentreOf(*next));
        const int wanted = request_.level + 1;
        result_.reloaded = Until(
            [this, wanted] {
                // Both must hold: the game scene is asked for, and the level has gone up by one. A
                // play of level 4 succeeds only if currentLevel is 5 by then.
                return engine_.pendingScene() == GenoSprint::kGameScene &&
                       StandardAssets::Values::currentLevel == wanted;
            },
            900);
        if (!result_.reloaded) Stuck("the next level was not asked for");
    }

    static engine::GameObject* WayOn(const engine::GameObject& panel) {
        // The first active button in this order is taken, so Continue goes before the other two
        // when several show.
        for (const char* name : {"Continue", "EndItemGet", "EndItemNoThanks"}) {
            engine::Transform* button = panel.transform().Find(name);
            if (button && button->gameObject().activeInHierarchy()) return &button->gameObject();
        }
        return nullptr;
    }

    // [SECTION] frames

    void Step(int frames) {
        // With no callback the frames run in a single call. Otherwise they run one by one, so that
        // afterFrame is called after each of them.
        if (!request_.afterFrame) return host_.RunFrames(frames);
        for (int i = 0; i < frames; ++i) {
            host_.RunFrames(1);
            request_.afterFrame(host_.step(), engine::Time::frameCount());
        }
    }
    bool Until(const std::function<bool()>& done, int limit) {
        // Tested before the first step, so a condition that already holds costs no frame, and once
        // more after the last. Conditions therefore run up to limit + 1 times, which matters for
        // those that also act, as in Boot.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }
    bool Stuck(const std::string& where) {
        // The first reason is kept, as later ones tend to follow from it. Returning false lets a
        // stage end with a single return.
        if (result_.stuck.empty()) result_.stuck = where;
        return false;
    }

    struct ForkAhead {
        float from, to, side;
    };

    PlayRequest request_;
    std::string folder_;
    std::mt19937 rng_;
    PlayResult result_;
    // Declared before sdk_ and host_, which are built from a reference to it: members are created
    // in this order and destroyed in reverse, so the engine outlives both.
    engine::Engine engine_;
    engine::HeadlessSdks sdk_{engine_};
    engine::HeadlessHost host_{engine_};
    Finger finger_;
    std::vector<const Offer*> build_;
    Build build_stats_;
    std::vector<Thing> hazards_;
    std::vector<Near> near_;
    std::vector<ForkAhead> forks_;
};

}  // namespace

void WriteStartSave(const PlayRequest& request, const std::string& dataFolder) {
    engine::Application::SetPersistentDataPath(dataFolder);
    // The folder must be set before SaveFile::Path() is used below, so that the save lands in this
    // play's own folder.
    StandardAssets::SaveFile::SetFolder(engine::Application::persistentDataPath());
    StandardAssets::Data data;
    data.privacyPolicyAccepted = true;
    // The unlock test further down includes this level: a play of level 5 owns DNA that opens at
    // 5, but not at 6.
    data.currentLevel = request.level;
    // What a player who came this far owns: every DNA the lab has opened up to this level.
    for (const auto* list : {&ShippedContent().common, &ShippedContent().epic})
        for (const auto& entry : *list)
            if (entry.levelUnlock <= request.level)
                data.haveItems.emplace_back(GenoSprint::ToString(entry.dna));
    engine::FileSystem::CreateDirectories(dataFolder);
    engine::FileSystem::WriteAtomically(StandardAssets::SaveFile::Path(), StandardAssets::EncodeData(data));
}

PlayResult Play(const PlayRequest& request, const std::string& dataFolder) {
    // A new Player for each call gives each play its own engine, host and finger; the static state
    // that remains is dealt with by the resets in Run.
    Player player(request, dataFolder);
    return player.Run();
}

}  // namespace Autopilot
