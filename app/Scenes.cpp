// The boot scene and the game scene: which objects each holds and in which order they are created.
// Creation order is behaviour order: objects get their created and enabled steps in this order.
#include "app/Scenes.h"

#include <string>

#include "app/GameScene.h"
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
#include "platform/render/Camera.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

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

void Stretch(RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
}

GameObject& UiObject(const std::string& name, GameObject& parent) {
    RectTransform& rect = RectTransform::CreateObject(name, &parent.transform());
    Stretch(rect);
    return rect.gameObject();
}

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

engine::Text& Label(const std::string& name, GameObject& parent, const std::string& text) {
    auto& label = UiObject(name, parent).AddComponent<engine::Text>();
    label.SetText(text);
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.fontSize = 48;
    return label;
}

engine::Button& TextButton(const std::string& name, GameObject& parent, const std::string& text) {
    GameObject& go = UiObject(name, parent);
    go.AddComponent<engine::Image>();
    Label("Text", go, text);
    return go.AddComponent<engine::Button>();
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

void LoadingScreen() {
    GameObject& canvas = RootCanvas("Loading", kScreenOrder);
    auto& loading = canvas.AddComponent<StandardAssets::LoadScript>();
    engine::Ref<GameObject>* slots[] = {&loading.Amur, &loading.Koala, &loading.Viper, &loading.Cat};
    for (int i = 0; i < 4; ++i) {
        GameObject& variant = UiObject(kVariantNames[i], canvas);
        variant.SetActive(false);
        GameObject& bar = UiObject("LoadBar", variant);
        auto& image = bar.AddComponent<engine::Image>();
        image.type = engine::Image::Type::Filled;
        image.fillMethod = engine::Image::FillMethod::Horizontal;
        image.SetFillAmount(0.0f);
        bar.AddComponent<StandardAssets::LoadBar>();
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
    GameObject& hint = UiObject("StartCondition", canvas);
    auto& start = hint.AddComponent<StandardAssets::StartCondition>();
    start.image = &hint.AddComponent<engine::Image>();
    start.text = &Label("Text", hint, "");
    auto& version = Label("VersionText", canvas, "");
    version.gameObject().AddComponent<StandardAssets::VersionsText>();
    objects.menuCanvas = &canvas;
}

// Every number of the countdown pops in: its text starts large and settles at its own size.
engine::ControllerPtr CountdownController() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "bounce";
    clip->length = 0.3f;
    for (engine::CurveProperty axis : {engine::CurveProperty::LocalScaleX, engine::CurveProperty::LocalScaleY})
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
    Label("Text", countdown, "").gameObject().SetActive(false);
    countdown.AddComponent<engine::Animator>().SetController(CountdownController());
    objects.countdown = &countdown.AddComponent<StandardAssets::CountdownScript>();
    objects.gameCanvas = &canvas;
}

// The sound and haptic toggles are design-kit buttons; the design kit puts them into each variant.
void SettingsScreen(GameSceneObjects& objects) {
    GameObject& canvas = ScreenCanvas("SettingsCanvas", CanvasType::Settings);
    auto& settings = canvas.AddComponent<StandardAssets::SettingsScript>();
    StandardAssets::SettingsScript::Version* slots[] = {&settings.Amur, &settings.Koala, &settings.Viper,
                                                        &settings.Cat};
    for (int i = 0; i < 4; ++i) {
        GameObject& variant = UiObject(kVariantNames[i], canvas);
        slots[i]->settings = &variant;
        engine::Ref<StandardAssets::SettingsScript> screen(&settings);
        TextButton("PrivacyPolicy", variant, "PRIVACY POLICY").onClick.Add([screen] {
            if (screen) screen->ChangeOption(static_cast<int>(StandardAssets::SettingsScript::Option::PrivacyPolicy));
        });
        TextButton("Back", variant, "BACK").onClick.Add([] {
            if (StandardAssets::StaticObjects::scr) StandardAssets::StaticObjects::scr->OpenMenu();
        });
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
            TextButton("Continue", panel, "CONTINUE").onClick.Add([] {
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
    for (GameObject* canvas :
         {objects.menuCanvas, objects.gameCanvas, objects.settingsCanvas, objects.levelCanvas, objects.coinsCanvas})
        checker.c.emplace_back(canvas);
    go.AddComponent<StandardAssets::StaticObjects>();
    go.AddComponent<StandardAssets::GameSceneInit>();
}

void DevelopmentAids() {
    GameObject& go = GameObject::Create("Developer");
    go.AddComponent<StandardAssets::DeveloperOnly>();
    GameObject::Create("Screenshots").AddComponent<StandardAssets::SA_Screenshots>();
}

}  // namespace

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
    ContributeToGameScene(objects);
    SceneFade();
}

}  // namespace GenoSprint
