#pragma once
// Shared set-up of the level HUD tests: a fresh session with the kit's resources, the HUD built onto a level
// canvas and connected to the session facade.
#include <gtest/gtest.h>

#include "hud/LevelDisplay.h"
#include "hud/LevelHud.h"
#include "hud/StageScript.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/uikit/UikitTestSupport.h"

namespace HudTest {

class HudFixture : public UikitTest::KitFixture {
protected:
    // The HUD on a level canvas, its objects created as a scene builds them.
    GenoSprint::LevelHud BuildHud() {
        MakeResources();
        engine.BeginBuild();
        engine::GameObject& canvas = engine::RectTransform::CreateObject("LevelCanvas").gameObject();
        canvas.AddComponent<engine::Canvas>();
        const GenoSprint::LevelHud hud = GenoSprint::BuildLevelHud(canvas);
        engine.EndBuild();
        GenoSprint::ConnectHud();
        return hud;
    }
};

}  // namespace HudTest
