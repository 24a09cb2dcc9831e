#pragma once
// The screens that stand in for the phone's native ones: the alert dialog (modal, Escape dismisses it),
// dressed like the kit's dialogs in the design in force, and the simulated full-screen ads (a countdown,
// then a close button; a tap elsewhere is a click on the ad).
// Both take the pointer before the game does and work the same with or without a window, so a scripted
// run taps the same buttons headless and windowed.
#include <optional>
#include <string>

#include "gl/GlRenderer.h"
#include "platform/render/Rect.h"
#include "platform/runtime/Input.h"
#include "platform/sdk/NativeDialog.h"
#include "platform/sdk/SimulatedAdNetwork.h"

namespace engine::desktop {

// Where the dialog's parts sit on a screen of this size (pixels, origin bottom left): the panel's face,
// the title's ribbon across its top edge, the title on the ribbon, the message and the buttons.
struct DialogLayout {
    Rect box, ribbon, title, message, positive, neutral;
    static DialogLayout For(int screenWidth, int screenHeight, bool hasNeutral);
};

struct AdLayout {
    Rect close;
    Rect countdown;
    static AdLayout For(int screenWidth, int screenHeight);
};

class DialogOverlay : public NativeDialog {
public:
    void Show(AlertDialog dialog) override;
    bool isShowing() const override { return current_.has_value(); }
    const AlertDialog* current() const { return current_ ? &*current_ : nullptr; }
    int shownCount() const { return shown_; }

    // A tap released at this pixel; true when the dialog took it (it takes every tap while open).
    bool Tap(Vector2 at, int screenWidth, int screenHeight);
    void Answer(DialogAnswer answer);
    void Paint(gl::ScreenPainter& painter, Vector2 pointer, bool pointerHeld) const;

private:
    std::optional<AlertDialog> current_;
    int shown_ = 0;
};

class AdScreen : public AdOverlay {
public:
    explicit AdScreen(SimulatedAdNetwork& network) : network_(network) {}
    void AdStarted(const AdShowInfo& ad) override;
    void AdEnded() override { showing_.reset(); }
    bool isShowing() const { return showing_.has_value(); }
    int shownCount() const { return shown_; }
    // Seconds until the close button appears.
    double SecondsLeft() const;

    bool Tap(Vector2 at, int screenWidth, int screenHeight);
    void Paint(gl::ScreenPainter& painter) const;

private:
    SimulatedAdNetwork& network_;
    std::optional<AdShowInfo> showing_;
    bool clicked_ = false;
    int shown_ = 0;
};

// Gives the pointer and Escape to an open overlay first and hides them from the game while one is open.
class OverlayInput : public InputSource, public gl::OverlayPainter {
public:
    OverlayInput(DialogOverlay& dialog, AdScreen& ads) : dialog_(dialog), ads_(ads) {}
    void SetSource(InputSource* source) { source_ = source; }
    // Painted under the dialog and the ad screen (the course designer's notes); not owned, may be null.
    void SetNotes(gl::OverlayPainter* notes) { notes_ = notes; }
    void Poll(InputState& state, std::int64_t frame, double realTime) override;
    void Paint(gl::ScreenPainter& painter) override;

private:
    InputSource* source_ = nullptr;
    gl::OverlayPainter* notes_ = nullptr;
    DialogOverlay& dialog_;
    AdScreen& ads_;
    InputState raw_;
    bool pressedOnOverlay_ = false;
    bool blockUntilRelease_ = false;
    Vector2 pointer_;
    bool held_ = false;
};

}  // namespace engine::desktop
