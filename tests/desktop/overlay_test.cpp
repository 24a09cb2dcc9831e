/*
 * Drives a dialog overlay with scripted taps and keys and checks which events the dialog answers
 * and which reach the game's InputState. A test queues events in OneFrame, and Frame() starts a
 * new input frame and polls them through OverlayInput. The dialog's callbacks append to calls, so
 * a test compares both which answers came and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/Overlays.h"
#include "platform/runtime/Screen.h"

using namespace engine;
using namespace engine::desktop;

namespace {

// Feeds one frame of pointer and key events.
class OneFrame : public InputSource {
public:
    std::vector<std::pair<char, Vector2>> pointer;  // 'd' down, 'u' up
    std::vector<std::string> keys;
    void Poll(InputState& state, std::int64_t, double) override {
        // A kind other than 'd' counts as a release.
        for (auto& [kind, at] : pointer) kind == 'd' ? state.Press(at) : state.Release(at);
        for (auto& k : keys) state.PressKey(k);
        // Emptying the queues delivers an event in one frame only; a later Frame() with nothing
        // queued is quiet.
        pointer.clear();
        keys.clear();
    }
};

// Members are initialised in declaration order: ads takes network, and input takes dialog and ads,
// so each must stay below what it is built from.
struct DialogFixture : ::testing::Test {
    DialogOverlay dialog;
    SimulatedAdNetwork network;
    AdScreen ads{network};
    OverlayInput input{dialog, ads};
    OneFrame source;
    InputState game;
    std::vector<std::string> calls;

    void SetUp() override {
        // The same size the tests pass to DialogLayout::For, so that the computed button centres
        // match the dialog on screen.
        Screen::SetSize(720, 1280);
        input.SetSource(&source);
    }
    void ShowConsent() {
        AlertDialog d;
        d.title = "Important";
        d.message = "By choosing OK, I agree with the Terms of Use.";
        d.positiveButton = "OK";
        d.neutralButton = "Terms of Use";
        d.onPositive = [this] { calls.push_back("positive"); };
        d.onNeutral = [this] { calls.push_back("neutral"); };
        d.onDismissed = [this] { calls.push_back("dismissed"); };
        dialog.Show(std::move(d));
    }
    // Press and release go into separate frames, so after a tap the game state shows the release
    // frame alone.
    void Tap(Vector2 at) {
        source.pointer = {{'d', at}};
        Frame();
        source.pointer = {{'u', at}};
        Frame();
    }
    void Frame() {
        game.BeginFrame();
        input.Poll(game, 0, 0.0);
    }
    Vector2 Centre(const Rect& r) { return r.center(); }
};

}  // namespace

TEST_F(DialogFixture, ButtonsAnswerThenDismissAndTheGameNeverSeesTheTap) {
    const DialogLayout layout = DialogLayout::For(720, 1280, true);
    struct Case {
        Rect target;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {layout.positive, {"positive", "dismissed"}},
        {layout.neutral, {"neutral", "dismissed"}},
        {layout.box, {}},  // a tap on the panel itself answers nothing and keeps the dialog open
    };
    for (const Case& c : cases) {
        // Also drops the "dismissed" that the clean-up at the end of the previous round may have
        // logged.
        calls.clear();
        ShowConsent();
        source.pointer = {{'d', Centre(c.target)}};
        Frame();
        EXPECT_FALSE(game.pointerDown);
        EXPECT_FALSE(game.pointerHeld);
        source.pointer = {{'u', Centre(c.target)}};
        Frame();
        EXPECT_FALSE(game.pointerUp);
        EXPECT_EQ(calls, c.expected);
        // An empty expectation doubles as the sign that the dialog stays open.
        EXPECT_EQ(dialog.isShowing(), c.expected.empty());
        // Closes the dialog that the tap on the panel left open, so that the next round starts
        // without one.
        dialog.Answer(DialogAnswer::Dismiss);
    }
}

TEST_F(DialogFixture, EscapeIsADismissalAndIsNotPassedOn) {
    ShowConsent();
    source.keys = {"escape"};
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"dismissed"}));
    EXPECT_FALSE(dialog.isShowing());
    EXPECT_TRUE(game.keysDown.empty());
    // Without a dialog Escape reaches the game.
    source.keys = {"escape"};
    Frame();
    EXPECT_EQ(game.keysDown.size(), 1u);
}

TEST_F(DialogFixture, ADismissalThatShowsTheDialogAgainLeavesItOpen) {
    // The consent flow shows the dialog anew from its dismissal callback while consent is missing.
    // Built whole: assigning the texts one by one trips GCC 12's -Wmaybe-uninitialized at -O3.
    const AlertDialog d{"Important", "", "OK", "", {}, {}, [this] {
                            calls.push_back("dismissed");
                            if (calls.size() < 2) dialog.Show({"Again", "", "OK", "", {}, {}, {}});
                        }};
    dialog.Show(d);
    // The callback runs inside Answer and calls Show there, so Answer must not close the dialog
    // after the callback returns. Here calls holds one entry, 1 < 2, and "Again" is shown; it has
    // no callbacks, which ends the chain.
    dialog.Answer(DialogAnswer::Dismiss);
    ASSERT_TRUE(dialog.isShowing());
    EXPECT_EQ(dialog.current()->title, "Again");
    EXPECT_EQ(dialog.shownCount(), 2);
}

TEST_F(DialogFixture, APressThatBeganOnTheDialogDoesNotReleaseIntoTheGame) {
    ShowConsent();
    const DialogLayout layout = DialogLayout::For(720, 1280, true);
    source.pointer = {{'d', Centre(layout.positive)}};
    Frame();
    source.pointer = {{'u', Centre(layout.positive)}};
    Frame();  // closes the dialog
    EXPECT_FALSE(game.pointerUp);
    Tap({100, 100});
    EXPECT_FALSE(game.pointerHeld);
    EXPECT_TRUE(game.pointerUp);  // the next tap is the game's again
}
