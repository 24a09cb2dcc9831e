#include "race/RaceScene.h"

#include <optional>

#include "lab/LabHooks.h"
#include "lab/LabPlayer.h"
#include "lab/LabScene.h"
#include "monetization/GameManager.h"
#include "platform/render/Camera.h"
#include "race/GameResources.h"
#include "race/LevelSpawnManager.h"
#include "race/LevelValues.h"
#include "race/PlayerScript.h"

namespace GenoSprint {
namespace {

using engine::GameObject;

GameObject& Child(const char* name, engine::Transform* parent, engine::Vector3 localPosition = {}) {
    GameObject& g = GameObject::Create(name, parent);
    g.transform().SetLocalPosition(localPosition);
    return g;
}

PlayerScript* RunnerOf(const LabPlayer& dinosaur) {
    if (GameResources* race = GameResources::scr)
        for (const auto& runner : race->players)
            if (PlayerScript* p = runner.get(); p && p->myLab.get() == &dinosaur) return p;
    return nullptr;
}

void HandOver() {
    GameResources* race = GameResources::scr;
    if (!race) return;
    if (GameObject* c = race->labCamera.get()) c->SetActive(false);
    if (GameObject* c = race->gameCamera.get()) c->SetActive(true);
    for (const auto& runner : race->players)
        if (PlayerScript* p = runner.get()) p->SetLabPlayerToGame();
}

}  // namespace

RaceObjects BuildRaceObjects(const LabObjects& lab, const LabContent& content) {
    RaceObjects race;
    GameObject& root = GameObject::Create("Race");
    race.registry = &root.AddComponent<GameResources>();
    race.registry->rightStats = content.rivalStartStats;
    race.registry->leftStats = content.rivalStartStats;
    race.levelValues = &Child("Level", &root.transform()).AddComponent<LevelValues>();
    const struct {
        const char* name;
        LabPlayer* dinosaur;
    } runners[] = {
        {"Runner Player", lab.player}, {"Runner Left", lab.leftRival}, {"Runner Right", lab.rightRival}};
    for (const auto& [name, dinosaur] : runners) {
        auto& runner = Child(name, &root.transform()).AddComponent<PlayerScript>();
        runner.isPlayer = race.runners.empty();
        runner.right = race.runners.size() == 2;
        runner.myLab = dinosaur;
        race.runners.push_back(&runner);
        race.registry->players.push_back(&runner);
    }
    GameObject& camera = Child("RaceCamera", &root.transform(), {0.0f, 4.0f, -8.0f});
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().depth = 1.0f;
    camera.SetActive(false);
    if (lab.labCamera) race.registry->labCamera = &lab.labCamera->gameObject();
    race.registry->gameCamera = &camera;
    return race;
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
    LevelNumbers::source = []() -> std::optional<LevelNumbers> {
        if (LevelSpawnManager* spawner = LevelSpawnManager::scr)
            return LevelNumbers{spawner->levelNumber, spawner->levelName, spawner->loops};
        return std::nullopt;
    };
}

}  // namespace GenoSprint
