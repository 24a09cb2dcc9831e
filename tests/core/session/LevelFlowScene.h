/*
 * Supplies a complete but minimal level scene that tests can load and reload. A test calls
 * Register once, loads the index through the engine, and then asks for objects by name with
 * Active. Each load runs Build again, so a reload yields new objects and pointers taken before it
 * no longer apply. There is no shop or chest canvas, so those two slots of the checker stay empty.
 */
#pragma once
// A small game scene for the level flow tests: the screen canvases, the screen switcher, the level flow
// with its four variants and the scene fade, registered as build index 1.
#include <string>

#include "core/screens/CanvasChecker.h"
#include "core/screens/CanvasType.h"
#include "core/screens/StaticObjects.h"
#include "core/session/GameScript.h"
#include "tests/core/session/SessionTestSupport.h"

namespace SessionTest {

struct LevelFlowScene {
    static constexpr int kIndex = 1;

    static void Register(int index = kIndex) {
        engine::SceneManager::Register(index, "Game", [](engine::Scene&) { Build(); });
    }

    static engine::GameObject& Canvas(StandardAssets::CanvasType type, const std::string& name) {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.AddComponent<StandardAssets::CanvasTypeHolder>().canvasType = type;
        return go;
    }

    // Both result panels start hidden and take the variant's name as a prefix, which is how tests
    // find them: "Amur" gives "AmurWin" and "AmurLose". The returned list fills the version, win
    // and lose fields in this order.
    static StandardAssets::GameScript::Version Variant(const std::string& name) {
        engine::GameObject& version = engine::GameObject::Create(name);
        engine::GameObject& win = engine::GameObject::Create(name + "Win", &version.transform());
        engine::GameObject& lose = engine::GameObject::Create(name + "Lose", &version.transform());
        win.SetActive(false);
        lose.SetActive(false);
        return {&version, &win, &lose};
    }

    static void Build() {
        using StandardAssets::CanvasType;
        engine::GameObject& screens = engine::GameObject::Create("Screens");
        auto& checker = screens.AddComponent<StandardAssets::CanvasChecker>();
        // The first entry spells out std::pair to fix the element type; the plain braces after it
        // convert to the same type.
        for (auto [type, name] : {std::pair{CanvasType::Game, "GameCanvas"},
                                  {CanvasType::Menu, "MenuCanvas"},
                                  {CanvasType::Settings, "SettingsCanvas"},
                                  {CanvasType::Level, "LevelCanvas"},
                                  {CanvasType::Coins, "CoinsCanvas"}})
            checker.c.emplace_back(&Canvas(type, name));
        screens.AddComponent<StandardAssets::StaticObjects>();
        auto& flow = engine::GameObject::Create("Flow").AddComponent<StandardAssets::GameScript>();
        flow.Amur = Variant("Amur");
        flow.Koala = Variant("Koala");
        flow.Viper = Variant("Viper");
        flow.Cat = Variant("Cat");
        engine::GameObject& fade = engine::GameObject::Create("Fade");
        // The image is in place and black before Fade is added to the same object.
        fade.AddComponent<engine::Image>().color = engine::Color::black();
        fade.AddComponent<StandardAssets::Fade>();
    }

    static bool Active(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        // A missing object counts as inactive. Only the object's own flag is read, so a panel can
        // count as active under a hidden variant.
        return go != nullptr && go->activeSelf();
    }
};

}  // namespace SessionTest
