// The start hint and the version line.
#include <gtest/gtest.h>

#include "core/config/ConfigOverride.h"
#include "core/screens/StartCondition.h"
#include "core/screens/VersionsText.h"
#include "platform/device/Application.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

using namespace StandardAssets;
using engine::GameObject;

namespace {

// Runs the start hint under each design version and checks the version line against the
// application version. Each HintCase pairs a design to configure with the image state expected
// once one frame has run, and StartHintTestName turns the same case into the test's name.
struct HintCase {
    Version version;
    bool imageEnabled;
};

class StartHintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(StartHintTest, ShowsTheConfiguredTextAndTheImageOnlyInTheAmurDesign) {
    ConfigOverride version(Config::DesignSettings.version, GetParam().version);
    engine::Engine engine;
    engine::HeadlessHost host(engine);
    GameObject& go = GameObject::Create("StartCondition");
    auto& hint = go.AddComponent<StartCondition>();
    hint.text = &GameObject::Create("Text", &go.transform()).AddComponent<engine::Text>();
    hint.image = &go.AddComponent<engine::Image>();
    hint.text->SetEnabled(false);
    // The image starts in the opposite state to the expected one, so a StartCondition that left it
    // alone would fail in each case: for Amur it starts off and has to be on after the frame.
    hint.image->SetEnabled(!GetParam().imageEnabled);
    host.RunFrames(1);
    EXPECT_EQ(hint.text->text(), "TAP TO START");
    EXPECT_TRUE(hint.text->enabled());
    EXPECT_EQ(hint.image->enabled(), GetParam().imageEnabled);
}

std::string StartHintTestName(const ::testing::TestParamInfo<HintCase>& p) {
    // Indexed by the numeric value of Version, so the order here has to follow the enumerators,
    // and a version added to the cases needs a name too.
    constexpr const char* versions[] = {"Amur", "Koala", "Viper", "Cat"};
    return std::string(versions[static_cast<int>(p.param.version)]);
}

INSTANTIATE_TEST_SUITE_P(Versions, StartHintTest,
                         ::testing::Values(HintCase{Version::Amur, true}, HintCase{Version::Koala, false},
                                           HintCase{Version::Viper, false}, HintCase{Version::Cat, false}),
                         StartHintTestName);

TEST(VersionLine, ReadsVersionAndTheApplicationVersion) {
    engine::Engine engine;
    engine::Application::SetVersion("1.4.2");
    GameObject& go = GameObject::Create("Version");
    auto& text = go.AddComponent<engine::Text>();
    go.AddComponent<VersionsText>();
    // No frame is run before this check, so the text has to be written while the component is
    // being added.
    EXPECT_EQ(text.text(), "VERSION 1.4.2");
    engine::Application::ResetForTests();
}

}  // namespace
