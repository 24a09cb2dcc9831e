// The boot scene and the game scene: which objects each holds and in which order they are created.
// Creation order is behaviour order: objects get their created and enabled steps in this order.
#include "app/Scenes.h"

#include <string>

#include "app/GameScene.h"
#include "app/SceneStyle.h"
#include "app/Subsystems.h"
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
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/device/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"

namespace GenoSprint {

using engine::GameObject;
using engine::RectTransform;
using StandardAssets::CanvasType;

namespace {

constexpr const char* kVariantNames[] = {"Amur", "Koala", "Viper", "Cat"};
// Screen canvases draw below the panels, the panels below the fade.
constexpr int kScreenOrder = 0;
constexpr int kPanelOrder = 10;
constexpr int kFadeOrder = 100;

// A root canvas scaled from the 720 x 1280 reference screen.
GameObject& RootCanvas(const std::string& name, int sortingOrder) {
    GameObject& go = RectTransform::CreateObject(name).gameObject();
    go.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    auto& scaler = go.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {720.0f, 1280.0f};
    return go;
}

GameObject& ScreenCanvas(const std::string& name, CanvasType type) {
    GameObject& go = RootCanvas(name, kScreenOrder);
    go.AddComponent<StandardAssets::CanvasTypeHolder>().canvasType = type;
    return go;
}

engine::Text& Label(const std::string& name, GameObject& parent, const std::string& text, int fontSize = 48,
                    engine::Color color = kPaper) {
    auto& label = StyledLabel(UiObject(name, parent).AddComponent<engine::Text>(), fontSize, color);
    label.SetText(text);
    return label;
}

// A full-screen plain colour that never catches taps.
engine::Image& Backdrop(GameObject& parent, engine::Color color) {
    auto& image = UiObject("Background", parent).AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// Reference-canvas points used for placing; anchors are fractions of the parent.
constexpr engine::Vector2 kBottom{0.5f, 0.0f};
constexpr engine::Vector2 kTop{0.5f, 1.0f};
constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
constexpr engine::Vector2 kMiddle{0.5f, 0.5f};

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

// The loading variant of one design: the game's title on a bold ground and a rounded bar that fills with
// the load.
void LoadingVariant(GameObject& variant) {
    const PaletteColors blue = PaletteOf(StandardAssets::UIColors::blue);
    const PaletteColors gold = PaletteOf(StandardAssets::UIColors::gold);
    Backdrop(variant, blue.back);
    auto& band = UiObject("Band", variant).AddComponent<engine::Image>();
    Place(*band.rectTransform(), kBottom, {0.0f, 0.0f}, {720.0f, 420.0f});
    band.color = blue.background;
    band.raycastTarget = false;
    auto& title = Label("Title", variant, engine::Application::productName(), 96);
    Place(*title.rectTransform(), kMiddle, {0.0f, 160.0f}, {680.0f, 140.0f});
    auto& shadow = title.gameObject().AddComponent<engine::Shadow>();
    shadow.effectColor = blue.background;
    shadow.effectDistance = {0.0f, -8.0f};
    auto& tagline = Label("Tagline", variant, "GROW YOUR DINO. WIN THE RACE!", 30, blue.gloss);
    Place(*tagline.rectTransform(), kMiddle, {0.0f, 60.0f}, {680.0f, 60.0f});

    GameObject& track = UiObject("LoadTrack", variant);
    Place(RectTransform::Of(track), kBottom, {0.0f, 240.0f}, {520.0f, 56.0f});
    auto& trackImage = track.AddComponent<engine::RoundedImage>();
    trackImage.SetRadius(28.0f);
    trackImage.color = kPaper.WithAlpha(0.25f);
    trackImage.raycastTarget = false;
    GameObject& bar = UiObject("LoadBar", track);
    RectTransform::Of(bar).SetOffsetMin({8.0f, 8.0f});
    RectTransform::Of(bar).SetOffsetMax({-8.0f, -8.0f});
    auto& image = bar.AddComponent<engine::RoundedImage>();
    image.SetRadius(20.0f);
    image.color = gold.front;
    image.raycastTarget = false;
    image.type = engine::Image::Type::Filled;
    image.fillMethod = engine::Image::FillMethod::Horizontal;
    image.SetFillAmount(0.0f);
    bar.AddComponent<StandardAssets::LoadBar>();
    auto& loadingText = Label("LoadingText", variant, "LOADING...", 32, blue.gloss);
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
    // The start hint sits at the foot of the screen, below the lab's start pad, on a rounded plate (the plate
    // belongs to the Amur design); taps go through it to the lab below.
    GameObject& hint = UiObject("StartCondition", canvas);
    Place(RectTransform::Of(hint), kBottom, {0.0f, 84.0f}, {380.0f, 72.0f});
    auto& start = hint.AddComponent<StandardAssets::StartCondition>();
    auto& plate = Plate(hint, StandardAssets::UIColors::gold, 48.0f, 8.0f);
    plate.raycastTarget = false;
    start.image = &plate;
    start.text = &Label("Text", hint, "", 34);
    auto& version = Label("VersionText", canvas, "", 22, kPaper.WithAlpha(0.8f));
    Place(*version.rectTransform(), kBottom, {0.0f, 24.0f}, {400.0f, 32.0f});
    version.gameObject().AddComponent<StandardAssets::VersionsText>();
    engine::Button& settings = RoundedButton("SettingsButton", canvas, "", StandardAssets::UIColors::blue);
    Place(RectTransform::Of(settings.gameObject()), kTopRight, {-28.0f, -36.0f}, {96.0f, 96.0f});
    auto& icon = UiObject("Icon", settings.gameObject()).AddComponent<engine::Image>();
    icon.sprite = engine::Sprite::Icon("Settings");
    icon.color = kPaper;
    icon.raycastTarget = false;
    settings.onClick.Add([] {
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

// The race screen with the countdown; its text is the countdown's first child and starts hidden.
void GameScreen(GameSceneObjects& objects) {
    GameObject& canvas = ScreenCanvas("GameCanvas", CanvasType::Game);
    GameObject& countdown = UiObject("Countdown", canvas);
    auto& number = Label("Text", countdown, "", 200);
    Place(*number.rectTransform(), kMiddle, {0.0f, 200.0f}, {600.0f, 260.0f});
    auto& outline = number.gameObject().AddComponent<engine::Outline>();
    outline.effectColor = PaletteOf(StandardAssets::UIColors::blue).background;
    outline.effectDistance = {4.0f, -4.0f};
    number.gameObject().SetActive(false);
    countdown.AddComponent<engine::Animator>().SetController(CountdownController());
    objects.countdown = &countdown.AddComponent<StandardAssets::CountdownScript>();
    objects.gameCanvas = &canvas;
}

// One settings variant: a panel with the sound and haptic toggles, the privacy page and the way back.
void SettingsVariant(GameObject& variant, StandardAssets::SettingsScript& settings,
                     StandardAssets::SettingsScript::Version& slot) {
    using Option = StandardAssets::SettingsScript::Option;
    const PaletteColors blue = PaletteOf(StandardAssets::UIColors::blue);
    Backdrop(variant, blue.background.WithAlpha(0.75f));
    GameObject& panel = UiObject("Panel", variant);
    Place(RectTransform::Of(panel), kMiddle, {0.0f, 0.0f}, {600.0f, 760.0f});
    auto& panelImage = panel.AddComponent<engine::RoundedImage>();
    panelImage.SetRadius(48.0f);
    panelImage.color = kPaper;
    auto& title = Label("Title", panel, "SETTINGS", 60, blue.background);
    Place(*title.rectTransform(), kTop, {0.0f, -24.0f}, {560.0f, 90.0f});
    engine::Ref<StandardAssets::SettingsScript> screen(&settings);
    auto option = [screen](Option o) {
        return [screen, o] {
            if (screen) screen->ChangeOption(static_cast<int>(o));
        };
    };
    struct Row {
        const char* name;
        const char* caption;
        Option option;
        float y;
    };
    for (const Row& row :
         {Row{"Sound", "SOUND", Option::Sound, 220.0f}, Row{"Haptic", "HAPTICS", Option::Haptic, 80.0f}}) {
        auto& caption = Label(std::string(row.name) + "Label", panel, row.caption, 44, kInk);
        caption.alignment = engine::TextAnchor::MiddleLeft;
        Place(*caption.rectTransform(), kMiddle, {-110.0f, row.y}, {300.0f, 90.0f});
        engine::Button& toggle =
            RoundedButton(std::string(row.name) + "Button", panel, "ON", StandardAssets::UIColors::green);
        Place(RectTransform::Of(toggle.gameObject()), kMiddle, {150.0f, row.y}, {180.0f, 90.0f});
        toggle.onClick.Add(option(row.option));
        (row.option == Option::Sound ? slot.soundButton : slot.hapticButton) =
            toggle.gameObject().GetComponent<PaletteButton>();
    }
    engine::Button& privacy =
        RoundedButton("PrivacyPolicy", panel, "PRIVACY POLICY", StandardAssets::UIColors::blue);
    Place(RectTransform::Of(privacy.gameObject()), kMiddle, {0.0f, -90.0f}, {480.0f, 100.0f});
    privacy.onClick.Add(option(Option::PrivacyPolicy));
    engine::Button& back = RoundedButton("Back", panel, "BACK", StandardAssets::UIColors::gold);
    Place(RectTransform::Of(back.gameObject()), kMiddle, {0.0f, -240.0f}, {480.0f, 100.0f});
    back.onClick.Add([] {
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
        SettingsVariant(variant, settings, *slots[i]);
    }
    objects.settingsCanvas = &canvas;
}

// The win and lose panels of each variant; the plain continue buttons go on to the next level.
void ResultPanels(GameSceneObjects& objects, StandardAssets::GameScript& flow) {
    GameObject& canvas = RootCanvas("PanelCanvas", kPanelOrder);
    StandardAssets::GameScript::Version* slots[] = {&flow.Amur, &flow.Koala, &flow.Viper, &flow.Cat};
    for (int i = 0; i < 4; ++i) {
        GameObject& variant = UiObject(kVariantNames[i], canvas);
        variant.SetActive(false);
        slots[i]->version = &variant;
        for (const char* panelName : {"WinPanel", "LosePanel"}) {
            GameObject& panel = UiObject(panelName, variant);
            panel.SetActive(false);
            const bool win = std::string(panelName) == "WinPanel";
            Backdrop(panel, PaletteOf(StandardAssets::UIColors::blue).background.WithAlpha(0.6f));
            auto& headline = Label("Headline", panel, win ? "COMPLETED" : "FAILED", 96);
            Place(*headline.rectTransform(), kMiddle, {0.0f, 200.0f}, {680.0f, 140.0f});
            engine::Button& next =
                RoundedButton("Continue", panel, "CONTINUE",
                              win ? StandardAssets::UIColors::green : StandardAssets::UIColors::gold);
            Place(RectTransform::Of(next.gameObject()), kBottom, {0.0f, 220.0f}, {440.0f, 110.0f});
            next.onClick.Add([] {
                if (StandardAssets::GameScript::scr) StandardAssets::GameScript::scr->Option(0.0f);
            });
            (std::string(panelName) == "WinPanel" ? slots[i]->winPanel : slots[i]->losePanel) = &panel;
        }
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

// The fade comes first: the boot step may open the consent dialog over it, and the loading screen's gate
// must see the fade's hold from the start.
void BuildBootScene(engine::Scene&) {
    SceneFade();
    LoadingScreen();
    BootObject();
    MainCamera();
}

// Started here without a boot, the boot object switches to the boot scene at once.
void BuildGameScene(engine::Scene& scene) {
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
    SceneFade();
}

}  // namespace GenoSprint
