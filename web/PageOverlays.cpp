/*
 * Puts the game's dialogs, simulated ads and web links on the page, and takes the player's taps
 * back. Each call out goes through a small script function that copies its C strings before
 * returning, so temporaries may be passed. Answers come back later, between frames, when the
 * dialog or ad may already be gone; the receiving methods therefore check that it is still open
 * before they touch the page, the base dialog or the ad network.
 */
#include "web/PageOverlays.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Log.h"
#include "platform/runtime/Screen.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/FrameStamp.h"
#include "platform/ui/Text.h"
#include "uikit/PlatformDialogLook.h"

// clang-format off
EM_JS(void, gs_page_show_dialog, (const char* title, const char* message, const char* positive,
                                  const char* neutral, const char* look, const char* fontFile), {
    GenoSprintPage.showDialog(UTF8ToString(title), UTF8ToString(message), UTF8ToString(positive),
                              UTF8ToString(neutral), UTF8ToString(look), UTF8ToString(fontFile));
});
EM_JS(void, gs_page_hide_dialog, (), {
    GenoSprintPage.hideDialog();
});
EM_JS(void, gs_page_show_ad, (const char* format, double seconds), {
    GenoSprintPage.showAd(UTF8ToString(format), seconds);
});
EM_JS(void, gs_page_hide_ad, (), {
    GenoSprintPage.hideAd();
});
EM_JS(void, gs_page_open_url, (const char* url), {
    GenoSprintPage.openUrl(UTF8ToString(url));
});
// clang-format on

namespace engine::web {

namespace {

// Out-of-range channels are clamped first, then scaled to 0..255: 0.5 gives 127.5, rounded to 128.
// Alpha stays a fraction with three decimals, so it needs five characters and fits the buffer.
std::string CssColor(Color c) {
    const auto channel = [](float v) {
        return std::to_string(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    char alpha[16];
    std::snprintf(alpha, sizeof alpha, "%.3f", std::clamp(c.a, 0.0f, 1.0f));
    return "rgba(" + channel(c.r) + "," + channel(c.g) + "," + channel(c.b) + "," + alpha + ")";
}

// The name becomes the prefix of four properties: "ok" gives --ok-outline, --ok-back, --ok-gloss
// and --ok-face.
void AddLayers(std::string& css, const char* name, const StandardAssets::LayerColors& layers) {
    const std::string prefix = std::string("--") + name;
    css += prefix + "-outline:" + CssColor(layers.outline) + ";" + prefix + "-back:" + CssColor(layers.back) +
           ";" + prefix + "-gloss:" + CssColor(layers.gloss) + ";" + prefix +
           "-face:" + CssColor(layers.face) + ";";
}

// The kit's look as the page's style properties (page.css draws the dialog with them); lengths in
// hundredths of the stage's width, like the page's own.
std::string DialogStyle(const StandardAssets::PlatformDialogLook& look) {
    // A length of half the reference width becomes 50cqw, so the dialog scales with the stage.
    const auto width = [](float referencePixels) {
        return std::to_string(referencePixels * 100.0f / static_cast<float>(Screen::kReferenceWidth)) + "cqw";
    };
    std::string css = "--veil:" + CssColor(look.veil) + ";";
    AddLayers(css, "panel", look.panel);
    AddLayers(css, "ribbon", look.ribbon);
    AddLayers(css, "ok", look.positive);
    // With the shine off its property is still written, as fully transparent white.
    css += "--title:" + CssColor(look.title) + ";--message:" + CssColor(look.message) +
           ";--message-outline:" + CssColor(look.messageOutline) +
           ";--ok-label:" + CssColor(look.positiveLabel) + ";--plate:" + CssColor(look.neutralPlate) +
           ";--plate-label:" + CssColor(look.neutralLabel) +
           ";--shine:" + CssColor(look.shineOn ? look.shine : Color(1.0f, 1.0f, 1.0f, 0.0f)) +
           ";--panel-radius:" + width(look.panelRadius) + ";--button-radius:" + width(look.buttonRadius) +
           ";";
    return css;
}

}  // namespace

void PageDialog::Show(AlertDialog dialog) {
    // Copied before the move below, which hands the dialog and its callbacks to the base class.
    const std::string title = dialog.title, message = dialog.message;
    const std::string positive = dialog.positiveButton, neutral = dialog.neutralButton;
    ScriptedNativeDialog::Show(std::move(dialog));
    // Dressed like the kit's dialogs: its colours and its face (the page loads the face's file from the
    // module's file system).
    const StandardAssets::PlatformDialogLook look = StandardAssets::CurrentPlatformDialogLook();
    // Without a font the page gets an empty file name.
    const std::string style = DialogStyle(look), fontFile = look.font ? look.font->file : std::string();
    gs_page_show_dialog(title.c_str(), message.c_str(), positive.c_str(), neutral.c_str(), style.c_str(),
                        fontFile.c_str());
}

void PageDialog::AnswerFromPage(DialogAnswer answer) {
    if (!isShowing()) return;
    // Hidden before the answer is given: hiding afterwards would take down a dialog the callback
    // had just opened.
    gs_page_hide_dialog();
    // A callback may show the next dialog, which the page then shows.
    if (!Answer(answer)) Log::Warning("Dialog: the open dialog has no such button");
}

void PageAds::AdStarted(const AdShowInfo& ad) {
    ad_ = ad;
    showing_ = true;
    // Each ad may be clicked once, so the mark is cleared for the new one.
    clicked_ = false;
    gs_page_show_ad(std::string(AdFormatName(ad.format)).c_str(), ad.lengthSeconds);
}

void PageAds::AdEnded() {
    showing_ = false;
    gs_page_hide_ad();
}

// The countdown runs on real time: an ad of 5 s started at 10 s ignores the close button at 14.9 s
// and closes from 15 s on. An early tap on the button does nothing and is not a click either.
void PageAds::TapFromPage(bool onClose) {
    if (!showing_) return;
    const bool over = FrameStamp::Now().realTime >= ad_.startRealTime + ad_.lengthSeconds;
    if (onClose && over) {
        network_.CloseShowingAd();
    } else if (!onClose && !clicked_) {
        clicked_ = true;
        network_.ClickShowingAd();
    }
}

void PageBrowser::Open(std::string_view url) {
    if (!IsSafeWebAddress(url)) {
        Log::Warning("Browser: refused to open '" + std::string(url.substr(0, 200)) +
                     "' (not a plain web address)");
        return;
    }
    Log::Info("Browser: opening " + std::string(url));
    // A string_view need not end in a null, which the script's UTF8ToString relies on, hence the
    // copy.
    gs_page_open_url(std::string(url).c_str());
}

}  // namespace engine::web
