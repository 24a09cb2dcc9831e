/*
 * Connects the engine's dialogs, ads and browser to the page's GenoSprintPage object. The EM_JS
 * functions carry calls out to JavaScript, where UTF8ToString copies the C strings during the
 * call, so temporaries may be passed. Answers come back through the two FromPage methods, which
 * drop input that arrives when nothing is showing.
 */
#include "web/PageOverlays.h"

#include <emscripten.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/FrameStamp.h"

// clang-format off
EM_JS(void, gs_page_show_dialog, (const char* title, const char* message, const char* positive,
                                  const char* neutral), {
    GenoSprintPage.showDialog(UTF8ToString(title), UTF8ToString(message), UTF8ToString(positive),
                              UTF8ToString(neutral));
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

void PageDialog::Show(AlertDialog dialog) {
    // Copied because the dialog is moved away below, before the page needs its texts.
    const std::string title = dialog.title, message = dialog.message;
    const std::string positive = dialog.positiveButton, neutral = dialog.neutralButton;
    ScriptedNativeDialog::Show(std::move(dialog));
    gs_page_show_dialog(title.c_str(), message.c_str(), positive.c_str(), neutral.c_str());
}

void PageDialog::AnswerFromPage(DialogAnswer answer) {
    if (!isShowing()) return;
    // Hidden before Answer runs the callback; hiding afterwards would close a dialog that the
    // callback had just opened.
    gs_page_hide_dialog();
    // A callback may show the next dialog, which the page then shows.
    if (!Answer(answer)) Log::Warning("Dialog: the open dialog has no such button");
}

void PageAds::AdStarted(const AdShowInfo& ad) {
    ad_ = ad;
    showing_ = true;
    clicked_ = false;
    gs_page_show_ad(std::string(AdFormatName(ad.format)).c_str(), ad.lengthSeconds);
}

void PageAds::AdEnded() {
    showing_ = false;
    gs_page_hide_ad();
}

void PageAds::TapFromPage(bool onClose) {
    if (!showing_) return;
    // An ad of 5 seconds started at 100 can be closed from 105 on; earlier close taps do nothing
    // and do not count as clicks.
    const bool over = FrameStamp::Now().realTime >= ad_.startRealTime + ad_.lengthSeconds;
    if (onClose && over) {
        network_.CloseShowingAd();
    } else if (!onClose && !clicked_) {
        // Set before the call, so a tap arriving during it is not counted again.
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
    // A string_view need not end in a zero byte, so a string copy supplies one.
    gs_page_open_url(std::string(url).c_str());
}

}  // namespace engine::web
