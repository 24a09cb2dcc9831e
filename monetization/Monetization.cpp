/*
 * Wires analytics and ads into the game: it fills the session core's hooks, creates the objects
 * that carry the components and resets their shared state. The level hooks look up the current
 * GameManager at each call, so they can be connected before a scene exists and follow its
 * replacement. The analytics object is made per scene, while the ad controller is kept across
 * loads.
 */
#include "monetization/Monetization.h"

#include "core/session/SessionHooks.h"
#include "monetization/AdScript.h"
#include "monetization/AnalyticsServices.h"
#include "monetization/EventScript.h"
#include "monetization/GameManager.h"
#include "monetization/SessionEvents.h"
#include "platform/core/Log.h"
#include "platform/object/GameObject.h"

namespace GenoSprint {

using StandardAssets::SA;

namespace {

GameManager* LevelEvents() {
    if (GameManager* manager = GameManager::instance.get()) return manager;
    engine::Log::Error("SA: no GameManager in the scene; the level events are not sent");
    return nullptr;
}

}  // namespace

void ConnectMonetization() {
    SA::Hooks::levelStart = [] {
        if (GameManager* manager = LevelEvents()) manager->EventLevelStart();
    };
    SA::Hooks::levelEnd = [](bool levelWin) {
        if (GameManager* manager = LevelEvents()) manager->EventLevelEnd(levelWin);
    };
    SA::Hooks::sendEvents = &StandardAssets::SendSessionEvents;
    SA::Hooks::nextScene = &StandardAssets::EventScript::NextScene;
}

void ResetMonetizationState() {
    // Assigned in place because EventScript::s and debug_ are references into this object and must
    // see the new values.
    StandardAssets::EventScript::state = {};
    StandardAssets::AdScript::ResetClassState();
    StandardAssets::AnalyticsEventLog::Close();
    // LevelNumbers::source refers into this object, so it becomes empty too, and level events use
    // the counter until a source is connected again.
    LevelNumbers::connected = {};
}

void AddMonetization() {
    AddAnalytics();
    EnsureAdController();
}

StandardAssets::AdScript& EnsureAdController() {
    static engine::Ref<StandardAssets::AdScript> controller;
    // Later calls return the same controller; another is made only if this reference tests empty.
    if (!controller) {
        engine::GameObject& keeper = engine::GameObject::Create("AdController");
        engine::GameObject::DontDestroyOnLoad(keeper);
        controller = &StandardAssets::AddAdController(keeper);
    }
    return *controller;
}

engine::GameObject& AddAnalytics(engine::Transform* parent) {
    engine::GameObject& analytics = engine::GameObject::Create("Analytics", parent);
    analytics.AddComponent<StandardAssets::EventScript>();
    analytics.AddComponent<GameManager>();
    return analytics;
}

}  // namespace GenoSprint
