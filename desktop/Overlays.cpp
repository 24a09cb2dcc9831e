/*
 * Draws a modal dialog and a simulated full-screen ad over the game, and decides which pointer and
 * key input the game may still see. Each frame's input is first read into a private state; presses
 * that belong to an overlay become taps on it, and the game receives a filtered copy. The layouts
 * are computed afresh from the screen size for both painting and hit testing, so the drawn buttons
 * and the touch areas agree. Sizes are written in reference units and multiplied by one scale
 * factor, with y growing upwards.
 */
#include "desktop/Overlays.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Hash.h"
#include "platform/core/Log.h"
#include "platform/runtime/Screen.h"
#include "platform/sdk/FrameStamp.h"
#include "uikit/KitWidgets.h"
#include "uikit/PlatformDialogLook.h"
#include "uikit/TextWidgets.h"

namespace engine::desktop {

namespace {

constexpr NameHash kEscape = HashName("escape");

// Reference units to pixels, fitted like the game's canvases (whole reference screen visible).
float Scale(int w, int h) {
    // The smaller ratio wins, so nothing is cropped: a window twice the reference width but of the
    // reference height still gets a scale of 1.
    return std::min(static_cast<float>(w) / Screen::kReferenceWidth,
                    static_cast<float>(h) / Screen::kReferenceHeight);
}

Rect Centered(float cx, float cy, float w, float h) {
    return Rect(cx - w * 0.5f, cy - h * 0.5f, w, h);
}

// Takes the bytes from high to low as red, green and blue: 0x8000FF gives about 0.5, 0 and 1.
Color Rgb(unsigned hex, float a = 1.0f) {
    return Color(((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, a);
}

const Color kDim = Rgb(0x000000, 0.6f);

using StandardAssets::LayerColors;
using StandardAssets::PlatformDialogLook;
using Layers = StandardAssets::PlatformDialogLayers;

Rect Moved(const Rect& r, float dx, float dy) {
    return Rect(r.x + dx, r.y + dy, r.width, r.height);
}

// A corner radius beyond half the height would make the corners overlap; a radius of 60 on a
// height of 90 becomes 45.
float Clamped(float radius, float height) {
    return std::min(radius, height * 0.5f);
}

int Pixels(float size) {
    return static_cast<int>(std::lround(size));
}

// A kit panel over `r` (its face and the thickness under it): outline, back, the light strip along the
// top edge and the face, as the kit's layered shapes are built.
void LayeredPanel(gl::ScreenPainter& p, const Rect& r, const LayerColors& c, float radius, float thickness,
                  float s) {
    // radius and thickness arrive already in pixels; s is needed only for the outline, the gloss
    // strip and the small inset of the back. The layers must be painted from back to front, since
    // each one leaves just an edge of the one before it visible.
    const float o = Layers::kOutline * s, gloss = Layers::kGloss * s;
    const float rr = Clamped(radius, r.height - thickness);
    // The outline sticks out by half of o on each side, and its radius grows in proportion to the
    // height so that the corners follow the panel's.
    p.Panel(Rect(r.x - o * 0.5f, r.y - o * 0.5f, r.width + o, r.height + o), rr * (r.height + o) / r.height,
            c.outline);
    // The back starts one unit above the bottom and ends below the gloss strip, so it shows only
    // as the thickness under the face and not at the top edge.
    p.Panel(Rect(r.x, r.y + s, r.width, r.height - gloss - 2.0f * s), rr, c.back);
    p.Panel(Rect(r.x, r.y + thickness, r.width, r.height - thickness), rr, c.gloss);
    // Same bottom edge as the gloss layer but shorter by gloss, which leaves that much of the
    // lighter colour showing along the top.
    p.Panel(Rect(r.x, r.y + thickness, r.width, r.height - thickness - gloss), rr, c.face);
}

// Text with the kit's outline: the outline colour drawn around it, then the text.
void OutlinedLabel(gl::ScreenPainter& p, const Rect& r, const std::string& text, int size, Color color,
                   Color outline, float width) {
    // Eight copies, one per direction around the centre, form the outline. The text itself has to
    // come last or they would cover it.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) p.Label(Moved(r, dx * width, dy * width), text, size, outline);
    p.Label(r, text, size, color);
}

// The main button as a kit button: its outline a little below the face, the thickness under the face, the
// face with its shine band, the label in the kit's case. Pressed, the face sinks onto its thickness.
void KitButton(gl::ScreenPainter& p, const Rect& r, const PlatformDialogLook& look, const std::string& label,
               float s, bool pressed) {
    const float inset = Layers::kButtonFaceInset * s;
    const Rect face0(r.x + inset * 0.5f, r.y + inset * 0.5f, r.width - inset, r.height - inset);
    const float radius = Clamped(look.buttonRadius * s, face0.height);
    // The pressed face drops by exactly the offset of the back layer painted below, so it hides
    // the thickness. Shine and label are placed from this rectangle and sink with it, while the
    // touch area stays where it was.
    const Rect face = pressed ? Moved(face0, 0.0f, -Layers::kButtonBackDrop * s) : face0;
    p.Panel(Moved(r, 0.0f, -Layers::kButtonOutlineDrop * s), Clamped(look.buttonRadius * s, r.height),
            look.positive.outline);
    p.Panel(Moved(face0, 0.0f, -Layers::kButtonBackDrop * s), radius, look.positive.back);
    p.Panel(face, radius, look.positive.face);
    if (look.shineOn) {
        // The band is worked out in reference units, hence the divisions by s; its position is an
        // offset from the face's centre and is scaled back to pixels.
        const StandardAssets::ShineBand band =
            StandardAssets::ShineBandOn({face.width / s, face.height / s}, radius / s);
        const Vector2 at = face.center() + band.position * s;
        p.Panel(Centered(at.x, at.y, band.size.x * s, band.size.y * s), band.radius * s, look.shine);
    }
    p.Label(face, StandardAssets::KitCase(label), Pixels(34.0f * s), look.positiveLabel,
            TextAnchor::MiddleCenter, false);
}

// The other button as the kit's see-through plate (like "NO, THANKS" under a win panel).
void PlateButton(gl::ScreenPainter& p, const Rect& r, const PlatformDialogLook& look,
                 const std::string& label, float s, bool pressed) {
    const Rect plate = pressed ? Moved(r, 0.0f, -3.0f * s) : r;
    // A radius of half the height gives fully round ends.
    p.Panel(plate, plate.height * 0.5f, look.neutralPlate);
    p.Label(plate, StandardAssets::KitCase(label), Pixels(30.0f * s), look.neutralLabel,
            TextAnchor::MiddleCenter, false);
}

}  // namespace

// Tap and Paint must pass the same hasNeutral, or the positive button would be drawn in one place
// and hit in another. Without a neutral button, that rectangle keeps its default value.
DialogLayout DialogLayout::For(int w, int h, bool hasNeutral) {
    const float s = Scale(w, h);
    // In the lower part of the screen, so the game's title above stays readable.
    const float cx = w * 0.5f, cy = h * 0.5f - 330.0f * s;
    DialogLayout l;
    l.box = Centered(cx, cy, 620.0f * s, 440.0f * s);
    // The title's ribbon straddles the panel's top edge, as on the kit's own dialog.
    l.ribbon = Centered(cx, l.box.yMax(), 460.0f * s, 96.0f * s);
    l.title = Rect(l.ribbon.x + 20 * s, l.ribbon.y + Layers::kRibbonThickness * s, l.ribbon.width - 40 * s,
                   l.ribbon.height - (Layers::kRibbonThickness + Layers::kGloss) * s);
    // At a scale of 1 and measured from the box's bottom, the buttons span 40 to 130, the message
    // 150 to 360, and the ribbon starts at 392, so the three do not touch.
    l.message = Rect(l.box.x + 40 * s, l.box.y + 150 * s, l.box.width - 80 * s, 210 * s);
    const float bw = 260.0f * s, bh = 90.0f * s, by = l.box.y + 40 * s + bh * 0.5f;
    if (hasNeutral) {
        // With centres 145 units either side of the middle and a width of 260, the buttons leave a
        // gap of 30 between them and 35 to each edge of the box.
        l.neutral = Centered(cx - 145 * s, by, bw, bh);
        l.positive = Centered(cx + 145 * s, by, bw, bh);
    } else {
        l.positive = Centered(cx, by, bw, bh);
    }
    return l;
}

AdLayout AdLayout::For(int w, int h) {
    const float s = Scale(w, h);
    AdLayout l;
    l.close = Rect(w - 130.0f * s, h - 130.0f * s, 96.0f * s, 96.0f * s);
    // The countdown shares the close button's square, so the number turns into the X in place.
    l.countdown = l.close;
    return l;
}

// [SECTION] dialog

void DialogOverlay::Show(AlertDialog dialog) {
    // The replaced dialog is dropped without running its callbacks here. The shown count goes up
    // for a replacement as well.
    if (current_) Log::Info("Dialog: replacing the open dialog '" + current_->title + "'");
    current_ = std::move(dialog);
    ++shown_;
}

// Dismiss runs onDismissed alone; the button answers run their own callback first and onDismissed
// after it. With no dialog open this does nothing.
void DialogOverlay::Answer(DialogAnswer answer) {
    if (!current_) return;
    // Taken out first: a callback may show the dialog again.
    AlertDialog closing = std::move(*current_);
    // Moving the value out leaves the optional engaged, so without the reset isShowing would stay
    // true. Resetting after the callbacks instead would wipe out a dialog that one of them had
    // just shown.
    current_.reset();
    if (answer == DialogAnswer::Positive && closing.onPositive) closing.onPositive();
    if (answer == DialogAnswer::Neutral && closing.onNeutral) closing.onNeutral();
    if (closing.onDismissed) closing.onDismissed();
}

bool DialogOverlay::Tap(Vector2 at, int w, int h) {
    if (!current_) return false;
    DialogLayout l = DialogLayout::For(w, h, !current_->neutralButton.empty());
    if (l.positive.Contains(at))
        Answer(DialogAnswer::Positive);
    else if (!current_->neutralButton.empty() && l.neutral.Contains(at))
        Answer(DialogAnswer::Neutral);
    // Taps beside the buttons are swallowed too, which makes the dialog modal.
    return true;
}

void DialogOverlay::Paint(gl::ScreenPainter& p, Vector2 pointer, bool held) const {
    if (!current_) return;
    const int w = p.width(), h = p.height();
    const float s = Scale(w, h);
    const bool neutral = !current_->neutralButton.empty();
    const DialogLayout l = DialogLayout::For(w, h, neutral);
    // The kit's face and colours, like the kit's own dialogs; the fallback face while no kit is loaded.
    const PlatformDialogLook look = StandardAssets::CurrentPlatformDialogLook();
    p.UseFont(look.font.get());
    p.Panel(Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0.0f, look.veil);
    LayeredPanel(p, l.box, look.panel, look.panelRadius * s, Layers::kPanelThickness * s, s);
    LayeredPanel(p, l.ribbon, look.ribbon, look.panelRadius * s, Layers::kRibbonThickness * s, s);
    p.Label(l.title, StandardAssets::KitCase(current_->title), Pixels(46.0f * s), look.title,
            TextAnchor::MiddleCenter, false);
    OutlinedLabel(p, l.message, current_->message, Pixels(32.0f * s), look.message, look.messageOutline,
                  2.0f * s);
    // The pressed look needs the pointer held and still over the button, so sliding off raises it
    // again.
    KitButton(p, l.positive, look, current_->positiveButton, s, held && l.positive.Contains(pointer));
    if (neutral)
        PlateButton(p, l.neutral, look, current_->neutralButton, s, held && l.neutral.Contains(pointer));
    // Put back so that later painting does not inherit the kit's font.
    p.UseFont(nullptr);
}

// [SECTION] ads

void AdScreen::AdStarted(const AdShowInfo& ad) {
    showing_ = ad;
    clicked_ = false;
    ++shown_;
}

double AdScreen::SecondsLeft() const {
    if (!showing_) return 0.0;
    // An ad of 5 seconds started at 100 has 1.5 left at 103.5; from 105 on the result stays 0.
    return std::max(0.0, showing_->startRealTime + showing_->lengthSeconds - FrameStamp::Now().realTime);
}

bool AdScreen::Tap(Vector2 at, int w, int h) {
    if (!showing_) return false;
    AdLayout l = AdLayout::For(w, h);
    // Until the countdown ends, a tap on the close square does nothing, and it does not count as a
    // click either. Elsewhere, only the first tap of each ad is reported as a click. The ad stays
    // up until AdEnded clears it.
    if (SecondsLeft() <= 0.0 && l.close.Contains(at)) {
        network_.CloseShowingAd();
    } else if (!clicked_ && !l.close.Contains(at)) {
        clicked_ = true;
        network_.ClickShowingAd();
    }
    return true;
}

void AdScreen::Paint(gl::ScreenPainter& p) const {
    if (!showing_) return;
    const int w = p.width(), h = p.height();
    const float s = Scale(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const bool rewarded = showing_->format == AdFormat::Rewarded;
    p.Panel(Rect(0, 0, fw, fh), 0.0f, rewarded ? Rgb(0x400080) : Rgb(0x002F80));
    p.Panel(Centered(fw * 0.5f, fh * 0.55f, 560 * s, 560 * s), 80 * s,
            rewarded ? Rgb(0x8000FF) : Rgb(0x005EFF));
    p.Panel(Centered(fw * 0.5f, fh * 0.55f + 12 * s, 520 * s, 520 * s), 70 * s,
            rewarded ? Rgb(0xBF00FF) : Rgb(0x00A2FF));
    p.Label(Centered(fw * 0.5f, fh * 0.60f, 500 * s, 120 * s), "AD", static_cast<int>(std::lround(120 * s)),
            Color::white());
    p.Label(Centered(fw * 0.5f, fh * 0.47f, 500 * s, 80 * s), rewarded ? "Rewarded video" : "Interstitial",
            static_cast<int>(std::lround(40 * s)), Color::white());
    p.Label(Centered(fw * 0.5f, fh * 0.22f, 640 * s, 80 * s),
            clicked_ ? "Opened the advertiser" : "Simulated ad - tap to visit",
            static_cast<int>(std::lround(30 * s)), Rgb(0xBFF4FF));
    AdLayout l = AdLayout::For(w, h);
    double left = SecondsLeft();
    p.Panel(l.close, l.close.width * 0.5f, Rgb(0x000000, 0.55f));
    // Rounding up shows 1.5 as 2 and 0.2 as 1, so the X appears at the moment Tap begins to accept
    // closing.
    std::string label = left > 0.0 ? std::to_string(static_cast<int>(std::ceil(left))) : "X";
    p.Label(l.close, label, static_cast<int>(std::lround(44 * s)), Color::white(), TextAnchor::MiddleCenter,
            false);
}

// [SECTION] input

void OverlayInput::Poll(InputState& state, std::int64_t frame, double realTime) {
    // The source writes into a state of our own, so that a press hidden from the game still ends in a
    // release.
    raw_.BeginFrame();
    if (source_) source_->Poll(raw_, frame, realTime);
    pointer_ = raw_.pointerPosition;
    held_ = raw_.pointerHeld;
    // Read before any tap is handled, so the release that closes an overlay is still hidden from
    // the game in this frame.
    const bool open = dialog_.isShowing() || ads_.isShowing();
    if (open || pressedOnOverlay_) {
        const int w = Screen::width(), h = Screen::height();
        if (raw_.pointerDown) pressedOnOverlay_ = true;
        // A release counts as a tap only if its press began while an overlay was open. A finger
        // already down when the dialog appears therefore cannot answer it by lifting. A press and
        // release within one poll still work.
        if (raw_.pointerUp && pressedOnOverlay_) {
            pressedOnOverlay_ = false;
            if (!ads_.Tap(raw_.pointerPosition, w, h)) dialog_.Tap(raw_.pointerPosition, w, h);
        }
        if (raw_.pointerUp) pressedOnOverlay_ = false;
    }
    state.pointerPosition = raw_.pointerPosition;
    state.keysDown.assign(raw_.keysDown.begin(), raw_.keysDown.end());
    auto& keys = state.keysDown;
    // Only Escape is withheld, and only for a dialog; other keys reach the game even under an
    // overlay.
    if (dialog_.isShowing() && std::find(keys.begin(), keys.end(), kEscape) != keys.end()) {
        keys.erase(std::remove(keys.begin(), keys.end(), kEscape), keys.end());
        dialog_.Answer(DialogAnswer::Dismiss);
    }
    // The game sees no press, hold or release that belongs to an overlay.
    const bool hidden = open || pressedOnOverlay_ || blockUntilRelease_;
    // Updated after hidden is computed, because the release frame needs the old value. If Escape
    // closes the dialog while the pointer is held, this stays true through the hold; on release
    // hidden still reads true, then this turns false, and the next press reaches the game.
    blockUntilRelease_ = (open && raw_.pointerHeld) || (blockUntilRelease_ && raw_.pointerHeld);
    state.pointerDown = hidden ? false : raw_.pointerDown;
    state.pointerUp = hidden ? false : raw_.pointerUp;
    state.pointerHeld = hidden ? false : raw_.pointerHeld;
    state.touchCount = hidden ? 0 : raw_.touchCount;
}

void OverlayInput::Paint(gl::ScreenPainter& painter) {
    if (notes_) notes_->Paint(painter);
    ads_.Paint(painter);
    // The pointer position and hold are those saved by the latest Poll, unfiltered, so buttons can
    // look pressed while the game sees no press.
    dialog_.Paint(painter, pointer_, held_);
}

}  // namespace engine::desktop
