// The boot scene and the game scene: which objects each holds and in which order they are created.
// Creation order is behaviour order: objects get their created and enabled steps in this order. Every screen
// is built from the design kit: colours, radii, fonts, icons and sizes come from the design settings.
#include "app/Scenes.h"

#include <string>

#include "app/GameScene.h"
#include "app/SaveNotice.h"
#include "app/Subsystems.h"
#include "core/Config.h"
#include "core/boot/Fade.h"
#include "core/boot/Initialize.h"
#include "core/boot/LoadBar.h"
#include "core/boot/LoadScript.h"
#include "core/boot/Settings.h"
#include "core/screens/CanvasChecker.h"
#include "core/screens/CanvasType.h"
#include "core/screens/CountdownScript.h"
#include "core/screens/DeveloperOnly.h"
#include "core/screens/MenuScript.h"
#include "core/screens/SA_Screenshots.h"
#include "core/screens/SettingsScript.h"
#include "core/screens/StartCondition.h"
#include "core/screens/StaticObjects.h"
#include "core/screens/VersionsText.h"
#include "core/session/GameSceneInit.h"
#include "core/session/GameScript.h"
#include "hud/LevelDisplay.h"
#include "hud/LevelHud.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/device/Application.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "uikit/Animations.h"
#include "uikit/KitLayout.h"
#include "uikit/KitWidgets.h"
#include "uikit/LabelContrast.h"
#include "uikit/TextWidgets.h"
#include "uikit/VersionLook.h"

namespace GenoSprint {

using engine::GameObject;
using engine::RectTransform;
using StandardAssets::ButtonStyle;
using StandardAssets::CanvasType;
using StandardAssets::kBottom;
using StandardAssets::kMiddle;
using StandardAssets::kTop;
using StandardAssets::kTopRight;
using StandardAssets::Place;
using StandardAssets::UIButtonHeight;
using StandardAssets::UIButtonSize;
using StandardAssets::UIColors;
using StandardAssets::UIIcon;
using StandardAssets::UiObject;
using StandardAssets::UIVFX;

namespace {

constexpr const char* kVariantNames[] = {"Amur", "Koala", "Viper", "Cat"};
// Screen canvases draw below the panels, the panels below the fade.
constexpr int kScreenOrder = 0;
constexpr int kPanelOrder = 10;
constexpr int kNoticeOrder = 50;
constexpr int kFadeOrder = 100;
const engine::Color kWhite = engine::Color::white();

// A root canvas scaled from the 720 x 1280 portrait reference by the kit's canvas set-up.
GameObject& RootCanvas(const std::string& name, int sortingOrder) {
    GameObject& go = RectTransform::CreateObject(name).gameObject();
    go.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    go.AddComponent<engine::CanvasScaler>();
    go.AddComponent<StandardAssets::CanvasSetup>().ownCamera = true;
    return go;
}

GameObject& ScreenCanvas(const std::string& name, CanvasType type) {
    GameObject& go = RootCanvas(name, kScreenOrder);
    go.AddComponent<StandardAssets::CanvasTypeHolder>().canvasType = type;
    go.GetComponent<StandardAssets::CanvasSetup>()->canvasType = type;
    return go;
}

engine::Text& Label(const std::string& name, GameObject& parent, const std::string& text, int fontSize,
                    engine::Color color = kWhite) {
    return StandardAssets::KitText(parent, name, text, fontSize, color);
}

// A full-screen veil that dims what is behind a panel and catches the taps meant for it.
void Veil(GameObject& parent, float alpha) {
    auto& image = UiObject("Veil", parent).AddComponent<engine::Image>();
    const StandardAssets::Palette& palette =
        StandardAssets::Resources::GetColors(StandardAssets::CurrentLook().panel);
    image.color = palette[StandardAssets::kBackground].WithAlpha(alpha);
}

// The version's sky over the whole screen.
void Sky(GameObject& parent) {
    GameObject& go = UiObject("Sky", parent);
    go.AddComponent<engine::RawImage>().raycastTarget = false;
    go.AddComponent<StandardAssets::UIGradient>().skyColor = StandardAssets::CurrentLook().sky;
}

StandardAssets::ButtonScript& Button(GameObject& parent, const std::string& name, const ButtonStyle& style,
                                     engine::Vector2 anchor, engine::Vector2 offset) {
    StandardAssets::ButtonScript& button = StandardAssets::KitButton(parent, name, style);
    RectTransform& rect = RectTransform::Of(button.gameObject());
    Place(rect, anchor, offset, rect.sizeDelta());
    return button;
}

template <class F>
void OnClick(StandardAssets::ButtonScript& button, F&& action) {
    button.gameObject().GetComponent<StandardAssets::ButtonClick>()->onClick.Add(std::forward<F>(action));
}

// A ribbon with a title across the top edge of a panel.
void Ribbon(GameObject& panel, const std::string& title, UIColors color, float width) {
    GameObject& ribbon = StandardAssets::KitPanel(panel, "Ribbon", {width, 96.0f}, color, 10.0f);
    Place(ribbon, kTop, {0.0f, 44.0f}, {width, 96.0f});
    Place(*Label("Title", ribbon, title, 54, StandardAssets::LabelColorOn(color)).rectTransform(), kMiddle,
          {0.0f, 4.0f}, {width - 40.0f, 80.0f});
}

engine::Camera& MainCamera() {
    GameObject& go = GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    return go.AddComponent<engine::Camera>();
}

// The full-screen fade, on top of every canvas. It starts opaque, so the scene fades in.
void SceneFade() {
    GameObject& canvas = RootCanvas("Fade", kFadeOrder);
    auto& image = canvas.AddComponent<engine::Image>();
    image.color = engine::Color::black();
    canvas.AddComponent<StandardAssets::Fade>();
}

// [SECTION] boot scene

// The loading variant: the version's sky, the game's title on a ribbon and a bar that fills with the load.
void LoadingVariant(GameObject& variant) {
    const StandardAssets::VersionLook look = StandardAssets::CurrentLook();
    Sky(variant);
    GameObject& plate = StandardAssets::KitPanel(variant, "TitlePlate", {640.0f, 190.0f}, look.panel, 18.0f);
    Place(plate, kMiddle, {0.0f, 160.0f}, {640.0f, 190.0f});
    auto& title = Label("Title", plate, engine::Application::productName(), 100,
                        StandardAssets::LabelColorOn(look.panel));
    Place(*title.rectTransform(), kMiddle, {0.0f, 6.0f}, {600.0f, 150.0f});
    auto& tagline =
        Label("Tagline", variant, "Grow your dino. Win the race!", 34, StandardAssets::SkyTextColor());
    Place(*tagline.rectTransform(), kMiddle, {0.0f, 20.0f}, {680.0f, 60.0f});
    tagline.gameObject().AddComponent<engine::Outline>();

    const engine::Color back =
        StandardAssets::Resources::GetColors(look.panel)[StandardAssets::kBackground].WithAlpha(0.8f);
    const engine::Color fill = StandardAssets::Resources::GetColors(look.accent)[StandardAssets::kFront];
    GameObject& track = UiObject("LoadTrack", variant);
    Place(RectTransform::Of(track), kBottom, {0.0f, 240.0f}, {520.0f, 56.0f});
    auto& trackImage = track.AddComponent<engine::RoundedImage>();
    trackImage.color = back;
    trackImage.raycastTarget = false;
    track.AddComponent<StandardAssets::BarDesign>();
    GameObject& bar = UiObject("LoadBar", track);
    RectTransform::Of(bar).SetOffsetMin({8.0f, 8.0f});
    RectTransform::Of(bar).SetOffsetMax({-8.0f, -8.0f});
    auto& image = bar.AddComponent<engine::RoundedImage>();
    image.color = fill;
    image.raycastTarget = false;
    image.type = engine::Image::Type::Filled;
    image.fillMethod = engine::Image::FillMethod::Horizontal;
    image.SetFillAmount(0.0f);
    bar.AddComponent<StandardAssets::BarDesign>();
    bar.AddComponent<StandardAssets::LoadBar>();
    auto& loadingText = Label("LoadingText", variant, "Loading...", 32, StandardAssets::SkyTextColor());
    Place(*loadingText.rectTransform(), kBottom, {0.0f, 310.0f}, {520.0f, 50.0f});
}

void LoadingScreen() {
    GameObject& canvas = RootCanvas("Loading", kScreenOrder);
    auto& loading = canvas.AddComponent<StandardAssets::LoadScript>();
    engine::Ref<GameObject>* slots[] = {&loading.Amur, &loading.Koala, &loading.Viper, &loading.Cat};
    for (int i = 0; i < 4; ++i) {
        GameObject& variant = UiObject(kVariantNames[i], canvas);
        variant.SetActive(false);
        LoadingVariant(variant);
        *slots[i] = &variant;
    }
}

void BootObject() {
    GameObject& go = GameObject::Create("Boot");
    go.AddComponent<StandardAssets::Initialize>();
    go.AddComponent<::Settings>();
}

// [SECTION] game scene

void MenuScreen(GameSceneObjects& objects) {
    GameObject& canvas = ScreenCanvas("MenuCanvas", CanvasType::Menu);
    auto& menu = canvas.AddComponent<StandardAssets::MenuScript>();
    engine::Ref<GameObject>* slots[] = {&menu.Amur, &menu.Koala, &menu.Viper, &menu.Cat};
    for (int i = 0; i < 4; ++i) *slots[i] = &UiObject(kVariantNames[i], canvas);
    // The start hint sits at the foot of the screen, below the lab's start pad, on the accent's plate (shown
    // by the Amur design); taps go through it to the lab below.
    const StandardAssets::VersionLook look = StandardAssets::CurrentLook();
    GameObject& hint = UiObject("StartCondition", canvas);
    Place(RectTransform::Of(hint), kBottom, {0.0f, 84.0f}, {380.0f, 72.0f});
    auto& start = hint.AddComponent<StandardAssets::StartCondition>();
    const StandardAssets::Palette& palette = StandardAssets::Resources::GetColors(look.accent);
    auto& thickness = UiObject("Back", hint).AddComponent<engine::RoundedImage>();
    RectTransform::Of(thickness.gameObject()).SetAnchoredPosition({0.0f, -6.0f});
    thickness.color = palette[StandardAssets::kBack];
    thickness.raycastTarget = false;
    thickness.gameObject().AddComponent<StandardAssets::BarDesign>();
    auto& plate = UiObject("Face", hint).AddComponent<engine::RoundedImage>();
    plate.color = palette[StandardAssets::kFront];
    plate.raycastTarget = false;
    plate.gameObject().AddComponent<StandardAssets::BarDesign>();
    start.image = &plate;
    auto& text = Label("Text", hint, "", 34, StandardAssets::LabelColorOn(look.accent));
    text.gameObject().AddComponent<engine::Outline>().effectColor = palette[StandardAssets::kBackground];
    start.text = &text;
    auto& version = Label("VersionText", canvas, "", 22, StandardAssets::SkyTextColor());
    Place(*version.rectTransform(), kBottom, {0.0f, 24.0f}, {400.0f, 32.0f});
    version.gameObject().AddComponent<StandardAssets::VersionsText>();
    auto& settings = Button(canvas, "SettingsButton",
                            {.size = UIButtonSize::Round,
                             .color = look.panel,
                             .icon = UIIcon::Settings,
                             .iconOn = true,
                             .text = ""},
                            kTopRight, {-28.0f, -36.0f});
    OnClick(settings, [] {
        if (StandardAssets::StaticObjects::scr) StandardAssets::StaticObjects::scr->OpenSettings();
    });
    objects.menuCanvas = &canvas;
}

// Every number of the countdown pops in: its text starts large and settles at its own size.
engine::ControllerPtr CountdownController() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "bounce";
    clip->length = 0.3f;
    for (engine::CurveProperty axis :
         {engine::CurveProperty::LocalScaleX, engine::CurveProperty::LocalScaleY})
        clip->Curve("Text", axis, {{0.0f, 1.5f}, {0.3f, 1.0f}}, engine::Interpolation::Smooth);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Countdown";
    const int layer = controller->AddLayer("Base");
    controller->AddState(layer, "idle", nullptr);
    controller->AddState(layer, "bounce", clip);
    return controller;
}

// The race screen with the countdown; its text is the countdown's first child and starts hidden. The numbers
// change every step, so they carry a plain outline in the panel's deep colour rather than the kit's shadow.
void GameScreen(GameSceneObjects& objects) {
    GameObject& canvas = ScreenCanvas("GameCanvas", CanvasType::Game);
    GameObject& countdown = UiObject("Countdown", canvas);
    GameObject& numberObject = RectTransform::CreateObject("Text", &countdown.transform()).gameObject();
    Place(numberObject, kMiddle, {0.0f, 200.0f}, {600.0f, 260.0f});
    auto& number = numberObject.AddComponent<engine::Text>();
    number.font = StandardAssets::Resources::GetFont();
    number.fontSize = 220;
    number.color = kWhite;
    number.alignment = engine::TextAnchor::MiddleCenter;
    number.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    number.verticalOverflow = engine::VerticalWrapMode::Overflow;
    number.raycastTarget = false;
    auto& outline = numberObject.AddComponent<engine::Outline>();
    outline.effectColor = StandardAssets::Resources::GetColors(
        StandardAssets::CurrentLook().panel)[StandardAssets::kBackground];
    outline.effectDistance = {5.0f, -5.0f};
    numberObject.SetActive(false);
    countdown.AddComponent<engine::Animator>().SetController(CountdownController());
    objects.countdown = &countdown.AddComponent<StandardAssets::CountdownScript>();
    objects.gameCanvas = &canvas;
}

// [SECTION] settings

using SettingsOption = StandardAssets::SettingsScript::Option;

auto OptionAction(StandardAssets::SettingsScript& settings, SettingsOption o) {
    engine::Ref<StandardAssets::SettingsScript> screen(&settings);
    return [screen, o] {
        if (screen) screen->ChangeOption(static_cast<int>(o));
    };
}

// Amur: one row per option, a caption and an ON / OFF button the screen colours by the state.
void OptionRows(GameObject& panel, StandardAssets::SettingsScript& settings,
                StandardAssets::SettingsScript::Version& slot) {
    struct Row {
        const char* name;
        const char* caption;
        UIIcon icon;
        SettingsOption option;
        float y;
    };
    for (const Row& row : {Row{"Sound", "Sound", UIIcon::Sound, SettingsOption::Sound, 150.0f},
                           Row{"Haptic", "Haptics", UIIcon::Haptic, SettingsOption::Haptic, 20.0f}}) {
        const engine::Color onPanel = StandardAssets::LabelColorOn(StandardAssets::CurrentLook().panel);
        auto& icon =
            StandardAssets::KitIcon(panel, std::string(row.name) + "Icon", row.icon, {64.0f, 64.0f}, onPanel);
        Place(*icon.rectTransform(), kMiddle, {-210.0f, row.y}, {64.0f, 64.0f});
        auto& caption = Label(std::string(row.name) + "Label", panel, row.caption, 44, onPanel);
        caption.alignment = engine::TextAnchor::MiddleLeft;
        Place(*caption.rectTransform(), kMiddle, {-60.0f, row.y}, {220.0f, 90.0f});
        auto& toggle = Button(panel, std::string(row.name) + "Button",
                              {.size = UIButtonSize::XSmall, .color = UIColors::green, .text = "ON"}, kMiddle,
                              {150.0f, row.y});
        toggle.transform().SetLocalScale({0.8f, 0.8f, 1.0f});
        OnClick(toggle, OptionAction(settings, row.option));
        (row.option == SettingsOption::Sound ? slot.soundButton : slot.hapticButton) = &toggle;
    }
}

// The other designs: two big icon toggles side by side, green when on and red when off.
void OptionTiles(GameObject& panel, StandardAssets::SettingsScript& settings,
                 StandardAssets::SettingsScript::Version& slot) {
    struct Tile {
        const char* name;
        UIIcon icon;
        SettingsOption option;
        float x;
    };
    for (const Tile& tile : {Tile{"Sound", UIIcon::Sound, SettingsOption::Sound, -110.0f},
                             Tile{"Haptic", UIIcon::Haptic, SettingsOption::Haptic, 110.0f}}) {
        auto& toggle = Button(panel, std::string(tile.name) + "Button",
                              {.size = UIButtonSize::Round,
                               .color = UIColors::green,
                               .icon = tile.icon,
                               .iconOn = true,
                               .text = ""},
                              kMiddle, {tile.x, 110.0f});
        toggle.transform().SetLocalScale({1.8f, 1.8f, 1.0f});
        OnClick(toggle, OptionAction(settings, tile.option));
        (tile.option == SettingsOption::Sound ? slot.soundButton : slot.hapticButton) = &toggle;
    }
}

// One settings variant: the veil, a panel with its ribbon, the toggles, the privacy page and a close button.
void SettingsVariant(GameObject& variant, StandardAssets::SettingsScript& settings,
                     StandardAssets::SettingsScript::Version& slot, bool rows) {
    const StandardAssets::VersionLook look = StandardAssets::CurrentLook();
    Veil(variant, StandardAssets::kVeilAlpha);
    GameObject& panel = StandardAssets::KitPanel(variant, "Panel", {600.0f, 640.0f}, look.panel);
    Place(panel, kMiddle, {0.0f, -20.0f}, {600.0f, 640.0f});
    Ribbon(panel, "Settings", look.accent, 420.0f);
    if (rows)
        OptionRows(panel, settings, slot);
    else
        OptionTiles(panel, settings, slot);
    auto& privacy =
        Button(panel, "PrivacyPolicy",
               {.size = UIButtonSize::Large, .color = look.accent, .text = "Privacy policy", .fontSize = 36},
               kMiddle, {0.0f, -150.0f});
    OnClick(privacy, OptionAction(settings, SettingsOption::PrivacyPolicy));
    auto& close = Button(
        panel, "Back",
        {.size = UIButtonSize::Round, .color = UIColors::red, .icon = UIIcon::x, .iconOn = true, .text = ""},
        kTopRight, {30.0f, 30.0f});
    OnClick(close, [] {
        if (StandardAssets::StaticObjects::scr) StandardAssets::StaticObjects::scr->OpenMenu();
    });
}

void SettingsScreen(GameSceneObjects& objects) {
    GameObject& canvas = ScreenCanvas("SettingsCanvas", CanvasType::Settings);
    auto& settings = canvas.AddComponent<StandardAssets::SettingsScript>();
    StandardAssets::SettingsScript::Version* slots[] = {&settings.Amur, &settings.Koala, &settings.Viper,
                                                        &settings.Cat};
    for (int i = 0; i < 4; ++i) {
        GameObject& variant = UiObject(kVariantNames[i], canvas);
        slots[i]->settings = &variant;
        SettingsVariant(variant, settings, *slots[i], i == 0);
    }
    objects.settingsCanvas = &canvas;
}

// [SECTION] result panels

// Shows the headline and the panel one after another, each popping up as it comes.
void PopInTurn(GameObject& list, std::initializer_list<GameObject*> groups) {
    auto& popups = list.AddComponent<StandardAssets::AnimationPopupList>();
    for (GameObject* group : groups) {
        group->AddComponent<StandardAssets::AnimationPopup>().popSound = true;
        popups.parentList.childList.push_back({{engine::Ref<GameObject>(group)}});
    }
}

// The way on of a panel. On the win panel the reward offer is the one primary action, so going on without it
// is a light text link at the foot; on the lose panel trying again is the primary action itself.
ButtonStyle WayOnStyle(bool win) {
    if (win) return {.size = UIButtonSize::Small, .transparent = true, .text = "No, thanks", .fontSize = 34};
    return {.size = UIButtonSize::Large,
            .color = UIColors::gold,
            .height = UIButtonHeight::big,
            .icon = UIIcon::Restart,
            .iconOn = true,
            .vfx = UIVFX::gloss,
            .text = "Try again",
            .fontSize = 44};
}

// A win or lose panel: the veil, the outcome's ribbon and its way on; the reward offer and the unlock bar
// join the win panel later.
GameObject& ResultPanel(GameObject& variant, bool win) {
    GameObject& panel = UiObject(win ? "WinPanel" : "LosePanel", variant);
    panel.SetActive(false);
    Veil(panel, StandardAssets::kVeilAlpha);
    GameObject& headline =
        BuildLevelBar(panel, win ? StandardAssets::EndOutcome::Win : StandardAssets::EndOutcome::Lose,
                      {0.0f, 450.0f})
            .gameObject();
    auto& next = Button(panel, "Continue", WayOnStyle(win), kBottom, {0.0f, win ? 96.0f : 200.0f});
    next.gameObject().AddComponent<StandardAssets::AnimationPopup>();
    OnClick(next, [] {
        if (StandardAssets::GameScript::scr) StandardAssets::GameScript::scr->Option(0.0f);
    });
    PopInTurn(panel, {&headline});
    return panel;
}

// The win and lose panels of each variant; the continue buttons go on to the next level.
void ResultPanels(GameSceneObjects& objects, StandardAssets::GameScript& flow) {
    GameObject& canvas = RootCanvas("PanelCanvas", kPanelOrder);
    StandardAssets::GameScript::Version* slots[] = {&flow.Amur, &flow.Koala, &flow.Viper, &flow.Cat};
    for (int i = 0; i < 4; ++i) {
        GameObject& variant = UiObject(kVariantNames[i], canvas);
        variant.SetActive(false);
        slots[i]->version = &variant;
        slots[i]->winPanel = &ResultPanel(variant, true);
        slots[i]->losePanel = &ResultPanel(variant, false);
    }
    objects.panelCanvas = &canvas;
}

void ScreenSwitcher(const GameSceneObjects& objects) {
    GameObject& go = GameObject::Create("Screens");
    auto& checker = go.AddComponent<StandardAssets::CanvasChecker>();
    for (GameObject* canvas : {objects.menuCanvas, objects.gameCanvas, objects.settingsCanvas,
                               objects.levelCanvas, objects.coinsCanvas})
        checker.c.emplace_back(canvas);
    go.AddComponent<StandardAssets::StaticObjects>();
    go.AddComponent<StandardAssets::GameSceneInit>();
}

bool developmentKeys = false;

// The every-frame caller the development aids expect; only added when the host asks for it.
class DevelopmentKeys : public engine::Behaviour {
public:
    void Update() override {
        if (StandardAssets::DeveloperOnly::scr != nullptr)
            StandardAssets::DeveloperOnly::scr->GamePhaseChanger();
    }
};

void DevelopmentAids() {
    GameObject& go = GameObject::Create("Developer");
    go.AddComponent<StandardAssets::DeveloperOnly>();
    if (developmentKeys) go.AddComponent<DevelopmentKeys>();
    GameObject::Create("Screenshots").AddComponent<StandardAssets::SA_Screenshots>();
}

}  // namespace

void SetDevelopmentKeys(bool enabled) {
    developmentKeys = enabled;
}

void RegisterScenes() {
    ConnectSubsystems();
    engine::SceneManager::Register(kBootScene, "Boot", BuildBootScene);
    engine::SceneManager::Register(kGameScene, "Game", BuildGameScene);
}

// The kit's lookups come first, then the fade: the boot step may open the consent dialog over it, and the
// loading screen's gate must see the fade's hold from the start.
void BuildBootScene(engine::Scene&) {
    StandardAssets::KitResources();
    SceneFade();
    // Before the canvases, whose set-up matches the camera's shape. The loading screen paints its own sky
    // over the whole screen, so the camera only clears: a sky pass below it would never show.
    engine::Camera& camera = MainCamera();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = engine::Color::black();
    LoadingScreen();
    BootObject();
}

// Started here without a boot, the boot object switches to the boot scene at once.
void BuildGameScene(engine::Scene& scene) {
    StandardAssets::KitResources();
    GameObject::Create("Boot").AddComponent<StandardAssets::Initialize>();
    GameObject::Create("Settings").AddComponent<::Settings>();
    GameSceneObjects objects{scene};
    objects.mainCamera = &MainCamera();
    MenuScreen(objects);
    GameScreen(objects);
    SettingsScreen(objects);
    objects.levelCanvas = &ScreenCanvas("LevelCanvas", CanvasType::Level);
    objects.coinsCanvas = &ScreenCanvas("CoinsCanvas", CanvasType::Coins);
    auto& flow = GameObject::Create("GameScript").AddComponent<StandardAssets::GameScript>();
    objects.gameScript = &flow;
    ResultPanels(objects, flow);
    ScreenSwitcher(objects);
    DevelopmentAids();
    AddSoundManager();
    ContributeToGameScene(objects);
    if (StandardAssets::SaveFile::Notice()) AddSaveNotice(RootCanvas("NoticeCanvas", kNoticeOrder));
    SceneFade();
}

}  // namespace GenoSprint
