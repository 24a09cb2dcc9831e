// The lab as a player sees and touches it: what is drawn, where it stands on the screen, and what a finger
// can and cannot reach.
#include <algorithm>
#include <vector>

#include "lab/DinoColor.h"
#include "lab/DinoCondition.h"
#include "lab/LabPlayer.h"
#include "lab/RayCheck.h"
#include "lab/StartButton.h"
#include "lab/StatScript.h"
#include "lab/SyringScript.h"
#include "lab/TafelScript.h"
#include "platform/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/lab/LabFixture.h"

namespace GenoSprint::testing {
namespace {

using engine::Vector3;
using T = TutorialScript::Tutorial;

// The graphic is collected by a canvas for drawing (an object outside every canvas is never drawn).
bool Drawn(const engine::Graphic* graphic) {
    // A graphic faded out by itself or by a parent counts as not drawn, even if a canvas would
    // still collect it. Null is accepted, so callers can pass the result of a failed lookup.
    if (!graphic || graphic->InheritedAlpha() <= 0.0f) return false;
    engine::Canvas::UpdateCanvases();
    std::vector<engine::Canvas*> canvases;
    engine::Canvas::CollectSorted(canvases);
    std::vector<engine::Graphic*> graphics;
    for (const engine::Canvas* canvas : canvases) {
        // The vector is reused, so it must be emptied or a graphic from an earlier canvas would
        // still be in it.
        graphics.clear();
        canvas->CollectGraphics(graphics);
        if (std::find(graphics.begin(), graphics.end(), graphic) != graphics.end()) return true;
    }
    return false;
}

// An image drawn with artwork of its own: a sprite whose texture has visible pixels.
bool ShowsArtwork(const engine::Image* image) {
    // Drawn comes first because it also rejects a null image before the sprite is read.
    if (!Drawn(image) || !image->sprite || !image->sprite->texture) return false;
    // One pixel more than half opaque is enough; a blank or very faint texture does not count as
    // artwork.
    for (const engine::Color& c : image->sprite->texture->pixels())
        if (c.a > 0.5f) return true;
    return false;
}

// For an object that holds its picture somewhere below it: one image with visible artwork among
// its children is enough.
bool ShowsArtwork(const engine::GameObject* object) {
    if (!object) return false;
    for (const engine::Image* image : object->GetComponentsInChildren<engine::Image>())
        if (ShowsArtwork(image)) return true;
    return false;
}

template <typename G>
const G* GraphicIn(const engine::GameObject* object) {
    // Yields null for a missing object as well as for a missing component, which Drawn then
    // reports as not drawn.
    return object ? object->GetComponentInChildren<G>() : nullptr;
}

// A screen-space object the overlay draws: on the screen plane and inside the screen.
void ExpectOnScreenPlane(const engine::Transform& t, const char* what) {
    // Overlay objects have pixel coordinates as their world position, so the position can be
    // compared with the screen size directly. Only the pivot is tested, not the whole rectangle.
    const Vector3 p = t.position();
    EXPECT_NEAR(p.z, 0.0f, 1e-3f) << what << " lies off the screen plane (a depth of " << p.z << ")";
    EXPECT_GE(p.x, 0.0f) << what;
    EXPECT_LE(p.x, static_cast<float>(engine::Screen::width())) << what;
    EXPECT_GE(p.y, 0.0f) << what;
    EXPECT_LE(p.y, static_cast<float>(engine::Screen::height())) << what;
}

Vector3 Projected(Vector3 world) {
    Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    // WorldToScreenPoint puts the depth in z. Dropping it leaves a point on the screen plane, so
    // distances to overlay objects are plain pixels.
    p.z = 0.0f;
    return p;
}

class LabView : public LabTest {
protected:
    // Press and release each get a frame of their own at the same point, so the game sees a finger
    // go down and come up without moving.
    void TapAt(Vector3 world) {
        const Vector3 p = Projected(world);
        hand.Press({p.x, p.y});
        Frames(1);
        hand.Release({p.x, p.y});
        Frames(1);
    }
    const engine::Transform& Finger() const { return *lab.tutorial->moveFinger; }
};

// [SECTION] locked pages

TEST_F(LabView, OnALockedPageNoListCanBeTappedWhicheverIsShown) {
    Build(SmallContent(), 4, 2);  // page 2 opens at level 6: locked at level index 4
    ASSERT_FALSE(DinoCondition::IsUnlocked(lab.pages->conditionObjects[2]));
    // The switch goes to the epic list, to the common one and back, so both lists are tried as the
    // shown one and a list that has been shown before is tried again.
    for (bool epic : {true, false, true}) {
        lab.carousel->SetCurrentContainers(epic);
        Seconds(1.0f);
        for (const auto* list : {&lab.carousel->containersCommon, &lab.carousel->containersEpic})
            for (ContainerScript* c : *list) {
                EXPECT_EQ(c->m, ContainerScript::DownType::DownFull) << ToString(c->dna) << " epic " << epic;
                EXPECT_FALSE(c->boxCollider->enabled()) << ToString(c->dna) << " epic " << epic;
            }
        // containers is the list in force, so this is the container a player would try first. The
        // tap aims 0.3 above its base to meet the glass and not the floor line.
        ContainerScript& first = *lab.carousel->containers.front();
        TapAt(first.transform().position() + Vector3::up() * 0.3f);
        EXPECT_FALSE(first.used) << ToString(first.dna);
        EXPECT_EQ(SyringScript::scr->currentContainer, nullptr);
    }
}

TEST_F(LabView, OnAnOpenPageOnlyTheShownListStandsAndTakesTaps) {
    Build(SmallContent(), 4);
    lab.carousel->SetCurrentContainers(true);
    // No frame has run since the switch: the colliders must change hands at once, while the
    // containers may still be moving. The way back below waits a second because it also checks
    // that they have finished rising.
    for (ContainerScript* c : lab.carousel->containersCommon) EXPECT_FALSE(c->boxCollider->enabled());
    for (ContainerScript* c : lab.carousel->containersEpic) EXPECT_TRUE(c->boxCollider->enabled());
    lab.carousel->SetCurrentContainers(false);
    Seconds(1.0f);
    for (ContainerScript* c : lab.carousel->containersCommon) {
        EXPECT_EQ(c->m, ContainerScript::DownType::Normal);
        EXPECT_TRUE(c->boxCollider->enabled());
    }
    for (ContainerScript* c : lab.carousel->containersEpic) EXPECT_FALSE(c->boxCollider->enabled());
    TapAt(Container(0).transform().position() + Vector3::up() * 0.3f);
    EXPECT_TRUE(Container(0).used);
}

// [SECTION] the hint's hand and the unlock button on the screen

// What a tap at a screen point reaches first in the lab.
const engine::Collider* TappedAt(engine::Vector2 screen) {
    engine::RaycastHit hit;
    const engine::Ray ray = engine::Camera::main()->ScreenPointToRay({screen.x, screen.y, 0.0f});
    // No layer mask is given, so whatever stands in front is returned, even if it is not meant to
    // be tapped. That lets the hint tests notice a target that is covered. Null means nothing
    // within 100 units.
    return engine::Physics::Raycast(ray, hit, 100.0f) ? hit.collider : nullptr;
}

TEST_F(LabView, EachHintsHandPointsAtTheThingThePlayerMustUse) {
    Build(SmallContent());
    ASSERT_EQ(lab.tutorial->currentTutorial, T::SwipeR);
    Seconds(1.0f);  // the row has settled, the overlay faded in
    // SwipeR is already the current hint. Starting it again after the wait makes the checks below
    // apply to a gesture begun with the container row at rest.
    lab.tutorial->StartTutorial(T::SwipeR);
    Seconds(0.5f);  // the hand's animation runs
    using G = TutorialScript::Gesture;
    EXPECT_EQ(lab.tutorial->gesture, G::Tap);
    EXPECT_EQ(TappedAt(lab.tutorial->gestureFrom), lab.carousel->containers.front()->boxCollider.get())
        << "the container hint's tap lands on the first container";
    EXPECT_NE(lab.tutorial->txt->text(), "SWIPE RIGHT") << "the header asks for what the hand shows";
    ExpectOnScreenPlane(Finger(), "the container hand");
    EXPECT_TRUE(Drawn(GraphicIn<engine::Image>(lab.tutorial->objFinger.get())));

    lab.tutorial->StartTutorial(T::Drag);
    EXPECT_EQ(lab.tutorial->gesture, G::Drag);
    // The syringe is a world object and the hand an overlay object, so the syringe is projected
    // first and the two are compared in pixels.
    const Vector3 syringe = Projected(lab.syringe->transform().position());
    EXPECT_LT((Finger().position() - syringe).magnitude(), 1.0f) << "the drag starts at the syringe";
    // One full sweep brings the hand to the far end of the drag, where its position is compared
    // with the dinosaur's below.
    Seconds(TutorialScript::kDragSweep);
    const engine::Collider* end = TappedAt(lab.tutorial->gestureTo);
    ASSERT_NE(end, nullptr);
    // A body part may be what the ray meets, so a collider anywhere under the dinosaur is
    // accepted.
    EXPECT_TRUE(end->transform().IsChildOf(lab.player->transform())) << "the drag ends on the dinosaur";
    EXPECT_LT((Finger().position() - Projected(lab.player->transform().position() + Vector3::up() * 0.5f))
                  .magnitude(),
              1.0f);
    ExpectOnScreenPlane(Finger(), "the drag hand");

    // Despite its name, this hint points at the start pad and not at a container.
    lab.tutorial->StartTutorial(T::TapContainer);
    Seconds(0.5f);
    EXPECT_EQ(lab.tutorial->gesture, G::Tap);
    EXPECT_EQ(TappedAt(lab.tutorial->gestureFrom), lab.startButton->col.get()) << "the pad hint's tap";
    EXPECT_FALSE(lab.tutorial->txt->gameObject().activeSelf())
        << "no header of its own: the start hint under the pad speaks";
    ExpectOnScreenPlane(Finger(), "the start pad hand");
    EXPECT_TRUE(Drawn(GraphicIn<engine::Image>(lab.tutorial->objFinger.get())));
}

TEST_F(LabView, TheNewSkinHandStands280PixelsBelowTheScrollersScreenPosition) {
    Build(SmallContent(), 4);  // page 1 opens at level 5: the new-skin hint
    ASSERT_EQ(lab.tutorial->currentTutorial, T::SwipeLeftNeuSkin);
    const Vector3 p = Finger().position();
    EXPECT_NEAR(p.x, static_cast<float>(engine::Screen::width()) / 2.0f, 0.5f);
    // Screen y grows upwards, so below means minus: on a screen 1280 pixels high the hand would
    // stand at 640 - 280 = 360.
    EXPECT_NEAR(p.y, static_cast<float>(engine::Screen::height()) / 2.0f - 280.0f, 0.5f);
    ExpectOnScreenPlane(Finger(), "the new-skin hand");
}

TEST_F(LabView, TheUnlockButtonLiesOnTheScreenAboveItsContainer) {
    // The pending item is static state and is set before Build, so the lab already finds it while
    // it is being set up.
    EndItemState::nextItem = {"DinoFly", 4};  // common container 3 opens at level index 5
    EndItemState::saveNextID = 2;
    Build(SmallContent());
    Container(3).OnMouseUpAsButton();  // a locked container: centred, and the button under it
    Frames(2);
    const engine::Transform& button = *lab.carousel->trUnlockButton;
    ASSERT_TRUE(button.gameObject().activeSelf());
    // The button belongs half a unit above the container's base. That point is projected, and half
    // a pixel of difference is allowed.
    EXPECT_LT((button.position() - Projected(Container(3).transform().position() + Vector3::up() * 0.5f))
                  .magnitude(),
              0.5f);
    ExpectOnScreenPlane(button, "the unlock button");
}

// [SECTION] skins

TEST_F(LabView, TurningToAPageRecoloursTheWholeDinosaur) {
    LabContent content = SmallContent();
    // The two pages need different colours, and the first one must not be used by other materials
    // of the dinosaur, since the pieces to watch are picked out by it below.
    content.pages[0].color = engine::Color(0.2f, 0.8f, 0.2f);
    content.pages[1].color = engine::Color(0.9f, 0.1f, 0.1f);
    Build(content, 10);
    // Collected before the page turns. Searching by colour afterwards would miss exactly those
    // pieces that failed to change.
    std::vector<const engine::Renderer*> skinned;  // the pieces drawn in the skin colour
    for (const engine::Renderer* r : lab.player->gameObject().GetComponentsInChildren<engine::Renderer>())
        if (r->sharedMaterial() && r->sharedMaterial()->color == content.pages[0].color) skinned.push_back(r);
    ASSERT_GE(skinned.size(), 5u) << "trunk, head, snout, legs and tail";
    // False moves on to the next page, from 0 to 1; true, used in the padlock test, moves back
    // from 2 to 1.
    lab.cameraScroll->Scroll(false);
    ASSERT_EQ(CameraScroll::index, 1);
    for (const engine::Renderer* r : skinned)
        EXPECT_EQ(r->sharedMaterial()->color, content.pages[1].color)
            << r->gameObject().name() << " kept its colour";
}

TEST_F(LabView, ALockedPageShowsItsPadlockAndTheFullLevelLabel) {
    // Levels are shown one higher than their index: index 4 is level 5, which is short of 6 and
    // keeps page 2 locked, but is just enough for page 1.
    Build(SmallContent(), 4, 2);  // page 2 opens at level 6
    const DinoCondition::ConditionObjects& page = lab.pages->conditionObjects[2];
    ASSERT_FALSE(DinoCondition::IsUnlocked(page));
    const engine::Text* label = page.txtLevel.get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "6\nLEVEL");
    EXPECT_TRUE(Drawn(label));
    // The label has two lines, so its box needs at least twice the font size: a size of 40 needs a
    // height of 80.
    EXPECT_GE(label->rectTransform()->rect().height, 2.0f * static_cast<float>(label->fontSize))
        << "both lines of the label fit";
    ASSERT_FALSE(page.locked.empty());
    EXPECT_TRUE(ShowsArtwork(page.locked.front().get())) << "the padlock";
    for (const auto& open : page.unlocked) EXPECT_FALSE(open->activeInHierarchy());

    lab.cameraScroll->Scroll(true);  // page 1 opens at level 5: open at level index 4
    const DinoCondition::ConditionObjects& openPage = lab.pages->conditionObjects[1];
    ASSERT_FALSE(openPage.unlocked.empty());
    EXPECT_TRUE(ShowsArtwork(openPage.unlocked.front().get())) << "the open padlock";
    EXPECT_FALSE(Drawn(openPage.txtLevel.get())) << "an open page needs no unlock level";
}

// [SECTION] the stat board

// Index of the graphic in the drawing order of its canvas; -1 when it is not drawn.
int DrawOrder(const engine::Graphic* graphic) {
    // The result is a position within one canvas, the nearest one above the graphic. A higher
    // index is painted later and so lies on top; two results can be compared only if both graphics
    // share that canvas.
    engine::Canvas::UpdateCanvases();
    const engine::Canvas* canvas =
        graphic ? graphic->gameObject().GetComponentInParent<engine::Canvas>() : nullptr;
    if (!canvas) return -1;
    std::vector<engine::Graphic*> graphics;
    canvas->CollectGraphics(graphics);
    const auto it = std::find(graphics.begin(), graphics.end(), graphic);
    return it == graphics.end() ? -1 : static_cast<int>(it - graphics.begin());
}

TEST_F(LabView, ALossShowsAsTheRedPartOfTheBarAboveTheNewValue) {
    Build(SmallContent());
    TafelScript& board = *TafelScript::scr;
    // The test writes the grown part and the Run value straight into the stats, so no injection is
    // needed to reach the starting point.
    StatScript::scr->haveContainer = {&Container(1)};  // DinoFoot, Run +20
    StatScript::SetValue(StatType::Run, 40, StatScript::scr->myStats);
    Seconds(1.0f);
    // Centring the container is enough to make the board show the change; nothing is tapped or
    // injected. Losing DinoFoot's +20 takes Run from 40 to 20, and DinoFrog's own -5 takes it to
    // 15.
    lab.carousel->SetSnap(2);  // DinoFrog takes the Foot slot: Run 40 -> 15
    Seconds(2.0f);
    const TafelValue* run = nullptr;
    for (const TafelValue* bar : board.values)
        if (bar->type == StatType::Run) run = bar;
    ASSERT_NE(run, nullptr);
    ASSERT_FALSE(run->plus);
    ASSERT_TRUE(Drawn(run->imgCurrent.get()));
    ASSERT_TRUE(Drawn(run->imgMinus.get()));
    EXPECT_GT(DrawOrder(run->imgMinus.get()), DrawOrder(run->imgCurrent.get()))
        << "the loss segment is drawn beneath the current bar, which hides it";
    EXPECT_NE(run->imgMinus->color, run->imgCurrent->color) << "the new value and the loss look alike";
    // Fill is the value divided by 100. imgMinus carries the new value, 15, and imgCurrent still
    // the old one, 40. With imgMinus on top, the strip of imgCurrent left visible from 0.15 to
    // 0.40 is the 25 points lost, which is why order and colour both matter.
    EXPECT_NEAR(run->imgMinus->fillAmount(), 0.15f, 1e-3f);
    EXPECT_NEAR(run->imgCurrent->fillAmount(), 0.40f, 1e-3f);
}

// [SECTION] containers

TEST_F(LabView, ALockedContainerShowsItsLabelAndAnOpenOneItsIcon) {
    Build(SmallContent());
    ContainerScript& frog = Container(2);  // opens at level index 3
    ASSERT_FALSE(frog.unlocked);
    // The label counts levels from 1, so index 3 reads as LEVEL 4.
    EXPECT_EQ(frog.unlockText->text(), "UNLOCK\nLEVEL 4");
    EXPECT_TRUE(Drawn(frog.unlockText.get()));
    ContainerScript& foot = Container(1);
    ASSERT_TRUE(foot.unlocked);
    EXPECT_FALSE(Drawn(foot.unlockText.get()));
    EXPECT_TRUE(ShowsArtwork(foot.currentSet.img.get()));
}

TEST_F(LabView, EveryDnaHasAnIconOfItsOwn) {
    LabContent content = SmallContent();
    content.dnas.clear();
    content.common.clear();
    // Starts at 1, so the enum's value 0 gets no container and needs no icon.
    for (int d = 1; d < kDnaCount; ++d) {
        content.dnas.push_back(Kind(static_cast<DNA>(d), BodyType::Head, {}));
        // Each DNA opens at level 0, so the containers show icons and not unlock labels.
        content.common.push_back({static_cast<DNA>(d), 0});
    }
    Build(content, 50);
    // Holds pointers to the textures' own pixels; they stay valid because the lab is not rebuilt
    // within the loop.
    std::vector<const std::vector<engine::Color>*> seen;
    for (ContainerScript* c : lab.carousel->containersCommon) {
        const engine::Image* icon = GraphicIn<engine::Image>(c->currentSet.img.get());
        ASSERT_NE(icon, nullptr) << ToString(c->dna);
        ASSERT_TRUE(icon->sprite && icon->sprite->texture && icon->sprite->texture->hasPixels())
            << ToString(c->dna);
        const std::vector<engine::Color>& pixels = icon->sprite->texture->pixels();
        // The pixels themselves are compared, not the pointers, so two separate textures with the
        // same picture fail as well.
        for (const auto* other : seen)
            EXPECT_FALSE(*other == pixels) << ToString(c->dna) << " looks like another";
        seen.push_back(&pixels);
    }
}

TEST_F(LabView, ASunkContainerLetsNoBubbleRise) {
    Build(SmallContent());
    Seconds(1.0f);
    ContainerScript& shell = *lab.carousel->containersEpic.front();  // the list not in force: sunk
    ASSERT_EQ(shell.m, ContainerScript::DownType::DownFull);
    EXPECT_EQ(shell.psBubble->particleCount(), 0);
    EXPECT_FALSE(shell.psBubble->isEmitting());
    // The control case: without it, a lab in which no container bubbles at all would pass the
    // checks above.
    EXPECT_GT(Container(0).psBubble->particleCount(), 0) << "a standing container bubbles";
    lab.carousel->SetCurrentContainers(true);
    Seconds(1.0f);
    EXPECT_GT(shell.psBubble->particleCount(), 0) << "raised again, it bubbles again";
}

// [SECTION] the aim's target

TEST_F(LabView, TheAimHitsTheBodyWhereItIsDrawn) {
    Build(SmallContent());
    Container(0).OnMouseUpAsButton();  // DinoTail; the tap bakes the pose
    const engine::LayerMask body = lab.aim->maskBody;
    // Every drawn piece of the dinosaur, as world boxes.
    std::vector<engine::Bounds> drawn;
    for (const engine::Renderer* r : lab.player->gameObject().GetComponentsInChildren<engine::Renderer>())
        if (r->gameObject().transform().lossyScale().sqrMagnitude() > 1e-6f) drawn.push_back(r->bounds());
    ASSERT_FALSE(drawn.empty());
    // Height is ignored because the rays below run straight down. Bounds are boxes around the
    // pieces, so a gap inside a box counts as occupied and is skipped, not tested.
    auto columnIsEmpty = [&](float x, float z) {
        for (const engine::Bounds& b : drawn)
            if (x >= b.min().x && x <= b.max().x && z >= b.min().z && z <= b.max().z) return false;
        return true;
    };
    // Straight down through the dinosaur's reach where nothing is drawn: no hit on the body.
    const Vector3 centre = lab.player->transform().position();
    // Counted so that the test cannot pass without having tried a single ray, which would happen
    // if the boxes covered the whole grid.
    int emptyColumns = 0;
    for (float dx = -0.7f; dx <= 0.7f; dx += 0.1f)
        for (float dz = -0.9f; dz <= 0.9f; dz += 0.1f) {
            const float x = centre.x + dx, z = centre.z + dz;
            if (!columnIsEmpty(x, z)) continue;
            ++emptyColumns;
            engine::RaycastHit hit;
            // The ray starts at height 5 and is 10 long, so it ends at -5 and passes the
            // dinosaur's full height. The mask limits it to the body, so the floor does not count
            // as a hit.
            EXPECT_FALSE(
                engine::Physics::Raycast(engine::Ray({x, 5.0f, z}, Vector3::down()), hit, 10.0f, body))
                << "hit at " << x << ", " << z << " where nothing is drawn";
        }
    EXPECT_GT(emptyColumns, 0);
    // Through the middle of a drawn piece: a hit.
    const engine::Bounds& head = drawn.front();
    engine::RaycastHit hit;
    EXPECT_TRUE(engine::Physics::Raycast(engine::Ray({head.center.x, 5.0f, head.center.z}, Vector3::down()),
                                         hit, 10.0f, body));
}

// [SECTION] aiming

// The middle of what is drawn of the syringe.
Vector3 DrawnSyringe(const SyringScript& syringe) {
    engine::Bounds all;
    bool first = true;
    for (const engine::Renderer* r : syringe.gameObject().GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds b = r->bounds();
        // The first box replaces the default one. Merging with the default would stretch the
        // result to the world origin and shift the centre.
        if (first)
            all = b;
        else
            all.SetMinMax(Vector3::Min(all.min(), b.min()), Vector3::Max(all.max(), b.max()));
        first = false;
    }
    return all.center;
}

const engine::Renderer* DrawnMarker(const RayCheck& aim) {
    const engine::Renderer* r =
        aim.point ? aim.point->gameObject().GetComponentInChildren<engine::Renderer>() : nullptr;
    // A marker that exists but is switched off, by itself or through a parent, counts as not
    // drawn.
    return r && r->isActiveAndEnabled() ? r : nullptr;
}

TEST_F(LabView, TheSyringeFollowsTheAimAndTheMarkerShowsWhenAReleaseInjects) {
    Build(SmallContent());
    Container(0).OnMouseUpAsButton();
    ASSERT_TRUE(host_->RunUntil([] { return SyringScript::scr->bAnimOnce; }, 600));
    SyringScript::scr->GetDNAOff();  // the event of the "GetDNA" clip: the syringe carries DNA
    Seconds(0.5f);
    const SyringScript& syringe = *SyringScript::scr;
    const Vector3 atRest = DrawnSyringe(syringe);
    // The starting container is where the syringe fetched the DNA, so this distance shows that it
    // has left for the aiming position.
    EXPECT_GT((atRest - Container(0).transform().position()).magnitude(), 0.6f)
        << "the syringe lies on the container while the player aims";
    // Smaller z is nearer to the camera; the wall has the largest z.
    EXPECT_LT(atRest.z, lab.player->transform().position().z) << "it hovers in front of the dinosaur";
    ASSERT_TRUE(lab.aim->onBody);
    const engine::Renderer* marker = DrawnMarker(*lab.aim);
    ASSERT_NE(marker, nullptr) << "the aim marker is not drawn";
    const engine::Color notYet = marker->sharedMaterial()->color;  // on the body, within the first second
    // About 0.5 s have passed since the syringe got its DNA. Another 0.6 s makes 1.1 s, past the
    // second of hovering after which a release injects.
    Seconds(0.6f);
    const engine::Color ready = marker->sharedMaterial()->color;
    EXPECT_NE(ready, notYet) << "hovering the body does not show that a release now injects";

    // A drag to the right moves the aim, and the drawn syringe with it, off the body onto the backdrop.
    hand.Press({360, 640});
    Frames(1);
    // Thirty steps of 20 pixels, one a frame, take the finger from x = 360 to 960. A single jump
    // would not be the gradual drag a finger makes.
    for (int i = 1; i <= 30; ++i) {
        hand.Move({360.0f + 20.0f * static_cast<float>(i), 640});
        Frames(1);
    }
    // The finger stays down and still, which gives the syringe time to catch up with the aim
    // before it is measured.
    Frames(20);
    EXPECT_GT(DrawnSyringe(syringe).x - atRest.x, 0.3f);
    ASSERT_FALSE(lab.aim->onBody);
    // The colour only has to differ from the ready one; off the body it need not be the same as
    // during the first second.
    EXPECT_NE(marker->sharedMaterial()->color, ready)
        << "off the body the marker still says a release injects";
}

// [SECTION] what stands in view

TEST_F(LabView, EveryObjectOfTheLabStandsInViewInFrontOfTheWall) {
    Build(SmallContent());
    const engine::Camera& camera = *engine::Camera::main();
    struct Named {
        const char* name;
        const engine::Transform* t;
    };
    const Named objects[] = {{"player", &lab.player->transform()},
                             {"left rival", &lab.leftRival->transform()},
                             {"right rival", &lab.rightRival->transform()},
                             {"start pad", &lab.startButton->transform()},
                             {"syringe", &lab.syringe->transform()},
                             {"board", &TafelScript::scr->transform()},
                             {"centred container", &Container(0).transform()}};
    // The wall's depth is the limit for each object below: an object with a larger z would be
    // hidden behind it.
    const float wall = lab.backdrop->transform().position().z;
    for (const Named& o : objects) {
        // Viewport coordinates run from 0 to 1 across the screen, whatever its resolution. The
        // point lies 0.2 above the base, and the limits keep it clear of the screen edges.
        const Vector3 v = camera.WorldToViewportPoint(o.t->position() + Vector3::up() * 0.2f);
        EXPECT_GT(v.x, 0.08f) << o.name;
        EXPECT_LT(v.x, 0.92f) << o.name;
        EXPECT_GT(v.y, 0.05f) << o.name;
        EXPECT_LT(v.y, 0.9f) << o.name;
        EXPECT_LT(o.t->position().z, wall) << o.name << " stands behind the wall";
    }
    // The pad stands on the floor: none of it is below the ground it stands on.
    const engine::Bounds pad = lab.startButton->r->bounds();
    // The pad's parent gives the height of the ground. The small allowance is for rounding, as the
    // pad may rest exactly on it.
    EXPECT_GE(pad.min().y, lab.startButton->transform().parent()->position().y - 1e-3f);
}

}  // namespace
}  // namespace GenoSprint::testing
