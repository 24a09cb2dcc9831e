#pragma once
// How the simulated ad network of the headless and desktop builds behaves in one run, written as words:
//
//   fill=1.5 load_failures=3 display_failures=1 rewarded=close_early
//
//   fill=<s>                 seconds until a requested ad has loaded
//   ad_seconds=<s>           length of an interstitial or rewarded ad
//   close_early_seconds=<s>  when a viewer who closes early does so
//   load_failures=<n>        the next n loads of interstitials and of rewarded ads fail ("always": every
//   load);
//                            interstitial_load_failures and rewarded_load_failures for one format
//   display_failures=<n>     the same for showing; interstitial_display_failures, rewarded_display_failures
//   rewarded=<viewer>        what the player does with rewarded ads: watch, close_early, click (clicks, then
//                            watches to the end), click_close (clicks, then closes early)
//   interstitial=<viewer>    the same for interstitials
//
// Words are separated by blanks or commas. The settings file holds the defaults ("simulation"); the
// environment variable GS_AD_SIMULATION replaces them for a run (AdSettings.h).
#include <optional>
#include <string_view>

#include "platform/sdk/SimulatedAdNetwork.h"

namespace StandardAssets {

struct AdSimulation {
    std::optional<double> fillSeconds;
    std::optional<double> adSeconds;
    std::optional<double> closeEarlySeconds;
    static constexpr int kAlways = -1;
    std::optional<int> interstitialLoadFailures;
    std::optional<int> rewardedLoadFailures;
    std::optional<int> interstitialDisplayFailures;
    std::optional<int> rewardedDisplayFailures;
    std::optional<engine::AdViewer> interstitialViewer;
    std::optional<engine::AdViewer> rewardedViewer;

    /// Unknown words and bad values are reported and skipped.
    static AdSimulation Parse(std::string_view text);
    /// Sets what this run names; the rest of the network stays as it is.
    void ApplyTo(engine::SimulatedAdNetwork& network) const;
};

}  // namespace StandardAssets
