#pragma once
// The phone's native screens as page overlays above the canvas: the alert dialog (its buttons, and Escape
// to dismiss it; dressed like the kit's dialogs with the game's colours and face) and the simulated
// full-screen ads (a countdown, then a close button; a tap elsewhere is a click on the ad). The page reports
// the player's answers back through the functions in WebHost.cpp.
#include "platform/device/Application.h"
#include "platform/sdk/NativeDialog.h"
#include "platform/sdk/SimulatedAdNetwork.h"

namespace engine::web {

// The recording dialog does the bookkeeping and the callbacks; this one also shows it on the page.
class PageDialog : public ScriptedNativeDialog {
public:
    void Show(AlertDialog dialog) override;
    // An answer from the page; ignored when no dialog is open (a late or doubled tap).
    void AnswerFromPage(DialogAnswer answer);
};

class PageAds : public AdOverlay {
public:
    explicit PageAds(SimulatedAdNetwork& network) : network_(network) {}
    void AdStarted(const AdShowInfo& ad) override;
    void AdEnded() override;
    bool isShowing() const { return showing_; }
    // A tap on the ad: the close button once the countdown is over, otherwise a click (the first one counts).
    void TapFromPage(bool onClose);

private:
    SimulatedAdNetwork& network_;
    AdShowInfo ad_;
    bool showing_ = false;
    bool clicked_ = false;
};

// Opens plain web addresses in a new tab.
class PageBrowser : public BrowserOpener {
public:
    void Open(std::string_view url) override;
};

}  // namespace engine::web
