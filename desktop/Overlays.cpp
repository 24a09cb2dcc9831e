#include "desktop/Overlays.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Hash.h"
#include "platform/core/Log.h"
#include "platform/runtime/Screen.h"
#include "platform/sdk/FrameStamp.h"
#include "uikit/Resources.h"

namespace engine::desktop {

namespace {

constexpr NameHash kEscape = HashName("escape");

// Reference units to pixels, fitted like the game's canvases (whole reference screen visible).
float Scale(int w, int h) {
    return std::min(static_cast<float>(w) / Screen::kReferenceWidth,
                    static_cast<float>(h) / Screen::kReferenceHeight);
}

Rect Centered(float cx, float cy, float w, float h) {
    return Rect(cx - w * 0.5f, cy - h * 0.5f, w, h);
}

Color Rgb(unsigned hex, float a = 1.0f) {
    return Color(((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, a);
}

// Palette of the design kit: blue face, its darker back for button thickness, green for the positive.
const Color kDim = Rgb(0x000000, 0.6f);
const Color kPanel = Rgb(0xFFFFFF);
const Color kTitle = Rgb(0x002F80);
const Color kText = Rgb(0x323232);
const Color kPositive = Rgb(0x00D258), kPositiveBack = Rgb(0x008060);
const Color kNeutral = Rgb(0x00A2FF), kNeutralBack = Rgb(0x005EFF);

void Button(gl::ScreenPainter& p, const Rect& r, Color face, Color back, const std::string& label, float s,
            bool pressed) {
    float depth = 8.0f * s;
    float radius = 30.0f * s;
    Rect faceRect = r;
    if (pressed) faceRect.y -= depth * 0.6f;
    p.Panel(Rect(r.x, r.y - depth, r.width, r.height), radius, back);
    p.Panel(faceRect, radius, face);
    p.Label(faceRect, label, static_cast<int>(std::lround(30.0f * s)), Color::white(),
            TextAnchor::MiddleCenter, false);
}

}  // namespace

DialogLayout DialogLayout::For(int w, int h, bool hasNeutral) {
    const float s = Scale(w, h);
    // In the lower part of the screen, so the game's title above stays readable.
    const float cx = w * 0.5f, cy = h * 0.5f - 330.0f * s;
    DialogLayout l;
    l.box = Centered(cx, cy, 620.0f * s, 440.0f * s);
    l.title = Rect(l.box.x + 40 * s, l.box.yMax() - 110 * s, l.box.width - 80 * s, 80 * s);
    l.message = Rect(l.box.x + 40 * s, l.box.y + 150 * s, l.box.width - 80 * s, 160 * s);
    const float bw = 260.0f * s, bh = 92.0f * s, by = l.box.y + 40 * s + bh * 0.5f;
    if (hasNeutral) {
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
    l.countdown = l.close;
    return l;
}

// [SECTION] dialog

void DialogOverlay::Show(AlertDialog dialog) {
    if (current_) Log::Info("Dialog: replacing the open dialog '" + current_->title + "'");
    current_ = std::move(dialog);
    ++shown_;
}

void DialogOverlay::Answer(DialogAnswer answer) {
    if (!current_) return;
    // Taken out first: a callback may show the dialog again.
    AlertDialog closing = std::move(*current_);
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
    return true;
}

void DialogOverlay::Paint(gl::ScreenPainter& p, Vector2 pointer, bool held) const {
    if (!current_) return;
    const int w = p.width(), h = p.height();
    const float s = Scale(w, h);
    const bool neutral = !current_->neutralButton.empty();
    DialogLayout l = DialogLayout::For(w, h, neutral);
    // The kit's face, like every text of the game; the fallback face while no kit is loaded.
    const std::shared_ptr<Font> kitFont = StandardAssets::Resources::GetFont();
    p.UseFont(kitFont.get());
    p.Panel(Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0.0f, kDim);
    p.Panel(Rect(l.box.x, l.box.y - 10 * s, l.box.width, l.box.height), 44.0f * s, Rgb(0x002F80, 0.35f));
    p.Panel(l.box, 44.0f * s, kPanel);
    p.Label(l.title, current_->title, static_cast<int>(std::lround(46.0f * s)), kTitle);
    p.Label(l.message, current_->message, static_cast<int>(std::lround(32.0f * s)), kText);
    Button(p, l.positive, kPositive, kPositiveBack, current_->positiveButton, s,
           held && l.positive.Contains(pointer));
    if (neutral)
        Button(p, l.neutral, kNeutral, kNeutralBack, current_->neutralButton, s,
               held && l.neutral.Contains(pointer));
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
    return std::max(0.0, showing_->startRealTime + showing_->lengthSeconds - FrameStamp::Now().realTime);
}

bool AdScreen::Tap(Vector2 at, int w, int h) {
    if (!showing_) return false;
    AdLayout l = AdLayout::For(w, h);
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
    const bool open = dialog_.isShowing() || ads_.isShowing();
    if (open || pressedOnOverlay_) {
        const int w = Screen::width(), h = Screen::height();
        if (raw_.pointerDown) pressedOnOverlay_ = true;
        if (raw_.pointerUp && pressedOnOverlay_) {
            pressedOnOverlay_ = false;
            if (!ads_.Tap(raw_.pointerPosition, w, h)) dialog_.Tap(raw_.pointerPosition, w, h);
        }
        if (raw_.pointerUp) pressedOnOverlay_ = false;
    }
    state.pointerPosition = raw_.pointerPosition;
    state.keysDown.assign(raw_.keysDown.begin(), raw_.keysDown.end());
    auto& keys = state.keysDown;
    if (dialog_.isShowing() && std::find(keys.begin(), keys.end(), kEscape) != keys.end()) {
        keys.erase(std::remove(keys.begin(), keys.end(), kEscape), keys.end());
        dialog_.Answer(DialogAnswer::Dismiss);
    }
    // The game sees no press, hold or release that belongs to an overlay.
    const bool hidden = open || pressedOnOverlay_ || blockUntilRelease_;
    blockUntilRelease_ = (open && raw_.pointerHeld) || (blockUntilRelease_ && raw_.pointerHeld);
    state.pointerDown = hidden ? false : raw_.pointerDown;
    state.pointerUp = hidden ? false : raw_.pointerUp;
    state.pointerHeld = hidden ? false : raw_.pointerHeld;
    state.touchCount = hidden ? 0 : raw_.touchCount;
}

void OverlayInput::Paint(gl::ScreenPainter& painter) {
    if (notes_) notes_->Paint(painter);
    ads_.Paint(painter);
    dialog_.Paint(painter, pointer_, held_);
}

}  // namespace engine::desktop
