// The consent dialog: shown at boot until the player presses its positive button; it holds the loading gate
// while it is open.
#include "core/Config.h"
#include "core/SA.h"
#include "core/Values.h"
#include "core/boot/LoadScript.h"
#include "platform/device/Application.h"
#include "platform/sdk/Sdk.h"

namespace StandardAssets {

void SA::Hide::ShowPrivacyPolicy() {
    const MarketingSettingsSection& marketing = Config::MarketingSettings;
    // Returns before raising the gate, so nothing has to be released when no dialog is shown.
    if (!marketing.showPrivacyPolicy || Values::privacyPolicyAccepted) return;
    ++LoadScript::maxOperation;
    engine::AlertDialog dialog;
    dialog.title = marketing.privacyPolicyTitle;
    dialog.message = marketing.privacyPolicyContent;
    dialog.positiveButton = marketing.privacyPolicyPositive;
    dialog.neutralButton = marketing.privacyPolicyNeutral;
    dialog.onPositive = [] { AcceptPrivacyPolicy(); };
    dialog.onNeutral = [] { OpenPrivacyPolicy(); };
    dialog.onDismissed = [] { OnDis(); };
    engine::Sdk::dialog().Show(std::move(dialog));
}

void SA::Hide::AcceptPrivacyPolicy() {
    --LoadScript::maxOperation;
    // Set before Save so that the file carries the consent and the next boot skips the dialog.
    Values::privacyPolicyAccepted = true;
    Save();
}

void SA::Hide::OnDis() {
    // Gives back the closed dialog's hold before the new dialog takes one. Without this each
    // dismissal would add a hold that one acceptance could not clear.
    --LoadScript::maxOperation;
    ShowPrivacyPolicy();
}

// Changes neither the gate nor the accepted flag: opening the policy is not consent.
void SA::Hide::OpenPrivacyPolicy() {
    engine::Application::OpenURL(Config::MarketingSettings.privacyPolicyURL);
}

}  // namespace StandardAssets
