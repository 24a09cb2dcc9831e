/*
 * Moves each ad unit through Idle, Loading, Ready and Showing, and turns requests into callbacks
 * posted to a queue. ProcessInput drains that queue and then advances the ad on screen. A load
 * runs from Load to FinishLoad; a full-screen ad runs from Show through StartShowing and
 * AdvanceShowing to Close. showing_ holds the one full-screen ad that can be up at a time,
 * whatever its format. Callbacks may call straight back into the network, so loading and closing
 * update the unit's state before they report.
 */
#include "platform/sdk/SimulatedAdNetwork.h"

#include "platform/core/Log.h"

namespace engine {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "unknown";
}

namespace {

// The per-format arrays have three entries, so the values of AdFormat must stay within 0 to 2.
int Index(AdFormat format) {
    return static_cast<int>(format);
}
const char* LowerCaseBool(bool b) {
    return b ? "true" : "false";
}

}  // namespace

// Uses up one scripted failure. With times 2, two calls return true and the third returns false; a
// negative count is not decremented and so fails forever. errorCode is left alone when nothing
// fails.
bool SimulatedAdNetwork::Failures::Take(int& errorCode) {
    if (times == 0) return false;
    if (times > 0) --times;
    errorCode = code;
    return true;
}

// Replaces the earlier script of the format, whose units share one count. A failure is taken when
// a load finishes, not when it is requested, so this also affects loads already under way.
void SimulatedAdNetwork::FailLoads(AdFormat format, int times, int errorCode) {
    loadFailures_[Index(format)] = {times, errorCode};
}

void SimulatedAdNetwork::FailDisplays(AdFormat format, int times, int errorCode) {
    displayFailures_[Index(format)] = {times, errorCode};
}

void SimulatedAdNetwork::SetViewer(AdFormat format, AdViewer viewer) {
    viewers_[Index(format)] = viewer;
}

void SimulatedAdNetwork::QueueViewer(AdFormat format, AdViewer viewer) {
    queuedViewers_[Index(format)].push_back(viewer);
}

// Queued viewers are used up one per show; the standing viewer of the format serves once the queue
// is empty.
AdViewer SimulatedAdNetwork::NextViewer(AdFormat format) {
    auto& queued = queuedViewers_[Index(format)];
    if (queued.empty()) return viewers_[Index(format)];
    const AdViewer v = queued.front();
    queued.pop_front();
    return v;
}

void SimulatedAdNetwork::RecordCall(std::string call) {
    calls_.push_back(std::move(call));
}

// Without an engine the callback is still queued, and the warning is logged just once.
void SimulatedAdNetwork::Post(double delay, Action callback) {
    if (!attached() && !warnedDetached_) {
        Log::Warning("Ads: the simulated ad network is not attached to the engine; its callbacks wait");
        warnedDetached_ = true;
    }
    queue_.Post(delay, std::move(callback));
}

void SimulatedAdNetwork::Delivered(AdFormat format, const char* event, const std::string& adUnitId) {
    deliveries_.push_back({format, event, adUnitId, FrameStamp::Now().frame});
}

AdInfo SimulatedAdNetwork::InfoFor(AdFormat format, const std::string& adUnitId,
                                   const std::string& placement) const {
    AdInfo info;
    info.adUnitId = adUnitId;
    info.format = format;
    info.networkName = "Simulated";
    info.placement = placement;
    info.revenue = settings_.revenue;
    return info;
}

// Creates the unit on first use. Units are not erased and map nodes do not move, so the reference
// stays valid even if a callback adds other units.
SimulatedAdNetwork::Unit& SimulatedAdNetwork::UnitOf(AdFormat format, std::string_view adUnitId) {
    auto it = units_.find(adUnitId);
    if (it == units_.end()) it = units_.emplace(std::string(adUnitId), Unit{}).first;
    it->second.format = format;
    return it->second;
}

bool SimulatedAdNetwork::IsReady(std::string_view adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.state == UnitState::Ready;
}

const SimulatedAdNetwork::BannerState* SimulatedAdNetwork::banner(std::string_view adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.format == AdFormat::Banner ? &it->second.banner : nullptr;
}

// --- SDK and privacy ---

void SimulatedAdNetwork::SetSdkKey(std::string_view key) {
    sdkKey_ = key;
    RecordCall("SetSdkKey");
}

void SimulatedAdNetwork::InitializeSdk(Action onInitialized) {
    RecordCall("InitializeSdk");
    Post(settings_.initDelaySeconds, [this, done = std::move(onInitialized)] {
        // Set before the game's callback, so IsInitialized is already true inside it.
        initialized_ = true;
        // The record needs a format although initialization concerns none, so it carries Banner
        // and an empty unit id.
        deliveries_.push_back({AdFormat::Banner, "initialized", {}, FrameStamp::Now().frame});
        if (done) done();
    });
}

void SimulatedAdNetwork::SetHasUserConsent(bool consent) {
    consent_ = consent;
    RecordCall(std::string("SetHasUserConsent ") + LowerCaseBool(consent));
}

void SimulatedAdNetwork::SetIsAgeRestrictedUser(bool restricted) {
    ageRestricted_ = restricted;
    RecordCall(std::string("SetIsAgeRestrictedUser ") + LowerCaseBool(restricted));
}

void SimulatedAdNetwork::SetDoNotSell(bool value) {
    doNotSell_ = value;
    RecordCall(std::string("SetDoNotSell ") + LowerCaseBool(value));
}

void SimulatedAdNetwork::SetCallbacks(AdFormat format, AdCallbacks callbacks) {
    CallbacksOf(format) = std::move(callbacks);
    RecordCall("SetCallbacks " + std::string(AdFormatName(format)));
}

// --- banner ---

void SimulatedAdNetwork::CreateBanner(std::string_view adUnitId, BannerPosition position) {
    RecordCall("CreateBanner " + std::string(adUnitId));
    Unit& unit = UnitOf(AdFormat::Banner, adUnitId);
    unit.banner.position = position;
    Load(AdFormat::Banner, adUnitId);
}

void SimulatedAdNetwork::SetBannerBackgroundColor(std::string_view adUnitId, Color color) {
    RecordCall("SetBannerBackgroundColor " + std::string(adUnitId));
    UnitOf(AdFormat::Banner, adUnitId).banner.background = color;
}

void SimulatedAdNetwork::ShowBanner(std::string_view adUnitId) {
    RecordCall("ShowBanner " + std::string(adUnitId));
    UnitOf(AdFormat::Banner, adUnitId).banner.visible = true;
}

void SimulatedAdNetwork::HideBanner(std::string_view adUnitId) {
    RecordCall("HideBanner " + std::string(adUnitId));
    UnitOf(AdFormat::Banner, adUnitId).banner.visible = false;
}

void SimulatedAdNetwork::ClickBanner(std::string_view adUnitId) {
    // Copied because the caller's view may be gone by the time the callbacks run.
    const std::string unit(adUnitId);
    Post(0.0, [this, unit] {
        const AdInfo info = InfoFor(AdFormat::Banner, unit);
        AdCallbacks& cb = CallbacksOf(AdFormat::Banner);
        Delivered(AdFormat::Banner, "clicked", unit);
        if (cb.clicked) cb.clicked(unit, info);
        Delivered(AdFormat::Banner, "expanded", unit);
        if (cb.expanded) cb.expanded(unit, info);
    });
    // The collapse follows one second after the click and expansion, as a separate callback.
    Post(1.0, [this, unit] {
        Delivered(AdFormat::Banner, "collapsed", unit);
        AdCallbacks& cb = CallbacksOf(AdFormat::Banner);
        if (cb.collapsed) cb.collapsed(unit, InfoFor(AdFormat::Banner, unit));
    });
}

// --- loading ---

void SimulatedAdNetwork::Load(AdFormat format, std::string_view adUnitId) {
    // Banner loads come from CreateBanner, which records its own call, or from a refresh the game
    // did not ask for.
    if (format != AdFormat::Banner)
        RecordCall(std::string(format == AdFormat::Rewarded ? "LoadRewardedAd " : "LoadInterstitial ") +
                   std::string(adUnitId));
    Unit& unit = UnitOf(format, adUnitId);
    // A second request while loading is dropped and the first still reports. A Ready unit may be
    // loaded again, but is not ready until that load finishes.
    if (unit.state == UnitState::Loading || unit.state == UnitState::Showing) return;
    unit.state = UnitState::Loading;
    // Numbers this load, so that a finish or refresh posted for an older one can be recognized and
    // ignored.
    const std::uint64_t serial = ++unit.loadSerial;
    Post(settings_.fillDelaySeconds,
         [this, format, unitId = std::string(adUnitId), serial] { FinishLoad(format, unitId, serial); });
}

void SimulatedAdNetwork::FinishLoad(AdFormat format, const std::string& adUnitId, std::uint64_t serial) {
    Unit& unit = UnitOf(format, adUnitId);
    if (unit.loadSerial != serial || unit.state != UnitState::Loading) return;
    AdCallbacks& cb = CallbacksOf(format);
    int code = 0;
    if (loadFailures_[Index(format)].Take(code)) {
        // Idle before the callback, so a loadFailed handler can call Load again at once.
        unit.state = UnitState::Idle;
        Delivered(format, "loadFailed", adUnitId);
        if (cb.loadFailed) cb.loadFailed(adUnitId, AdError{code, "No fill"});
    } else {
        unit.state = UnitState::Ready;
        // A failed refresh does not come through here, so a banner that loaded earlier still
        // counts as loaded.
        unit.banner.loaded = format == AdFormat::Banner;
        Delivered(format, "loaded", adUnitId);
        if (cb.loaded) cb.loaded(adUnitId, InfoFor(format, adUnitId));
    }
    // Runs after a failure too, so an unfilled banner tries again. With the default settings, a
    // load requested at 0 s finishes at about 1 s, the refresh starts at 31 s and finishes at 32
    // s.
    if (format == AdFormat::Banner && settings_.bannerRefreshSeconds > 0.0) {
        const std::uint64_t next = serial;
        Post(settings_.bannerRefreshSeconds, [this, adUnitId, next] {
            Unit& u = UnitOf(AdFormat::Banner, adUnitId);
            // A newer load, perhaps started by the callback above, schedules its own refresh.
            // Dropping this one keeps a single refresh chain per banner.
            if (u.loadSerial != next) return;
            u.state = UnitState::Idle;
            Load(AdFormat::Banner, adUnitId);
        });
    }
}

// --- showing ---

void SimulatedAdNetwork::Show(AdFormat format, std::string_view adUnitId, std::string_view placement) {
    std::string call = format == AdFormat::Rewarded ? "ShowRewardedAd " : "ShowInterstitial ";
    call.append(adUnitId);
    if (!placement.empty()) call.append(" ").append(placement);
    RecordCall(call);
    const std::string unitId(adUnitId);
    const std::string where(placement);
    Unit& unit = UnitOf(format, adUnitId);
    int code = 0;
    // The order matters: a scripted failure is taken only by a show that would otherwise succeed.
    // When another ad is showing, a Ready unit keeps its ad for a later try.
    if (showing_) {
        code = kAdAlreadyShowing;
    } else if (unit.state != UnitState::Ready) {
        code = kAdNotReady;
    } else if (displayFailures_[Index(format)].Take(code)) {
        unit.state = UnitState::Idle;  // the failed ad is used up
    }
    if (code != 0) {
        Post(0.0, [this, format, unitId, where, code] {
            Delivered(format, "displayFailed", unitId);
            AdCallbacks& cb = CallbacksOf(format);
            if (cb.displayFailed)
                cb.displayFailed(unitId, AdError{code, "Failed to display"}, InfoFor(format, unitId, where));
        });
        return;
    }
    // State and showing_ are set now rather than in StartShowing, so a second Show in the same
    // frame gets kAdAlreadyShowing. The viewer is also picked here, so failed shows use up no
    // queued viewer.
    unit.state = UnitState::Showing;
    Showing s;
    s.info = AdShowInfo{format, unitId, where, 0.0, settings_.adSeconds};
    s.viewer = NextViewer(format);
    showing_ = std::move(s);
    Post(0.0, [this] { StartShowing(); });
}

void SimulatedAdNetwork::StartShowing() {
    if (!showing_) return;
    Showing& s = *showing_;
    s.started = true;
    // The ad's length counts from here, not from the call to Show.
    s.info.startRealTime = FrameStamp::Now().realTime;
    const AdInfo info = InfoFor(s.info.format, s.info.adUnitId, s.info.placement);
    const AdFormat format = s.info.format;
    AdCallbacks& cb = CallbacksOf(format);
    Delivered(format, "displayed", info.adUnitId);
    if (cb.displayed) cb.displayed(info.adUnitId, info);
    Delivered(format, "revenuePaid", info.adUnitId);
    if (cb.revenuePaid) cb.revenuePaid(info.adUnitId, info);
    // Callbacks have run since the first check, so showing_ is tested again before it is read.
    if (overlay_ && showing_) overlay_->AdStarted(showing_->info);
}

void SimulatedAdNetwork::Click() {
    if (!showing_ || !showing_->started) return;
    // Also set by the player's click, which keeps the viewer's script from clicking a second time.
    showing_->clicked = true;
    const AdFormat format = showing_->info.format;
    const AdInfo info = InfoFor(format, showing_->info.adUnitId, showing_->info.placement);
    Delivered(format, "clicked", info.adUnitId);
    AdCallbacks& cb = CallbacksOf(format);
    if (cb.clicked) cb.clicked(info.adUnitId, info);
}

void SimulatedAdNetwork::Close() {
    if (!showing_ || !showing_->started) return;
    const AdFormat format = showing_->info.format;
    // Copied out first, because the reset below destroys the strings it is built from.
    const AdInfo info = InfoFor(format, showing_->info.adUnitId, showing_->info.placement);
    showing_.reset();
    // With showing_ empty and the unit Idle, the hidden handler can load the next ad or show
    // another one directly. Left in Showing, the unit would have its Load ignored.
    UnitOf(format, info.adUnitId).state = UnitState::Idle;
    if (overlay_) overlay_->AdEnded();
    Delivered(format, "hidden", info.adUnitId);
    AdCallbacks& cb = CallbacksOf(format);
    if (cb.hidden) cb.hidden(info.adUnitId, info);
}

// Whether an ad is up is checked when the posted callback runs, so a click that comes too early or
// too late does nothing.
void SimulatedAdNetwork::ClickShowingAd() {
    Post(0.0, [this] { Click(); });
}

void SimulatedAdNetwork::CloseShowingAd() {
    Post(0.0, [this] { Close(); });
}

// The viewer's script over the ad's length: a click halfway through what they watch, then the close.
void SimulatedAdNetwork::AdvanceShowing() {
    if (!showing_ || !showing_->started) return;
    const AdViewer viewer = showing_->viewer;
    const bool closesEarly = viewer == AdViewer::CloseEarly || viewer == AdViewer::ClickThenClose;
    const bool clicks = viewer == AdViewer::ClickThenWatch || viewer == AdViewer::ClickThenClose;
    // The minimum keeps an early close within a short ad: a 1 s ad closes at 1 s, not 1.5 s. With
    // the defaults, ClickThenClose clicks at 0.75 s and closes at 1.5 s, while ClickThenWatch
    // clicks at 2.5 s and finishes at 5 s.
    const double watchFor =
        closesEarly ? std::min(settings_.closeEarlySeconds, settings_.adSeconds) : settings_.adSeconds;
    const double elapsed = FrameStamp::Now().realTime - showing_->info.startRealTime;

    // Tested before the close, so a long frame that skips past both moments still delivers the
    // click first.
    if (clicks && !showing_->clicked && elapsed >= watchFor * 0.5) Click();
    if (!showing_ || elapsed < watchFor) return;
    // Leaves before the reward is granted, and closes whatever closesAtEnd says.
    if (closesEarly) {
        Close();
        return;
    }
    // With closesAtEnd off, the finished ad stays up and this code is reached every frame; the
    // flag grants the reward once.
    if (showing_->info.format == AdFormat::Rewarded && !showing_->rewarded) {
        showing_->rewarded = true;
        const AdInfo info = InfoFor(AdFormat::Rewarded, showing_->info.adUnitId, showing_->info.placement);
        Delivered(AdFormat::Rewarded, "rewardReceived", info.adUnitId);
        AdCallbacks& cb = CallbacksOf(AdFormat::Rewarded);
        if (cb.rewardReceived) cb.rewardReceived(info.adUnitId, settings_.reward, info);
    }
    // The reward comes before the hidden callback. With closesAtEnd off, the ad waits for
    // CloseShowingAd.
    if (showing_ && settings_.closesAtEnd) Close();
}

void SimulatedAdNetwork::ProcessInput() {
    // Drained first, so a click or close by the player takes effect before the viewer's script is
    // consulted.
    queue_.Drain();
    AdvanceShowing();
}

}  // namespace engine
