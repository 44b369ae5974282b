/*
 * Ties the settings controls to one shared settings record and turns button presses into events or
 * opened web pages. ShowGeneralSettingsPanel takes the record from PlayFabManager and loads the
 * controls from it; after that each control's listener writes straight into the record, so an edit
 * counts before any save. Until the first show the record is null and the listeners drop what they
 * receive. The account buttons follow the connected-accounts cache, while the badges follow the
 * link events and, at start, the stored auto-login kind.
 */
#include "ui/menu/GeneralSettingsPanel.h"

#include "backend/PF_Authentication.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/Account.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/helpers/WebLink.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "models/settings/GeneralSettings.h"
#include "ui/framework/ScreenParts.h"

namespace Jov {

using screen_parts::SetActive;

namespace M = MAVO3::Server::Domain::Models;

namespace {

// An empty id means not linked. With the id "abc" the button stops taking presses and the label
// reads "abc"; with an empty id the button takes presses and the label keeps the text it had.
void ShowAccount(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& label,
                 const std::string& accountId) {
    const bool linked = !accountId.empty();
    if (button) button->setInteractable(!linked);
    if (linked && label) label->setText(accountId);
}

}  // namespace

// Showing and saving arrive as events too, so the tab answers them only while it is enabled.
void GeneralSettingsPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowGeneralSettingsPanel, {this, &GeneralSettingsPanel::ShowGeneralSettingsPanel});
    _hooks.Add(Events::UIMenu::SaveSettingsPanel, {this, &GeneralSettingsPanel::SaveSettingsPanel});
    _hooks.Add(Events::PlayFab::OnConnectedAccountsChanged, {this, &GeneralSettingsPanel::RefreshAccountButtons});
    _hooks.Add(Events::Account::OnAppleLink, {this, &GeneralSettingsPanel::OnAppleLink});
    _hooks.Add(Events::Account::OnGoogleLink, {this, &GeneralSettingsPanel::OnGoogleLink});
    // The Facebook and restore-purchases buttons take no action of their own.
    _controls.Click(loginAppleButton, {this, &GeneralSettingsPanel::OnLoginApple});
    _controls.Click(loginGoogleButton, {this, &GeneralSettingsPanel::OnLoginGoogle});
    // Each choice has two toggles with a listener of their own. Since only the one switched on
    // writes, it does not matter which of the pair reports first.
    _controls.Changed(MPHToggle, {this, &GeneralSettingsPanel::OnMPH});
    _controls.Changed(KMToggle, {this, &GeneralSettingsPanel::OnKM});
    _controls.Changed(autoShiftingToggle, {this, &GeneralSettingsPanel::OnAutoShifting});
    _controls.Changed(manuelShiftingToggle, {this, &GeneralSettingsPanel::OnManuelShifting});
    _controls.Changed(cameraSensitivitySlider, {this, &GeneralSettingsPanel::OnCameraSensitivity});
    _controls.Click(websiteCommunityButton, {this, &GeneralSettingsPanel::OnWebsite});
    _controls.Click(instagramCommunityButton, {this, &GeneralSettingsPanel::OnInstagram});
    _controls.Click(youtubeCommunityButton, {this, &GeneralSettingsPanel::OnYoutube});
    _controls.Click(moreGamesButton, {this, &GeneralSettingsPanel::OnMoreGames});
    _controls.Click(deleteAccountButton, {this, &GeneralSettingsPanel::OnDeleteAccount});
    _controls.Click(legalButton, {this, &GeneralSettingsPanel::OnLegal});
    _controls.Click(rateUsButton, {this, &GeneralSettingsPanel::OnRateUs});
}

void GeneralSettingsPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void GeneralSettingsPanel::OnStarted() {
    // The default look is set first, and the check below overrides it for a player whose stored
    // sign-in is Google.
    SetActive(loginAppleButton, false);
    SetActive(loginGoogleButton, true);
    const char* kind = PF_Authentication::kAutoLoginTypeKey;
    // This reads the local preference and not the connected-accounts cache, so the badge can be
    // right before PlayFabManager exists.
    if (engine::Prefs::Has(kind) && engine::Prefs::GetInt(kind, -1) == static_cast<int>(AutoLoginType::Google)) {
        SetActive(loginGoogleButton, false);
        SetActive(loginAppleButton, false);
        ShowLinkedBadge(true);
    }
}

void GeneralSettingsPanel::ShowGeneralSettingsPanel() {
    // Taken anew at each show. Without a backend it becomes null, and the listeners stop writing
    // to the record of an earlier show.
    generalSettings = PlayFabManager::Instance ? PlayFabManager::Instance->pfSettings.generalSettings : nullptr;
    RefreshAccountButtons();
    // The account buttons are refreshed before this check because they come from another cache and
    // must be right even without a settings record.
    if (!generalSettings) return;
    // Setting the controls runs their listeners, which write the same values back.
    const M::GeneralSettings& record = *generalSettings;
    // The record is live while it is being read, so a listener must not spoil it for the next
    // line. With MPH stored, the first call writes MPH again, and the second switches KM off,
    // which OnKM ignores; the unit is still MPH afterwards.
    if (MPHToggle) MPHToggle->setOn(record.SpeedUnit == M::SpeedUnit::MPH);
    if (KMToggle) KMToggle->setOn(record.SpeedUnit == M::SpeedUnit::KM);
    if (autoShiftingToggle) autoShiftingToggle->setOn(record.GearShifting == M::GearShifting::Auto);
    if (manuelShiftingToggle) manuelShiftingToggle->setOn(record.GearShifting == M::GearShifting::Manuel);
    // A record without a camera part leaves the slider where it is; OnCameraSensitivity creates
    // that part on the first change.
    if (cameraSensitivitySlider && generalSettings->cameraSettings)
        cameraSensitivitySlider->setValue(generalSettings->cameraSettings->CameraSensitivity);
}

// The listeners have already put each edit into the record, so nothing is collected from the
// controls here.
void GeneralSettingsPanel::SaveSettingsPanel() { Events::UIMenu::UpdateGeneralSettings.Call(); }

// Runs at each show and whenever the connected accounts change, so a link made while the tab is
// open appears at once. It decides only whether a button takes presses and what its label says;
// hiding the buttons is left to OnStarted and ShowLinkedBadge.
void GeneralSettingsPanel::RefreshAccountButtons() {
    if (!PlayFabManager::Instance) return;
    const ConnectedAccounts& accounts = PlayFabManager::Instance->pfAuthentication.connectedAccounts;
    ShowAccount(loginFacebookButton, loginFacebookText, accounts.FacebookAccountId);
    ShowAccount(loginGoogleButton, loginGoogleText, accounts.GoogleAccountId);
    ShowAccount(loginAppleButton, loginAppleText, accounts.AppleAccountId);
}

void GeneralSettingsPanel::OnAppleLink() { ShowLinkedBadge(false); }
void GeneralSettingsPanel::OnGoogleLink() { ShowLinkedBadge(true); }

// Once an account is linked there is nothing left to link: both buttons go and the linked account's badge shows.
void GeneralSettingsPanel::ShowLinkedBadge(bool google) {
    SetActive(loginGoogleButton, false);
    SetActive(loginAppleButton, false);
    // One flag drives both badges, so they are never set to show together: true shows Google and
    // hides Apple, and after two link events the later one decides.
    SetActive(connectedWithGoogleImage, google);
    SetActive(connectedWithAppleImage, !google);
}

// Both presses only ask for the link. The panel changes when OnGoogleLink or OnAppleLink reports
// back, so a login that is given up leaves the buttons in place.
void GeneralSettingsPanel::OnLoginGoogle() { Events::UIInitialize::LoginWithGoogleForLink.Call(); }
void GeneralSettingsPanel::OnLoginApple() { Events::UIInitialize::LoginWithAppleForLink.Call(); }

// A toggle switched off leaves the record alone: its partner switched on says what the player chose.
void GeneralSettingsPanel::OnMPH(bool on) {
    if (on && generalSettings) generalSettings->SpeedUnit = M::SpeedUnit::MPH;
}
void GeneralSettingsPanel::OnKM(bool on) {
    if (on && generalSettings) generalSettings->SpeedUnit = M::SpeedUnit::KM;
}
void GeneralSettingsPanel::OnAutoShifting(bool on) {
    if (on && generalSettings) generalSettings->GearShifting = M::GearShifting::Auto;
}
void GeneralSettingsPanel::OnManuelShifting(bool on) {
    if (on && generalSettings) generalSettings->GearShifting = M::GearShifting::Manuel;
}

void GeneralSettingsPanel::OnCameraSensitivity(float value) {
    if (!generalSettings) return;
    // A record can come without its camera part; it is created here so that the first move of the
    // slider is not lost.
    if (!generalSettings->cameraSettings) generalSettings->cameraSettings = std::make_shared<M::GeneralSettings::CameraSettings>();
    generalSettings->cameraSettings->CameraSensitivity = value;
}

void GeneralSettingsPanel::OnWebsite() { WebLink::Open(websiteLink); }
void GeneralSettingsPanel::OnInstagram() { WebLink::Open(instagramLink); }
void GeneralSettingsPanel::OnYoutube() { WebLink::Open(youtubeLink); }
void GeneralSettingsPanel::OnMoreGames() { WebLink::Open(moreGamesLink); }
// This and the next two only raise an event; what opens is up to its listeners.
void GeneralSettingsPanel::OnDeleteAccount() { Events::UIMenu::ShowDeleteAccountPopUpPanel.Call(); }
void GeneralSettingsPanel::OnLegal() { Events::UIMenu::ShowLegalPopUpPanel.Call(); }
void GeneralSettingsPanel::OnRateUs() { Events::UIMenu::RateUs.Call(); }

// A new control or link field belongs in this list as well as in the header. The settings record
// is left out because each show takes it anew, and the hooks because OnEnabled adds them.
ENGINE_COPYABLE_DEFINE(GeneralSettingsPanel, JovPanel, loginFacebookButton, loginGoogleButton, loginAppleButton,
                       loginFacebookText, loginGoogleText, loginAppleText, connectedWithAppleImage,
                       connectedWithGoogleImage, MPHToggle, KMToggle, autoShiftingToggle, manuelShiftingToggle,
                       cameraSensitivitySlider, websiteCommunityButton, instagramCommunityButton,
                       youtubeCommunityButton, restorePurchaseButton, moreGamesButton, deleteAccountButton,
                       legalButton, rateUsButton, websiteLink, instagramLink, youtubeLink, moreGamesLink);

}  // namespace Jov
