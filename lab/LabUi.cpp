/*
 * Builds the lab's two-dimensional parts: tutorial, skin strip, list switch and unlock button on
 * the screen canvas, stat boards and container faces as small canvases in the world. Each builder
 * creates its objects, sets their look and stores pointers to them in the component or struct that
 * drives them later. Two small behaviours stay at work after the build: SwitchInput turns pointer
 * events into calls on the switch and the carousel, and SwitchKnob slides the knob after the
 * animator's bool. Order matters: the carousel must exist before the switch and the unlock button,
 * and a page's board before its lock.
 */
#include "lab/LabUi.h"

#include <string>

#include "lab/ContainerHolder.h"
#include "lab/ContainerScript.h"
#include "lab/DinoSkinAnzeige.h"
#include "lab/LabBuild.h"
#include "lab/LabIcons.h"
#include "lab/LabScene.h"
#include "lab/StatScript.h"
#include "lab/SyringScript.h"
#include "lab/TafelScript.h"
#include "lab/TafelValue.h"
#include "lab/TutorialScript.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/math/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "uikit/Buttons.h"
#include "uikit/KitWidgets.h"
#include "uikit/LabelContrast.h"
#include "uikit/VersionLook.h"

namespace GenoSprint::LabBuild {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using StandardAssets::UIColors;

// Lab UI on the menu canvas: placed from the top left corner, bold readable captions.
void PlaceTopLeft(engine::RectTransform& rect, engine::Vector2 offset, engine::Vector2 size) {
    // Both anchors and the pivot sit on the parent's top left corner, so the size delta is the
    // real size and the offset runs from corner to corner. Down is negative: {28, -40} stands 28
    // units in and 40 below the top.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
}

// Shared base for captions. Text takes no raycasts, so a press goes to whatever lies under it, and
// a long caption runs past its rect instead of wrapping. Callers that want another alignment or
// colour must set it after this call, which overwrites both.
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
// In board units: 300 by 310 at the board scale gives a plate about 1.26 by 1.30 world units.
constexpr float kBoardWidth = 300.0f;
constexpr float kBoardHeight = 310.0f;
// Row centres run 70, 24, -22, -68, -114. With rows 36 high the fifth ends at -132, inside the
// plate's lower edge at -155; a sixth, centred at -160, would fall off it.
constexpr float kBoardFirstRow = 70.0f;
constexpr float kBoardRowStep = 46.0f;
// The bar spans -10 to 130, ending flush with the 260-wide row. The label beside it ends at -21,
// which leaves a gap of 11 units; change one and the other has to follow.
const engine::Vector2 kBoardBarCentre{60.0f, 0.0f};
const engine::Vector2 kBoardBarSize{140.0f, 22.0f};
constexpr int kPageLabelSize = 40;

// Sets size and position and leaves anchors and pivot as they are, so it suits the board and face
// parts, which are laid out around their parent's centre.
void BoardRect(GameObject& g, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = engine::RectTransform::Of(g);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

// The alignment has to come second, because BoldText centres the text.
void BoardText(engine::Text& text, int size, engine::TextAnchor alignment) {
    BoldText(text, size);
    text.alignment = alignment;
}

// A chalkboard-green plate with a light frame behind the bars.
void BoardPlate(GameObject& board) {
    engine::RectTransform& rect = engine::RectTransform::Of(board);
    rect.SetSizeDelta({kBoardWidth, kBoardHeight});
    // The scale sits on the board itself, so everything parented to it later can be sized in board
    // units.
    board.transform().SetLocalScale({kBoardScale, kBoardScale, kBoardScale});
    GameObject& frame = Child("Frame", &board.transform());
    // The frame is 16 units larger than the plate, which shows as a rim of 8 on each side. It is
    // created first so that the plate draws over it; the rows added later draw over both.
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

// The face on a container's glass, a small canvas in the world: the DNA's icon when open, the lock label
// when locked.
constexpr float kFaceSize = 100.0f;
// 100 units at this scale make a face 0.36 wide, a little narrower than the container's 0.4 hit
// box.
constexpr float kFaceScale = 0.0036f;

constexpr float kHandSize = 150.0f;

// Moves the switch's knob to the side its animation's "right" bool names, on real time.
class SwitchKnob : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::RoundedImage> face;
    // Distance from the track's centre to either resting place. It must match the offset of the
    // two list names in ListSwitch, or the knob stops beside the name instead of under it.
    float travel = 75.0f;
    engine::Color common, epic;

    void LateUpdate() override {
        engine::Animator* animator = anim.get();
        if (animator == nullptr) return;
        const bool right = animator->GetBool(kRight);
        engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
        const engine::Vector2 p = rect.anchoredPosition();
        // The speed is ten times the travel per second: 750 units a second, so the full way from
        // -75 to 75 takes 0.2 seconds. Unscaled time keeps the knob moving while the game's time
        // scale is zero.
        const float x = engine::Mathf::MoveTowards(p.x, right ? travel : -travel,
                                                   engine::Time::unscaledDeltaTime() * travel * 10.0f);
        rect.SetAnchoredPosition({x, p.y});
        // The colour changes at once, while the knob is still on its way.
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
        // Corners 0 and 2 are diagonally opposite, so the mean of their x is the middle of the
        // track. With edges at 28 and 348 the middle is 188: a click at 200 picks the epic list,
        // one at exactly 188 the common one. The comparison needs the corners and the pointer
        // position in the same coordinates.
        const auto corners = engine::RectTransform::Of(gameObject()).GetWorldCorners();
        const bool epic = data.position.x > (corners[0].x + corners[2].x) * 0.5f;
        // The switch and the carousel are told separately, from the same value, so a missing one
        // does not keep the other from changing.
        if (ButtonSwitch* s = toggle.get()) s->SetBool(epic);
        if (ContainerHolder* c = carousel.get()) c->SetCurrentContainers(epic);
    }
};

// The one state has no clip: the controller exists to hold the bool, and SwitchKnob does the
// moving. The parameter name must stay equal to the one hashed in SwitchKnob::kRight.
engine::ControllerPtr SwitchController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "ListSwitch";
    controller->AddParameter("right", engine::ParameterType::Bool);
    controller->AddState(controller->AddLayer("Base"), "idle", nullptr);
    return controller;
}

}  // namespace

// Used when BuildLabObjects is given no parent for the screen parts. The canvas is created on its
// own, not under the lab's root object.
engine::Transform* MakeOwnCanvas() {
    GameObject& g = GameObject::Create("LabCanvas");
    g.AddComponent<engine::Canvas>();
    engine::RectTransform::Of(g);
    return &g.transform();
}

TutorialScript& MakeTutorial(Transform* ui) {
    GameObject& g = engine::RectTransform::CreateObject("Tutorial", ui).gameObject();
    auto& t = g.AddComponent<TutorialScript>();
    auto& group = g.AddComponent<engine::CanvasGroup>();
    // The overlay starts invisible and lets raycasts through, so it does not swallow presses meant
    // for the lab beneath it.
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
    // With the pivot at 0.45 and 0.95 of a 150-unit square, the fixed point lies 67.5 from the
    // left and 7.5 below the top. Scaling or turning the hand therefore leaves the fingertip where
    // it is.
    handRect.SetAnchoredPosition({0.0f, 0.0f});
    auto& hand = handRect.gameObject().AddComponent<engine::Image>();
    hand.raycastTarget = false;
    hand.sprite = LabIcons::Hand();
    // The two pointers go to different objects on purpose: the holder can be placed on a target
    // while the animator moves the hand relative to it, and neither overwrites the other.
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
        // The strip position that brings this icon to the display's origin, the negative of the
        // icon's own offset. Icon 2 stands at 240 on the strip and gets -240. The spacing of 120
        // is written in both places and must change in both.
        entry.posX = -120.0f * static_cast<float>(i);
        entry.anim = &AddAnimator(icon, "skinicon");
        entry.locked = &Child("Locked", &icon.transform());
        entry.unlocked = &Child("Unlocked", &icon.transform());
        display.dinoSkins.push_back(entry);
    }
    return display;
}

// The list switch: a dark track with the two list names and a knob in the kit's colours over the current one.
void ListSwitch(Transform* ui, LabObjects& lab) {
    using StandardAssets::Resources;
    // Needs lab.carousel to be set: the two name objects are stored in it without a check, and
    // SwitchInput keeps a reference to it.
    GameObject& root = engine::RectTransform::CreateObject("ListSwitch", ui).gameObject();
    PlaceTopLeft(engine::RectTransform::Of(root), {28.0f, -40.0f}, {320.0f, 86.0f});
    auto& track = root.AddComponent<engine::RoundedImage>();
    // Half the track's height of 86, which makes the ends round; the knob's 35 is likewise half of
    // its 70.
    track.SetRadius(43.0f);
    track.color =
        Resources::GetColors(StandardAssets::CurrentLook().panel)[StandardAssets::kBackground].WithAlpha(
            0.85f);
    GameObject& knob = engine::RectTransform::CreateObject("Knob", &root.transform()).gameObject();
    engine::RectTransform::Of(knob).SetSizeDelta({156.0f, 70.0f});
    auto& face = knob.AddComponent<engine::RoundedImage>();
    face.SetRadius(35.0f);
    // Presses on the knob fall through to the track, whose object carries SwitchInput.
    face.raycastTarget = false;
    knob.AddComponent<engine::Shadow>().effectDistance = {0.0f, -5.0f};
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(SwitchController());
    auto& mover = knob.AddComponent<SwitchKnob>();
    mover.anim = &animator;
    mover.face = &face;
    // The knob in the deeper thickness shades of the lists' colours: the white names read on it as on the
    // dark track.
    mover.common = Resources::GetColors(StandardAssets::kListSwitchCommon)[StandardAssets::kBack];
    mover.epic = Resources::GetColors(StandardAssets::kListSwitchEpic)[StandardAssets::kBack];
    // Starts on the common side, where the unset bool also points, so the knob does not slide
    // across when the lab opens.
    engine::RectTransform::Of(knob).SetAnchoredPosition({-mover.travel, 0.0f});
    auto& toggle = root.AddComponent<ButtonSwitch>();
    auto& input = root.AddComponent<SwitchInput>();
    input.toggle = &toggle;
    input.carousel = lab.carousel;
    // The names are created after the knob so that they draw over it. Each half has the knob's
    // size and its resting offset, so the knob exactly covers the half it rests on.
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
    // A static hook shared by all switches and assigned again on each build. The lambda captures
    // nothing, so it holds no pointer into this lab, and it asks for the busy state at the time of
    // the call.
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
    // Hidden from the start; the carousel receives the transform, through which it can reach the
    // button. As in ListSwitch, lab.carousel must already be set.
    unlock.gameObject().SetActive(false);
    lab.carousel->trUnlockButton = &unlock.transform();
}

TafelScript& MakeBoard(const SkinPage& page, const StatList& startStats, int i, Transform* parent,
                       Vector3 position) {
    // The index goes into the name alone; the position passed in already includes the page's
    // offset along x.
    GameObject& g = Child("StatBoard " + std::to_string(i), parent, position);
    auto& canvas = g.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    auto& board = g.AddComponent<TafelScript>();
    BoardPlate(g);
    for (StatType type : page.board) {
        board.nextStats.push_back({type, StatScript::GetValue(type, startStats)});
        // The row number is the count of values so far, so it must be read before this row's value
        // is added at the end of the loop. For the third stat it is 2, which puts the row at 70 -
        // 92 = -22.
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
        // Makes one fill layer over the same rect as the track, so the layers differ in colour and
        // fill amount alone. The lambda refers to this iteration's bar and must not outlive it;
        // the returned image belongs to its object.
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
    // Requires page.tafel from MakeBoard. BuildSkinPages calls this before it copies the struct
    // into its list; pointers stored here after that copy would be lost.
    Transform* board = &page.tafel->transform();
    GameObject& locked = Child("Padlock", board);
    // As large as the board's frame, and created after the rows, so it covers rim and bars alike.
    // At 0.92 alpha the board still shows through faintly.
    BoardRect(locked, {0.0f, 0.0f}, {kBoardWidth + 16.0f, kBoardHeight + 16.0f});
    auto& cover = locked.AddComponent<engine::RoundedImage>();
    cover.SetRadius(28.0f);
    cover.color = Hex(0x0B2E1F).WithAlpha(0.92f);
    GameObject& padlock = Child("Icon", &locked.transform());
    BoardRect(padlock, {0.0f, 62.0f}, {130.0f, 130.0f});
    padlock.AddComponent<engine::Image>().sprite = LabIcons::Padlock(false);
    GameObject& label = Child("LevelLabel", &locked.transform());
    // The height is 96 units, enough for two lines at size 40. The label reaches up to -34 and the
    // padlock down to -3, so they do not overlap.
    BoardRect(label, {0.0f, -82.0f}, {kBoardWidth - 20.0f, 2.4f * kPageLabelSize});
    page.txtLevel = &label.AddComponent<engine::Text>();
    BoardText(*page.txtLevel, kPageLabelSize, engine::TextAnchor::MiddleCenter);
    // Set after BoardText, which makes the text white.
    page.txtLevel->color = Hex(0xFFB703);
    page.locked.push_back(&locked);
    GameObject& open = Child("Open", board);
    // Half the plate minus half the icon in each direction, {120, 125}, so the 60-unit icon ends
    // flush with the plate's top right corner.
    BoardRect(open, {kBoardWidth * 0.5f - 30.0f, kBoardHeight * 0.5f - 30.0f}, {60.0f, 60.0f});
    open.AddComponent<engine::Image>().sprite = LabIcons::Padlock(true);
    page.unlocked.push_back(&open);
}

// A small canvas in the world on the container's glass: the DNA's icon when open, the lock label when locked.
GameObject& ContainerFace(ContainerScript& container) {
    // The hit box reaches 0.2 towards the camera, so -0.22 puts the face just in front of it, at
    // the box's middle height.
    GameObject& face = Child("Face", &container.transform(), {0.0f, 0.3f, -0.22f});
    face.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
    engine::RectTransform::Of(face).SetSizeDelta({kFaceSize, kFaceSize});
    face.transform().SetLocalScale({kFaceScale, kFaceScale, kFaceScale});
    container.face = &face;
    GameObject& label = Child("UnlockLabel", &face.transform());
    BoardRect(label, {0.0f, 0.0f}, {kFaceSize, 64.0f});
    container.unlockText = &label.AddComponent<engine::Text>();
    BoardText(*container.unlockText, 19, engine::TextAnchor::MiddleCenter);
    container.unlockText->gameObject().AddComponent<engine::Outline>().effectColor = Hex(0x1B1B28);
    return face;
}

GameObject& ContainerIcon(GameObject& face, DNA dna) {
    GameObject& icon = Child("Icon", &face.transform());
    BoardRect(icon, {0.0f, 0.0f}, {kFaceSize * 0.82f, kFaceSize * 0.82f});
    auto& image = icon.AddComponent<engine::Image>();
    image.sprite = LabIcons::Dna(dna);
    image.raycastTarget = false;
    // Starts hidden, leaving it to the container's own code to show the icon. MakeContainer asks
    // for an icon just for the DNA the container holds, not for each kind in its set.
    icon.SetActive(false);
    return icon;
}

}  // namespace GenoSprint::LabBuild
