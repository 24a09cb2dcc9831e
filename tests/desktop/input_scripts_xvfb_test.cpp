// The input scripts the desktop ships (scripts/play.sh, the docs' screenshots and the install test run
// them) do what their first lines say, without the development keys: the demo answers the consent dialog
// and waits at the menu; the hint script plays level 1 as the hint's hand shows and wins it. Each in a
// window as well as headless, since the dialog's buttons are where the window draws them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/desktop/XvfbGame.h"

using namespace DesktopTest;

namespace {

using Json = nlohmann::json;

// What a run of a script leaves: the summary's lines and the probe's last line, with the first frames at
// which the probe saw the race run and the race's hint gone again (-1: never). Tidy takes the moves of its
// JSON member for a throw, which nlohmann::json's noexcept move is not.
// NOLINTNEXTLINE(bugprone-exception-escape)
struct ScriptRun {
    std::string summary;
    Json last;
    int raceFrom = -1;
    int raceHintGoneFrom = -1;
    bool raceHintShown = false;
};

class InputScripts : public XvfbGame {
protected:
    ScriptRun Play(const std::string& script, int frames, bool windowed) {
        std::ofstream(Path("input.txt"), std::ios::trunc)
            << Slurp(std::string(GS_SOURCE_DIR) + "/desktop/" + script);
        const std::string data = Path(std::string(windowed ? "window-" : "headless-") + script);
        ScriptRun run;
        run.summary =
            Game({"--frames", std::to_string(frames), "--data", data, "--probe", data + ".jsonl"}, windowed)
                .output;
        std::istringstream lines(Slurp(data + ".jsonl"));
        for (std::string text; std::getline(lines, text);) {
            run.last = Json::parse(text);
            const int frame = run.last["frame"].get<int>();
            if (!run.last["flow"]["race"].get<bool>()) continue;
            if (run.raceFrom < 0) run.raceFrom = frame;
            const bool hint = !run.last["hint"].is_null();
            run.raceHintShown = run.raceHintShown || hint;
            if (run.raceHintShown && !hint && run.raceHintGoneFrom < 0) run.raceHintGoneFrom = frame;
        }
        return run;
    }
    static bool ConsentAnswered(const ScriptRun& run) {
        return run.summary.find("consent dialog:   shown 1 time(s)\n") != std::string::npos;
    }
};

TEST_F(InputScripts, TheDemoAnswersTheConsentDialogAndWaitsAtTheMenu) {
    for (bool windowed : {false, true}) {
        const ScriptRun run = Play("demo-input.txt", 300, windowed);
        EXPECT_TRUE(ConsentAnswered(run)) << (windowed ? "window: " : "headless: ") << run.summary;
        EXPECT_EQ(run.last["flow"]["scene"], 1) << run.last;
        EXPECT_TRUE(run.last["flow"]["menu"].get<bool>()) << run.last;
    }
}

TEST_F(InputScripts, TheHintScriptSteersWhenTheHintAsksAndWinsLevelOne) {
    // In a window up to the steering (the window draws slowly); headless to the win panel.
    const ScriptRun window = Play("hint-input.txt", 820, true);
    EXPECT_TRUE(ConsentAnswered(window)) << window.summary;
    EXPECT_GT(window.raceFrom, 0) << "the start pad never started the race";
    EXPECT_TRUE(window.raceHintShown) << "no steering hint in the race";
    EXPECT_GT(window.raceHintGoneFrom, 0) << "the script's drag did not end the steering hint";

    const ScriptRun headless = Play("hint-input.txt", 3000, false);
    EXPECT_TRUE(ConsentAnswered(headless)) << headless.summary;
    EXPECT_EQ(headless.raceHintGoneFrom, window.raceHintGoneFrom);
    EXPECT_EQ(headless.last["flow"]["finished"], true) << headless.last;
    EXPECT_TRUE(headless.last["flow"]["winPanel"].get<bool>()) << headless.last;
}

}  // namespace
