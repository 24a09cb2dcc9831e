/*
 * Turns a text of key=value words into optional settings and hands the named ones to a simulated
 * ad network. Parse cuts the text into words, ApplyWord chooses the field and its reader by key,
 * and the reader accepts a value only if all of it can be read. An empty optional means that the
 * text did not name that setting, so ApplyTo leaves that part of the network alone. Parse touches
 * no network, which keeps reading the text apart from applying it.
 */
#include "monetization/AdSimulation.h"

#include <charconv>
#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace StandardAssets {

using engine::AdFormat;
using engine::AdViewer;

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

// The number must fill the whole text: "1.5" is read, while "1.5s" stops before the "s" and is
// refused, as is an empty text.
std::optional<double> SecondsOf(std::string_view text) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The negated comparison also refuses NaN, which from_chars reads from "nan" and which a plain
    // value < 0.0 test would let through.
    if (ec != std::errc{} || end != text.data() + text.size() || !(value >= 0.0)) return std::nullopt;
    return value;
}

// "always" is matched before the number is read and becomes kAlways, which is -1. A written "-1"
// is refused as negative, so the marker can come only from the word.
std::optional<int> CountOf(std::string_view text) {
    if (text == "always") return AdSimulation::kAlways;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<AdViewer> ViewerOf(std::string_view text) {
    if (text == "watch") return AdViewer::Watch;
    if (text == "close_early") return AdViewer::CloseEarly;
    if (text == "click") return AdViewer::ClickThenWatch;
    if (text == "click_close") return AdViewer::ClickThenClose;
    return std::nullopt;
}

// Writes nothing until the reader has succeeded, so a bad value keeps what an earlier word had
// set. `second` lets one word fill the fields of both ad formats.
template <typename T, typename Reader>
bool Read(std::string_view value, Reader reader, std::optional<T>& first,
          std::optional<T>* second = nullptr) {
    const std::optional<T> parsed = reader(value);
    if (!parsed) return false;
    first = parsed;
    if (second) *second = parsed;
    return true;
}

// A later word overwrites an earlier one, so order matters: "load_failures=3
// rewarded_load_failures=0" leaves 3 for interstitials and 0 for rewarded ads, while the reverse
// order leaves 3 for both. False stands for an unknown key as well as for a value its reader
// refuses.
bool ApplyWord(AdSimulation& s, std::string_view key, std::string_view value) {
    if (key == "fill") return Read(value, SecondsOf, s.fillSeconds);
    if (key == "ad_seconds") return Read(value, SecondsOf, s.adSeconds);
    if (key == "close_early_seconds") return Read(value, SecondsOf, s.closeEarlySeconds);
    if (key == "load_failures")
        return Read(value, CountOf, s.interstitialLoadFailures, &s.rewardedLoadFailures);
    if (key == "interstitial_load_failures") return Read(value, CountOf, s.interstitialLoadFailures);
    if (key == "rewarded_load_failures") return Read(value, CountOf, s.rewardedLoadFailures);
    if (key == "display_failures")
        return Read(value, CountOf, s.interstitialDisplayFailures, &s.rewardedDisplayFailures);
    if (key == "interstitial_display_failures") return Read(value, CountOf, s.interstitialDisplayFailures);
    if (key == "rewarded_display_failures") return Read(value, CountOf, s.rewardedDisplayFailures);
    if (key == "rewarded") return Read(value, ViewerOf, s.rewardedViewer);
    if (key == "interstitial") return Read(value, ViewerOf, s.interstitialViewer);
    return false;
}

}  // namespace

AdSimulation AdSimulation::Parse(std::string_view text) {
    AdSimulation simulation;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsSeparator(text[at])) ++at;
        std::size_t end = at;
        while (end < text.size() && !IsSeparator(text[end])) ++end;
        const std::string_view word = text.substr(at, end - at);
        at = end;
        // Separators at the end of the text leave an empty word with `at` at the end; it is passed
        // over without a warning and the loop stops.
        if (word.empty()) continue;
        // The first "=" divides the word. Blanks around it are not allowed: "fill = 2" becomes the
        // three words "fill", "=" and "2", and each is skipped with its own warning.
        const std::size_t equals = word.find('=');
        const bool applied = equals != std::string_view::npos &&
                             ApplyWord(simulation, word.substr(0, equals), word.substr(equals + 1));
        if (!applied) engine::Log::Warning("SA: the ad simulation skips \"" + std::string(word) + "\"");
    }
    return simulation;
}

// A count of 0 is a named value and is passed on, unlike an empty optional. The settings are held
// by reference, so the assignments reach the network itself and not a copy.
void AdSimulation::ApplyTo(engine::SimulatedAdNetwork& network) const {
    engine::SimulatedAdNetwork::Settings& settings = network.settings();
    if (fillSeconds) settings.fillDelaySeconds = *fillSeconds;
    if (adSeconds) settings.adSeconds = *adSeconds;
    if (closeEarlySeconds) settings.closeEarlySeconds = *closeEarlySeconds;
    if (interstitialLoadFailures) network.FailLoads(AdFormat::Interstitial, *interstitialLoadFailures);
    if (rewardedLoadFailures) network.FailLoads(AdFormat::Rewarded, *rewardedLoadFailures);
    if (interstitialDisplayFailures)
        network.FailDisplays(AdFormat::Interstitial, *interstitialDisplayFailures);
    if (rewardedDisplayFailures) network.FailDisplays(AdFormat::Rewarded, *rewardedDisplayFailures);
    if (interstitialViewer) network.SetViewer(AdFormat::Interstitial, *interstitialViewer);
    if (rewardedViewer) network.SetViewer(AdFormat::Rewarded, *rewardedViewer);
}

}  // namespace StandardAssets
