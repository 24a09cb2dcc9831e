// The settings screen: toggles saved on every press, colours and labels per design, the privacy page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/ConfigOverride.h"
#include "core/screens/SettingsScript.h"
#include "tests/core/session/SessionTestSupport.h"

using namespace StandardAssets;
using engine::GameObject;

namespace {

// Records what the settings screen asks of a design-kit button.
class FakeButton : public DesignButton {
public:
    void SetColor(UIColors c) override { color = c; }
    void SetText(const std::string& t) override { text = t; }
    // Counts the restyling calls, which lets a test tell a button that was set up from one that
    // was never touched.
    void Init() override { ++inits; }
    // The start colour and text are values the screen does not set in these tests, so an untouched
    // button can be told from a changed one.
    UIColors color = UIColors::blue;
    std::string text = "AS DESIGNED";
    int inits = 0;
};

class SettingsScreenTest : public SessionTest::SessionFixture {
protected:
    // Builds the screen with four variants, each holding a sound and a haptic button, and enables
    // it at the end. Values and overrides must be set before the call, since the screen takes its
    // look from them when it is enabled.
    SettingsScript& Build() {
        engine.BeginBuild();
        GameObject& go = GameObject::Create("Settings");
        // Kept inactive while the fields are filled. The SetActive(true) after the build is what
        // makes the screen choose its variant and style the buttons, by then with every pointer in
        // place.
        go.SetActive(false);
        auto& screen = go.AddComponent<SettingsScript>();
        // Runs parallel to the names below: index i must mean the same variant in both arrays.
        SettingsScript::Version* slots[] = {&screen.Amur, &screen.Koala, &screen.Viper, &screen.Cat};
        const char* names[] = {"Amur", "Koala", "Viper", "Cat"};
        for (int i = 0; i < 4; ++i) {
            GameObject& variant = GameObject::Create(names[i], &go.transform());
            slots[i]->settings = &variant;
            slots[i]->soundButton =
                &GameObject::Create("Sound", &variant.transform()).AddComponent<FakeButton>();
            slots[i]->hapticButton =
                &GameObject::Create("Haptic", &variant.transform()).AddComponent<FakeButton>();
        }
        engine.EndBuild();
        go.SetActive(true);
        return screen;
    }
    // The cast is valid because Build puts a FakeButton into every slot.
    static FakeButton& Sound(SettingsScript::Version& v) { return static_cast<FakeButton&>(*v.soundButton); }
    static FakeButton& Haptic(SettingsScript::Version& v) {
        return static_cast<FakeButton&>(*v.hapticButton);
    }
};

TEST_F(SettingsScreenTest, EnablingShowsTheAmurVariantWithColoursAndLabels) {
    // Switched off before the screen is enabled, while sound keeps its default of on, so one build
    // shows both states: green "ON" and red "OFF".
    Values::hapticOn = false;
    SettingsScript& screen = Build();
    EXPECT_TRUE(screen.Amur.settings->activeSelf());
    EXPECT_FALSE(screen.Koala.settings->activeSelf());
    EXPECT_EQ(Sound(screen.Amur).color, UIColors::green);
    EXPECT_EQ(Sound(screen.Amur).text, "ON");
    EXPECT_EQ(Haptic(screen.Amur).color, UIColors::red);
    EXPECT_EQ(Haptic(screen.Amur).text, "OFF");
    EXPECT_EQ(Sound(screen.Amur).inits, 1);
    EXPECT_EQ(Sound(screen.Koala).inits, 0) << "only the current variant is restyled";
}

TEST_F(SettingsScreenTest, OtherDesignsShowTheStateByColourAndKeepTheirTexts) {
    for (Version version : {Version::Koala, Version::Viper, Version::Cat}) {
        ConfigOverride design(Config::DesignSettings.version, version);
        SettingsScript& screen = Build();
        // Picks the variant that belongs to the override of this pass; Cat is the remaining case,
        // since Amur is not in the list.
        SettingsScript::Version& current = version == Version::Koala   ? screen.Koala
                                           : version == Version::Viper ? screen.Viper
                                                                       : screen.Cat;
        EXPECT_TRUE(current.settings->activeSelf());
        EXPECT_FALSE(screen.Amur.settings->activeSelf());
        EXPECT_EQ(Sound(current).color, UIColors::green);
        EXPECT_EQ(Sound(current).text, "AS DESIGNED");
        EXPECT_EQ(Haptic(current).text, "AS DESIGNED");
        // Destruction takes effect in a frame, so one is run before the next pass builds another
        // screen and while this pass's override still applies.
        GameObject::Destroy(screen.gameObject());
        host.RunFrames(1);
    }
}

TEST_F(SettingsScreenTest, EveryToggleIsSavedAtOnce) {
    SettingsScript& screen = Build();
    // The screen takes the option as a plain int, hence the casts.
    screen.ChangeOption(static_cast<int>(SettingsScript::Option::Sound));
    EXPECT_FALSE(Values::soundOn);
    // SavedData reads and decodes the file anew on each call, so this checks what reached the disk
    // and not just the value in memory.
    EXPECT_FALSE(SavedData().soundOn);
    EXPECT_EQ(Sound(screen.Amur).color, UIColors::red);
    EXPECT_EQ(Sound(screen.Amur).text, "OFF");
    screen.ChangeOption(static_cast<int>(SettingsScript::Option::Haptic));
    EXPECT_FALSE(SavedData().hapticOn);
    // The second press of the same option turns it back on, which shows that the file follows both
    // directions.
    screen.ChangeOption(static_cast<int>(SettingsScript::Option::Haptic));
    EXPECT_TRUE(SavedData().hapticOn);
    EXPECT_EQ(Haptic(screen.Amur).color, UIColors::green);
}

TEST_F(SettingsScreenTest, ThePrivacyPageOpensThePolicyAndAlsoSaves) {
    SettingsScript& screen = Build();
    // Without this check, a file left from the set-up could pass for the one the press has to
    // write.
    ASSERT_FALSE(SaveFileExists());
    screen.ChangeOption(static_cast<int>(SettingsScript::Option::PrivacyPolicy));
    // Compares the whole list, so the page must be opened exactly once and nothing else with it.
    EXPECT_EQ(engine::Application::recordingBrowser().opened(),
              std::vector<std::string>{Config::MarketingSettings.privacyPolicyURL});
    EXPECT_TRUE(SaveFileExists());
    // The save must come without a side effect: neither toggle may change when the privacy page is
    // opened.
    EXPECT_TRUE(Values::soundOn);
    EXPECT_TRUE(Values::hapticOn);
}

}  // namespace
