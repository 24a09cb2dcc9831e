// Every screen of the game, headless, in every design version and colour design at the reference screen and
// the phone shapes: no two elements that take taps overlap, every tappable element lies inside the safe
// area, and nothing drawn leaves the screen. Walked: the menu over the lab (both lists), settings, the
// countdown, the race HUD, the win panel in each of its offers and the lose panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameStartup.h"
#include "app/Scenes.h"
#include "app/Subsystems.h"
#include "core/Config.h"
#include "core/SA.h"
#include "core/config/ConfigOverride.h"
#include "core/config/EnumNames.h"
#include "core/save/SaveRecord.h"
#include "core/screens/CanvasChecker.h"
#include "core/screens/CountdownScript.h"
#include "core/screens/StaticObjects.h"
#include "lab/ContainerHolder.h"
#include "lab/StartButton.h"
#include "platform/device/Application.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/runtime/Screen.h"
#include "platform/sdk/Sdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "rewards/EndItemContent.h"
#include "rewards/EndItemManager.h"
#include "tests/core/save/SaveTestSupport.h"
#include "uikit/KitLayout.h"

using namespace StandardAssets;

namespace {

struct Shape {
    const char* name;
    int width, height;
};
// Sizes are in pixels. The width stays at 720 for the phones and the height grows, so 1560 / 720
// gives 19.5 to 9 and 1680 / 720 gives 21 to 9. The names end up in test names, which is why the
// decimal point is written as an underscore.
constexpr Shape kShapes[] = {
    {"Reference", 720, 1280}, {"Phone9x19_5", 720, 1560}, {"Phone9x21", 720, 1680}, {"Tablet3x4", 960, 1280}};

struct LayoutCase {
    Version version;
    UIColorDesign colors;
    Shape shape;
};

// The full product of the choices: 4 versions, 2 colour designs and 4 shapes make 32 cases, so one
// more entry in a list multiplies the run time of the whole suite.
std::vector<LayoutCase> AllCases() {
    std::vector<LayoutCase> cases;
    for (Version v : {Version::Amur, Version::Koala, Version::Viper, Version::Cat})
        for (UIColorDesign c : {UIColorDesign::inner, UIColorDesign::mono})
            for (const Shape& s : kShapes) cases.push_back({v, c, s});
    return cases;
}

// gtest wants names that are unique and made of letters, digits and underscores. Version, colours
// and shape together tell two cases apart, so a new shape needs a name of its own.
std::string CaseName(const ::testing::TestParamInfo<LayoutCase>& info) {
    std::string name(ToString(info.param.version));
    return name.append("_").append(ToString(info.param.colors)).append("_").append(info.param.shape.name);
}

// Pixels with y growing upwards: y0 is the bottom edge and y1 the top edge. The safe area in Check
// and the gap between plate and bar rely on this.
struct ScreenRect {
    float x0, y0, x1, y1;
    bool Overlaps(const ScreenRect& o) const {
        // More than one pixel has to be shared on both axes, so neighbours that touch or round
        // into each other pass. Spans 0 to 100 and 99.5 to 200 share 0.5 and do not overlap; 0 to
        // 100 and 98 to 200 share 2 and do, if the other axis agrees.
        return std::min(x1, o.x1) - std::max(x0, o.x0) > 1.0f &&
               std::min(y1, o.y1) - std::max(y0, o.y0) > 1.0f;
    }
    bool Inside(const ScreenRect& o, float slack) const {
        return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
    }
};

std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    // Each step puts the slash in front and then the parent's name before it, so a Button in a
    // Panel in a Canvas reads "Canvas/Panel/Button".
    for (const engine::Transform* t = go.transform().parent(); t != nullptr; t = t->parent())
        path.insert(0, "/").insert(0, t->gameObject().name());
    return path;
}

// The object whose behaviour answers taps on a graphic: the nearest one on or above it.
const engine::GameObject* TapOwner(const engine::GameObject& go) {
    // The walk starts at the graphic itself, so a button's background and the label inside it both
    // resolve to the button. Check compares the returned pointers to tell elements apart, and a
    // null result means no object up the chain handles the tap.
    for (const engine::Transform* t = &go.transform(); t != nullptr; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (dynamic_cast<const engine::IPointerClickHandler*>(c.get()) != nullptr ||
                dynamic_cast<const engine::IPointerDownHandler*>(c.get()) != nullptr)
                return &t->gameObject();
    return nullptr;
}

class ScreenLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    // The overrides are members, so the design under test is in place before Boot builds a game
    // and holds over every reboot within the test.
    ScreenLayout()
        : version_(Config::DesignSettings.version, GetParam().version),
          colors_(Config::DesignSettings.uiColorDesign, GetParam().colors) {}
    ~ScreenLayout() override {
        // The process state and the screen size outlive this object, so they are put back here;
        // otherwise the next test would start with this case's shape.
        GenoSprint::ResetProcess();
        engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    }

    // A fresh start of the game from a save at `level` that owns every item reached before it, up to the
    // open menu.
    void Boot(int level) {
        // Boot runs several times in one test. The old game has to go before the shared state is
        // reset; assigning the new one directly would build it while the old one still exists.
        game_.reset();
        GenoSprint::ResetProcess();
        Data saved;
        saved.privacyPolicyAccepted = true;
        saved.currentLevel = level;
        saved.haveItems = {"DinoFoot", "DinoFly"};
        // An item shown twice counts as owned one level later. With an unlock level of 14 it is
        // owned in a save at level 14 if shown once, but from level 15 if shown twice.
        for (const auto& item : GenoSprint::EndItem::LoadShippedEndItems())
            if (item.itemName != "None" && item.unlockLevel + (item.showTwice ? 1 : 0) <= level)
                saved.haveItems.push_back(item.itemName);
        game_ = std::make_unique<Game>();
        engine::Screen::SetSize(GetParam().shape.width, GetParam().shape.height);
        engine::Application::SetPersistentDataPath(folder_.path());
        // The save must be on disk under the data path before StartGame, so that the start can
        // find it there.
        SaveTest::WriteBytes(folder_ / "data.dat", EncodeData(saved));
        GenoSprint::StartGame(game_->engine, game_->sdks, {});
        // The pointers are tested before use because the screen objects need not exist while the
        // scene is still loading. A failed assertion here leaves Boot alone and not the test, so
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(game_->host.RunUntil(
            [] {
                return engine::SceneManager::activeSceneIndex() == GenoSprint::kGameScene &&
                       CanvasChecker::scr && CanvasChecker::scr->menu &&
                       CanvasChecker::scr->menu->activeInHierarchy();
            },
            1200))
            << "dialogs " << game_->sdks.dialog.shown().size() << ", scene "
            << engine::SceneManager::activeSceneIndex();
        Settle();
    }

    // Check measures the graphics where they stand at that moment, so a change of screen is
    // followed by a call to this to let movement and fades finish.
    void Settle(float seconds = 2.0f) { game_->host.RunSeconds(seconds); }

    // A won or lost level with its panel up, the bar filled and the delayed links shown.
    void End(bool win) {
        SA::StartGame();
        Settle(0.5f);
        SA::End(win, 0.0f);
        Settle(6.0f);
    }

    // Works in two passes: the first tests each visible graphic against the screen and the safe
    // area and collects those that take taps, the second compares the collected ones in pairs. The
    // list spans all the walked canvases, so an overlap between two canvases is found too.
    void Check(const std::string& screen) {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        const ScreenRect whole{0.0f, 0.0f, w, h};
        struct Tappable {
            const engine::GameObject* owner;
            ScreenRect rect;
        };
        std::vector<Tappable> tappables;
        std::vector<engine::Graphic*> graphics;
        for (engine::Canvas* canvas : engine::Canvas::all()) {
            if (!canvas->isRootCanvas() || canvas->renderMode == engine::RenderMode::WorldSpace ||
                !canvas->isActiveAndEnabled() || canvas->gameObject().name() == "Fade")
                continue;
            // Reference units to pixels: insets of the safe area scale with the canvas.
            const float scale = canvas->scaleFactor();
            const ScreenRect safe{kSafeInsets.left * scale, kSafeInsets.bottom * scale,
                                  w - kSafeInsets.right * scale, h - kSafeInsets.top * scale};
            graphics.clear();
            canvas->CollectGraphics(graphics);
            for (engine::Graphic* g : graphics) {
                if (!g->isActiveAndEnabled() || g->InheritedAlpha() < 0.02f) continue;
                const auto corners = g->rectTransform()->GetWorldCorners();
                // Starts inside out, so the first corner replaces all four edges. The result is
                // the upright box around the corners, which for a rotated graphic is larger than
                // the graphic.
                ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
                for (const engine::Vector3& c : corners) {
                    const engine::Vector2 p = canvas->WorldToScreen(c);
                    r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
                }
                if (r.x1 - r.x0 < 1.0f || r.y1 - r.y0 < 1.0f) continue;
                // Leaving these out here also keeps them from the tap list; a veil that takes taps
                // would otherwise overlap every button on top of it.
                const bool fullScreen = r.x0 <= 1.0f && r.y0 <= 1.0f && r.x1 >= w - 1.0f && r.y1 >= h - 1.0f;
                if (fullScreen) continue;  // the sky and the veils
                EXPECT_TRUE(r.Inside(whole, 1.0f))
                    << screen << ": " << PathOf(g->gameObject()) << " leaves the screen";
                if (!g->raycastTarget) continue;
                const engine::GameObject* owner = TapOwner(g->gameObject());
                if (owner == nullptr) continue;
                EXPECT_TRUE(r.Inside(safe, 1.0f))
                    << screen << ": " << PathOf(*owner) << " is outside the safe area";
                // One entry per graphic, not per element, so the same owner can appear more than
                // once. The pair loop therefore skips pairs with equal owners.
                tappables.push_back({owner, r});
            }
        }
        for (std::size_t i = 0; i < tappables.size(); ++i)
            for (std::size_t j = i + 1; j < tappables.size(); ++j)
                if (tappables[i].owner != tappables[j].owner) {
                    EXPECT_FALSE(tappables[i].rect.Overlaps(tappables[j].rect))
                        << screen << ": " << PathOf(*tappables[i].owner) << " overlaps "
                        << PathOf(*tappables[j].owner);
                }
    }

    // The screen rectangle of everything drawn under the object named `name` (empty when it shows nothing).
    static bool DrawnRect(const char* name, ScreenRect& out) {
        engine::GameObject* root = engine::GameObject::Find(name);
        if (root == nullptr || !root->activeInHierarchy()) return false;
        bool any = false;
        for (engine::Graphic* g : root->GetComponentsInChildren<engine::Graphic>(false)) {
            // The conversion to pixels goes through the root canvas, as a graphic may belong to a
            // canvas nested inside it.
            engine::Canvas* canvas = g->canvas() ? g->canvas()->rootCanvas() : nullptr;
            if (canvas == nullptr || !g->isActiveAndEnabled() || g->InheritedAlpha() < 0.02f) continue;
            for (const engine::Vector3& c : g->rectTransform()->GetWorldCorners()) {
                const engine::Vector2 p = canvas->WorldToScreen(c);
                // The first corner replaces whatever the caller passed in, and later ones widen
                // it. Without that, an empty rectangle would drag the result to the screen's
                // corner at 0, 0. When nothing is drawn, out is left untouched.
                out = any ? ScreenRect{std::min(out.x0, p.x), std::min(out.y0, p.y), std::max(out.x1, p.x),
                                       std::max(out.y1, p.y)}
                          : ScreenRect{p.x, p.y, p.x, p.y};
                any = true;
            }
        }
        return any;
    }

    // The order of members matters: the SDKs and the host take a reference to the engine, so it is
    // built first and destroyed last.
    struct Game {
        engine::Engine engine;
        engine::HeadlessSdks sdks{engine};
        engine::HeadlessHost host{engine};
    };
    std::unique_ptr<Game> game_;

private:
    ConfigOverride<Version> version_;
    ConfigOverride<UIColorDesign> colors_;
    SaveTest::TempFolder folder_;
};

TEST_P(ScreenLayout, NoTappableElementsOverlapAndNothingLeavesTheScreen) {
    ASSERT_NO_FATAL_FAILURE(Boot(0));
    Check("menu and lab");
    if (GenoSprint::ContainerHolder::scr) {
        GenoSprint::ContainerHolder::scr->SetCurrentContainers(true);
        Settle(1.0f);
        Check("lab, epic list");
        // Back to the first list, so the screens that follow are walked from the state the menu
        // opened with.
        GenoSprint::ContainerHolder::scr->SetCurrentContainers(false);
    }
    StaticObjects::scr->OpenSettings();
    Settle(1.0f);
    Check("settings");
    StaticObjects::scr->OpenMenu();
    Settle(1.0f);
    // The start as the lab's start pad makes it: the level starts, the runners take over behind the fade
    // and the countdown runs.
    SA::StartGame();
    ASSERT_NE(GenoSprint::StartButton::scr, nullptr);
    GenoSprint::StartButton::scr->Change();
    // Short enough that the countdown is still up when it is checked; the further 4 seconds below
    // carry the game past it into the race.
    Settle(0.6f);
    ASSERT_NE(CountdownScript::scr, nullptr);
    EXPECT_TRUE(CountdownScript::scr->transform().GetChild(0)->gameObject().activeInHierarchy())
        << "the countdown's number shows";
    Check("countdown");
    Settle(4.0f);
    Check("race HUD");
    SA::SetFill(0.5f);
    Settle(0.2f);
    ScreenRect plate{}, bar{};
    // Both rectangles must be real before the gap is taken, since two empty ones would give 0 and
    // blame the layout for an object that is not drawn.
    ASSERT_TRUE(DrawnRect("LevelDisplay", plate) && DrawnRect("LevelFillBar", bar));
    // Bottom edge of the plate minus top edge of the bar: a plate starting at 1100 over a bar
    // ending at 1090 leaves 10 pixels and passes, while an overlap gives a negative number.
    EXPECT_GE(plate.y0 - bar.y1, 8.0f) << "the level plate touches the fill bar below it";
    SA::End(true, 0.0f);
    Settle(6.0f);
    Check("win panel, an item given");

    // The win panel's other offers: the bar part-way, an item offered for an ad, nothing more to reach;
    // and the lose panel.
    struct Offer {
        const char* screen;
        int level;
        bool win;
    };
    // The level picks the offer, because Boot derives the owned items from it. Each row boots
    // afresh, so nothing won or shown in the row before carries over.
    for (const Offer& offer :
         {Offer{"win panel, the bar part-way", 30, true}, Offer{"win panel, an item offered", 14, true},
          Offer{"win panel, every item owned", 45, true}, Offer{"lose panel", 2, false}}) {
        ASSERT_NO_FATAL_FAILURE(Boot(offer.level));
        End(offer.win);
        Check(offer.screen);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDesign, ScreenLayout, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
