// Canvas classification, the screen table, and the variant selection of the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/ConfigOverride.h"
#include "core/screens/CanvasChecker.h"
#include "core/screens/CanvasType.h"
#include "core/screens/MenuScript.h"
#include "core/screens/StaticObjects.h"
#include "platform/runtime/HeadlessHost.h"
#include "tests/support/CaseNames.h"

using namespace StandardAssets;
using engine::GameObject;

namespace {

// Checks how canvases are sorted into the checker's slots, which slots each open call leaves
// visible, and which menu variant stays active. Build creates the switcher and its canvases inside
// one engine build; the tests then reach them through the static scr pointers, call an open method
// and compare the string that Pattern makes of the slots. The menu tests use only the fixture's
// engine and collect the names of the active objects.
GameObject& Canvas(CanvasType type, const std::string& name) {
    GameObject& go = GameObject::Create(name);
    go.AddComponent<CanvasTypeHolder>().canvasType = type;
    return go;
}

class ScreensTest : public ::testing::Test {
protected:
    ~ScreensTest() override {
        // The destructor body runs before the engine member is destroyed. Both pointers are
        // static, so without the reset the next test could start with objects of this one.
        CanvasChecker::scr = nullptr;
        StaticObjects::scr = nullptr;
    }

    // Builds the switcher over canvases of the given types, in this order.
    void Build(const std::vector<CanvasType>& types) {
        // The list c is filled only after the checker has been added, so its start-up has to wait
        // for EndBuild; without the bracket it could classify an empty list.
        engine.BeginBuild();
        GameObject& go = GameObject::Create("Screens");
        auto& checker = go.AddComponent<CanvasChecker>();
        for (std::size_t i = 0; i < types.size(); ++i)
            checker.c.emplace_back(&Canvas(types[i], "Canvas" + std::to_string(i)));
        go.AddComponent<StaticObjects>();
        engine.EndBuild();
    }

    // Which screen canvases are active, in the order game menu settings level coins shop chest; '-' for a
    // missing one.
    static std::string Pattern() {
        // Dereferences scr unchecked, so Build has to come first.
        const CanvasChecker& c = *CanvasChecker::scr;
        std::string out;
        // The order of this list fixes the position of each digit: "0101100" means menu, level and
        // coins are active. An empty slot is tested first because it has no object to ask for its
        // state.
        for (const engine::Ref<GameObject>* slot :
             {&c.game, &c.menu, &c.settings, &c.level, &c.coins, &c.shop, &c.chest})
            out += !*slot ? '-' : ((*slot)->activeSelf() ? '1' : '0');
        return out;
    }

    engine::Engine engine;
};

// Holds one canvas for each slot that Pattern reads, so no '-' appears in the table's patterns.
const std::vector<CanvasType> kAllScreens{CanvasType::Game,  CanvasType::Menu,  CanvasType::Settings,
                                          CanvasType::Level, CanvasType::Coins, CanvasType::Shop,
                                          CanvasType::Chest};

TEST_F(ScreensTest, CanvasesAreClassifiedByTheirTypeAndALaterCanvasOfATypeWins) {
    engine.BeginBuild();
    GameObject& go = GameObject::Create("Screens");
    auto& checker = go.AddComponent<CanvasChecker>();
    GameObject& firstMenu = Canvas(CanvasType::Menu, "FirstMenu");
    GameObject& none = Canvas(CanvasType::None, "None");
    GameObject& game = Canvas(CanvasType::Game, "Game");
    GameObject& untyped = GameObject::Create("Untyped");
    GameObject& laterMenu = Canvas(CanvasType::Menu, "LaterMenu");
    // The two menus stand apart in the list, so the result shows that the later entry replaces the
    // earlier one and not merely its neighbour.
    for (GameObject* canvas : {&firstMenu, &none, &game, &untyped, &laterMenu})
        checker.c.emplace_back(canvas);
    // A null entry has to be passed over, as it has no type to read.
    checker.c.emplace_back(nullptr);
    engine.EndBuild();
    EXPECT_EQ(CanvasChecker::scr, &checker);
    EXPECT_EQ(checker.menu.get(), &laterMenu);
    EXPECT_EQ(checker.game.get(), &game);
    // The None canvas, the untyped object and the null entry belong to no slot; one filed under
    // any of these five would show up here.
    for (const engine::Ref<GameObject>* empty :
         {&checker.settings, &checker.level, &checker.coins, &checker.shop, &checker.chest})
        EXPECT_FALSE(*empty);
}

struct ScreenCase {
    const char* name;
    // A pointer to member lets a table row name the method to call; the test applies it to
    // StaticObjects::scr with ->*.
    void (StaticObjects::*open)();
    const char* pattern;  // game menu settings level coins shop chest
};

// The parameter comes from WithParamInterface because ScreensTest already derives from
// ::testing::Test, and TestWithParam would bring in a second such base.
class ScreenTableTest : public ScreensTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenTableTest, EachScreenShowsItsCanvases) {
    Build(kAllScreens);
    (StaticObjects::scr->*GetParam().open)();
    EXPECT_EQ(Pattern(), GetParam().pattern);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTableTest,
                         ::testing::Values(ScreenCase{"Menu", &StaticObjects::OpenMenu, "0101100"},
                                           ScreenCase{"Game", &StaticObjects::OpenGame, "1001100"},
                                           ScreenCase{"Settings", &StaticObjects::OpenSettings, "0010000"},
                                           ScreenCase{"Shop", &StaticObjects::OpenShop, "0000110"},
                                           ScreenCase{"Chest", &StaticObjects::OpenChest, "0000101"}),
                         [](const ::testing::TestParamInfo<ScreenCase>& screen) {
                             return std::string(screen.param.name);
                         });

TEST_F(ScreensTest, WithoutShopAndChestCanvasesTheShopShowsOnlyTheCoins) {
    Build({CanvasType::Game, CanvasType::Menu, CanvasType::Settings, CanvasType::Level, CanvasType::Coins});
    StaticObjects::scr->OpenShop();
    EXPECT_EQ(Pattern(), "00001--");
    // Starts from the state OpenShop left, so the coins canvas has to stay active through the
    // second call. The patterns "0000110" and "0000101" of the full table both shrink to "00001--"
    // here.
    StaticObjects::scr->OpenChest();
    EXPECT_EQ(Pattern(), "00001--");
}

struct VariantCase {
    Version version;
    const char* active;  // names of the active variants
};

class MenuVariantTest : public ScreensTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(MenuVariantTest, OnlyTheConfiguredVariantIsActive) {
    ConfigOverride version(Config::DesignSettings.version, GetParam().version);
    engine.BeginBuild();
    auto& menu = GameObject::Create("Menu").AddComponent<MenuScript>();
    // The variants are assigned after MenuScript is added, so the choice between them has to wait
    // for EndBuild.
    menu.Amur = &GameObject::Create("Amur");
    menu.Koala = &GameObject::Create("Koala");
    menu.Viper = &GameObject::Create("Viper");
    menu.Cat = &GameObject::Create("Cat");
    engine.EndBuild();
    std::string active;
    // The result of Find is dereferenced unchecked, so the lookup has to return inactive objects
    // as well. Names are joined with single spaces in this order, which the expected strings have
    // to follow.
    for (const char* name : {"Amur", "Koala", "Viper", "Cat"})
        if (GameObject::Find(name)->activeSelf()) active += std::string(active.empty() ? "" : " ") + name;
    EXPECT_EQ(active, GetParam().active);
}

// The last row casts 7, a value that none of the four named versions may have, and expects all
// four variants to stay active: an unknown version hides nothing.
INSTANTIATE_TEST_SUITE_P(Versions, MenuVariantTest,
                         ::testing::Values(VariantCase{Version::Amur, "Amur"},
                                           VariantCase{Version::Koala, "Koala"},
                                           VariantCase{Version::Viper, "Viper"},
                                           VariantCase{Version::Cat, "Cat"},
                                           VariantCase{static_cast<Version>(7), "Amur Koala Viper Cat"}),
                         [](const ::testing::TestParamInfo<VariantCase>& p) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, while "Amur Koala Viper Cat" contains spaces, so
                             // the text goes through CaseNames::Word first.
                             return "shows_" + CaseNames::Word(p.param.active);
                         });

}  // namespace
