// Texts, icons, bars and canvases set up from the design, the title text, the renaming aid, the icon artwork
// and the font lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/ScopedEnv.h"
#include "tests/uikit/UikitTestSupport.h"
#include "uikit/IconArt.h"
#include "uikit/KitFonts.h"
#include "uikit/TextWidgets.h"

using namespace StandardAssets;

namespace {

class WidgetsTest : public UikitTest::KitFixture {};

// The text is set before Init, which rewrites what it finds there. Each pass makes a new label, so
// no style carries over from the font tried before.
TEST_F(WidgetsTest, TextTakesTheKitFontUpperCaseAndBoldOnlyForSans) {
    MakeResources();
    for (UIFont font : {UIFont::Sans, UIFont::Valken, UIFont::Baloo}) {
        ConfigOverride choice(Config::DesignSettings.uiFont, font);
        engine::GameObject& go = engine::GameObject::Create("Label");
        auto& text = go.AddComponent<engine::Text>();
        text.SetText("Settings");
        go.AddComponent<TextScript>().Init(true);
        EXPECT_EQ(text.text(), "SETTINGS");
        EXPECT_EQ(text.fontStyle, font == UIFont::Sans ? engine::FontStyle::Bold : engine::FontStyle::Normal);
        EXPECT_EQ(text.font, Resources::GetFont());
    }
}

// Without resources Init has no artwork to show and must leave the image as it was. Once they
// exist, None displays the Ad icon, yet uiIcon still reports None, so the stored value and the
// picture can differ.
TEST_F(WidgetsTest, IconShowsTheKitIconAndKeepsItsSpriteBeforeResourcesExist) {
    engine::GameObject& go = engine::GameObject::Create("Icon");
    auto& image = go.AddComponent<engine::Image>();
    const auto own = engine::Sprite::BuiltIn(engine::Sprite::kCircle);
    image.sprite = own;
    auto& icon = go.AddComponent<IconScript>();
    icon.Init(UIIcon::Lock, true);
    EXPECT_EQ(image.sprite, own);
    MakeResources();
    icon.Init(UIIcon::None, false);
    EXPECT_EQ(image.sprite, Resources::scr->GetIcon(UIIcon::Ad));
    EXPECT_EQ(icon.uiIcon, UIIcon::None);
}

// The radius is a fraction of the bar's height of 40: a half gives 20, a quarter 10 and an eighth
// 5. The width of 300 plays no part.
TEST_F(WidgetsTest, BarCornersFollowTheShapeDesign) {
    struct Case {
        UIShapeDesign shape;
        float radius;
    };
    // The value 9 names no design. It stands for a case Init does not know, where the image keeps
    // the radius of 3 it was given beforehand.
    for (Case c : {Case{UIShapeDesign::round, 20}, Case{UIShapeDesign::rounded, 10},
                   Case{UIShapeDesign::edge, 5}, Case{static_cast<UIShapeDesign>(9), 3}}) {
        ConfigOverride shape(Config::DesignSettings.uiShapeDesign, c.shape);
        engine::RectTransform& rect = engine::RectTransform::CreateObject("Bar");
        rect.SetSizeDelta({300, 40});
        auto& image = rect.gameObject().AddComponent<engine::RoundedImage>();
        image.SetRadius(3);
        rect.gameObject().AddComponent<BarDesign>().Init();
        EXPECT_FLOAT_EQ(image.radius(), c.radius);
    }
}

// The switch lies between 0.59 and 0.6 of width over height. A 1080 by 2340 phone has 0.46 and
// matches the width (0); a 1200 by 1920 tablet has 0.625 and matches the height (1).
TEST_F(WidgetsTest, CanvasMatchesTheWidthOnTallPhonesAndTheHeightOnWiderScreens) {
    struct Case {
        float aspect, match;
    };
    for (Case c : {Case{0.5625f, 0}, Case{0.59f, 0}, Case{0.6f, 1}, Case{1080.0f / 2340.0f, 0},
                   Case{1200.0f / 1920.0f, 1}, Case{0.75f, 1}})
        EXPECT_FLOAT_EQ(CanvasSetup::MatchFor(c.aspect), c.match) << c.aspect;
    // The camera has to exist, with its tag and aspect, before the canvas wakes: the setup takes
    // both the match value and worldCamera from it.
    engine::GameObject& cam = engine::GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>().SetAspect(1200.0f / 1920.0f);
    engine::GameObject& go = engine::RectTransform::CreateObject("Canvas").gameObject();
    // The object is inactive while it is put together, so CanvasSetup finds the canvas and the
    // scaler when it starts. The results are read straight after activation, without running a
    // frame.
    go.SetActive(false);
    auto& canvas = go.AddComponent<engine::Canvas>();
    auto& scaler = go.AddComponent<engine::CanvasScaler>();
    go.AddComponent<CanvasSetup>();
    go.SetActive(true);
    EXPECT_EQ(scaler.uiScaleMode, engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler.referenceResolution, engine::Vector2(720, 1280));
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 1.0f);
    EXPECT_EQ(canvas.worldCamera.get(), engine::Camera::main());
}

// Put together inactive for the same reason as the canvas above: the title is written on
// activation, when the Text must be there and the configured title already replaced.
TEST_F(WidgetsTest, GameTitleShowsTheConfiguredTitle) {
    ConfigOverride title(Config::Settings.gameTitle, std::string("GENOSPRINT"));
    engine::GameObject& go = engine::GameObject::Create("Title");
    go.SetActive(false);
    auto& text = go.AddComponent<engine::Text>();
    go.AddComponent<GameTitleText>();
    go.SetActive(true);
    EXPECT_EQ(text.text(), "GENOSPRINT");
}

// An empty search text matches nothing, so "Keep" comes back unchanged. In "aaa" each of the three
// letters becomes "aa", which gives six; searching the inserted text again would never end.
TEST_F(WidgetsTest, StringReplaceRenamesTheActiveObjectsOfItsSubtree) {
    EXPECT_EQ(StringReplace::Replaced("OldButtonOld", "Old", "New"), "NewButtonNew");
    EXPECT_EQ(StringReplace::Replaced("aaa", "a", "aa"), "aaaaaa") << "replaced text is not searched again";
    EXPECT_EQ(StringReplace::Replaced("Keep", "", "x"), "Keep");
    engine::GameObject& root = engine::GameObject::Create("OldRoot");
    engine::GameObject& child = engine::GameObject::Create("OldChild", &root.transform());
    engine::GameObject& hidden = engine::GameObject::Create("OldHidden", &root.transform());
    hidden.SetActive(false);
    auto& rename = root.AddComponent<StringReplace>();
    // The two names are filled in after AddComponent, and the renaming shows after the first
    // frame, so a caller has until then to set them.
    rename.from = "Old";
    rename.to = "New";
    host.RunFrames(1);
    EXPECT_EQ(root.name(), "NewRoot");
    EXPECT_EQ(child.name(), "NewChild");
    EXPECT_EQ(hidden.name(), "OldHidden");
}

// Every icon of every version is drawn: some of its square is covered and some is not, and versions differ.
TEST_F(WidgetsTest, EveryIconIsRealArtworkAndEachVersionDrawsItsOwn) {
    // Walks the enum by number from 0 to Timer, so it relies on the values being consecutive and
    // on Timer being the last. An icon added behind Timer needs this bound moved.
    for (int i = 0; i <= static_cast<int>(UIIcon::Timer); ++i) {
        const auto icon = static_cast<UIIcon>(i);
        std::vector<std::vector<std::uint8_t>> rasters;
        for (Version version : {Version::Amur, Version::Koala, Version::Viper, Version::Cat}) {
            std::vector<std::uint8_t> coverage;
            IconArt(icon, version)->Rasterize(48, 48, coverage);
            int covered = 0;
            // A pixel counts as covered when more than about half of it is filled, so blended
            // edges do not all count.
            for (std::uint8_t c : coverage) covered += c > 128 ? 1 : 0;
            // Of the 48 * 48 = 2304 pixels, more than 115 and fewer than 1728 must be covered. An
            // empty drawing fails the first bound and a filled square the second.
            EXPECT_GT(covered, 48 * 48 / 20) << ToString(icon) << " " << ToString(version);
            EXPECT_LT(covered, 48 * 48 * 3 / 4) << ToString(icon) << " " << ToString(version);
            rasters.push_back(coverage);
        }
        // Index 0 holds Amur's raster. The whole pixel arrays are compared, so one differing pixel
        // is enough to count as a drawing of its own.
        for (std::size_t v = 1; v < rasters.size(); ++v)
            EXPECT_TRUE(rasters[v] != rasters[0]) << ToString(icon) << " version " << v;
    }
}

// Samples single points of the unit square with a pixel of 0.01, where a point well inside a shape
// gives 1 and one well outside gives 0. The cross is filled at its centre and empty at 0.4 from it
// along the middle line, between the diagonal arms.
TEST_F(WidgetsTest, TheLockHasItsKeyholeCutOutAndTheCrossIsOpenInItsCorners) {
    const auto lock = IconArt(UIIcon::Lock, Version::Amur);
    EXPECT_LT(lock->CoverageAt({0.5f, 0.35f}, 0.01f), 0.01f) << "keyhole";
    EXPECT_GT(lock->CoverageAt({0.3f, 0.25f}, 0.01f), 0.99f) << "body";
    const auto cross = IconArt(UIIcon::x, Version::Viper);
    EXPECT_GT(cross->CoverageAt({0.5f, 0.5f}, 0.01f), 0.99f);
    EXPECT_LT(cross->CoverageAt({0.5f, 0.9f}, 0.01f), 0.01f);
}

// The disc's right edge lies at 0.5 + 0.25 = 0.75. A point on the edge is half covered, one pixel
// further in is full and one pixel further out is empty. At size 16 a pixel is 0.0625, so those
// points are 0.6875 and 0.8125; the blend narrows as the size grows.
TEST_F(WidgetsTest, EdgesAreBlendedOverOnePixelAtAnySize) {
    engine::VectorArt disc;
    disc.Circle({0.5f, 0.5f}, 0.25f);
    for (int size : {16, 64, 256}) {
        const float pixel = 1.0f / static_cast<float>(size);
        EXPECT_NEAR(disc.CoverageAt({0.75f, 0.5f}, pixel), 0.5f, 1e-4f);
        EXPECT_FLOAT_EQ(disc.CoverageAt({0.75f - pixel, 0.5f}, pixel), 1.0f);
        EXPECT_FLOAT_EQ(disc.CoverageAt({0.75f + pixel, 0.5f}, pixel), 0.0f);
    }
}

// The second face sits where its Debian package installs it (an OpenType folder); the first is nowhere.
TEST_F(WidgetsTest, FontsAreFoundWhereTheirPackagesPutThemAndAMissingOneIsLoggedAndFallsBack) {
    SaveTest::TempFolder tree;
    const std::string system = tree.path() + "/system";
    const KitFontFace& present = KitFontFaces()[1];
    const std::string installed = system + "/fonts/opentype/" + present.folder + "/" + present.file;
    ASSERT_TRUE(engine::FileSystem::CreateDirectories(system + "/fonts/opentype/" + present.folder));
    // Four bytes are enough, because the test asks where the face is found and draws nothing with
    // it.
    ASSERT_TRUE(engine::FileSystem::WriteAtomically(installed, std::vector<std::uint8_t>{0, 1, 0, 0}));
    // Both search roots point into the temporary folder. Otherwise a font installed on the machine
    // running the test could be found for the first face, and no warning would come.
    ScopedEnv dataHome("XDG_DATA_HOME", (tree.path() + "/home").c_str());
    ScopedEnv dataDirs("XDG_DATA_DIRS", system.c_str());
    std::vector<std::string> warnings;
    // The sink writes into the local vector by reference, so it must be removed before that vector
    // goes away.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view m, std::string_view) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(m);
    });
    const auto found = LoadKitFonts(tree.path() + "/resources");
    // Removed ahead of the first ASSERT, which may leave the function early and would otherwise
    // keep the sink pointing at a dead vector.
    engine::Log::SetSink(nullptr);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->file, "") << "not there: the renderer's fallback face";
    EXPECT_EQ(found[1]->file, installed);
    // Exactly one warning: the face that was found must not cause one. The text has to name the
    // package to install and say that a fallback is used.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(KitFontFaces()[0].package), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("fallback"), std::string::npos) << warnings[0];
}

}  // namespace
