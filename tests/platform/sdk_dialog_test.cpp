/*
 * Drives ScriptedNativeDialog through its button answers and checks, in a shared journal, which
 * callbacks run and in what order. Answers come in two ways: straight from the test through
 * Answer, or from a script that the engine's frames play back once the dialog is attached. In
 * both, a button callback comes before the dismissal callback.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/HeadlessHost.h"
#include "platform/sdk/NativeDialog.h"

using namespace engine;

namespace {

// The callbacks keep a reference to the caller's journal, so that vector must outlive every dialog
// built from it.
AlertDialog Consent(std::vector<std::string>& journal) {
    return AlertDialog{"Important",
                       "By choosing OK, I agree with the Terms of Use.",
                       "OK",
                       "Terms of Use",
                       [&] { journal.push_back("positive"); },
                       [&] { journal.push_back("neutral"); },
                       [&] { journal.push_back("dismissed"); }};
}

}  // namespace

TEST(ScriptedNativeDialog, ButtonsCloseTheDialogSoTheDismissalFollows) {
    std::vector<std::string> journal;
    ScriptedNativeDialog dialog;
    dialog.Show(Consent(journal));
    ASSERT_TRUE(dialog.isShowing());
    EXPECT_EQ(dialog.current()->neutralButton, "Terms of Use");
    EXPECT_TRUE(dialog.Answer(DialogAnswer::Neutral));
    EXPECT_FALSE(dialog.isShowing());
    // With no dialog showing, an answer is refused and runs no callback, so the journal gains
    // nothing here.
    EXPECT_FALSE(dialog.Answer(DialogAnswer::Positive));
    dialog.Show(Consent(journal));
    dialog.Answer(DialogAnswer::Positive);
    EXPECT_EQ(journal, (std::vector<std::string>{"neutral", "dismissed", "positive", "dismissed"}));
    EXPECT_EQ(dialog.shown().size(), 2u);
}

TEST(ScriptedNativeDialog, ScriptedAnswersComeOneFrameAfterEachDialog) {
    Engine engine;
    HeadlessHost host(engine);
    ScriptedNativeDialog dialog;
    dialog.Attach(engine);
    std::vector<std::string> journal;
    // Shows itself again after every dismissal until accepted, as a consent prompt does.
    std::function<void()> show = [&] {
        AlertDialog d = Consent(journal);
        // Each dialog gets its own flag, shared by its two callbacks. The positive callback runs
        // before the dismissal, so the flag is already set when the dismissal decides whether to
        // show again.
        auto accepted = std::make_shared<bool>(false);
        d.onPositive = [&journal, accepted] {
            journal.push_back("positive");
            *accepted = true;
        };
        d.onDismissed = [&journal, &show, accepted] {
            journal.push_back("dismissed@" + std::to_string(Time::frameCount()));
            if (!*accepted) show();
        };
        dialog.Show(std::move(d));
    };
    dialog.ScriptAnswers({DialogAnswer::Neutral, DialogAnswer::Dismiss, DialogAnswer::Positive});
    show();
    // Three answers take frames 1 to 3; the two spare frames would expose a dialog shown again
    // after acceptance.
    host.RunFrames(5);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"neutral", "dismissed@1", "dismissed@2", "positive", "dismissed@3"}));
    EXPECT_FALSE(dialog.isShowing());
    EXPECT_EQ(dialog.shown().size(), 3u);
}
