/*
 * Gathers lines about the settings screen in one queue that TakeLines empties. Event hooks add a
 * line when a tab is shown or saved, while volumes and the delete account pop-up are compared with
 * their last seen state on each call. ShownGroup keeps no state and only works out which panel a
 * press would meet.
 */
#include "content/play/SettingsReadout.h"

#include <sstream>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "core/helpers/NumberFloatManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "models/json/ModelEnum.h"
#include "models/settings/ControlSettings.h"
#include "models/settings/GeneralSettings.h"
#include "models/settings/SoundSettings.h"
#include "presentation/SoundManager.h"
#include "ui/menu/DeleteAccountPopUp.h"
#include "ui/menu/DisplaySettingsPanel.h"
#include "ui/menu/SettingsRootPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content::play {

namespace M = MAVO3::Server::Domain::Models;

namespace {

// Points into the backend instance and is null without one; the records inside can be missing too,
// so the callers test both.
const Jov::PF_Settings* Settings() {
    return Jov::PlayFabManager::Instance ? &Jov::PlayFabManager::Instance->pfSettings : nullptr;
}

// Goes by opacity alone, so a group on an inactive object can still pass; ShownGroup tests the
// hierarchy separately for the settings panel.
bool Visible(const engine::Ref<engine::PanelGroup>& group) { return group && group->opacity() > 0; }

std::string Level(float value) { return Jov::NumberFloatManager::FloatText(value); }

}  // namespace

// All hooks feed the same queue, so tab and save lines come out in the order their events were
// raised.
void SettingsReadout::OnEnabled() {
    namespace Menu = Jov::Events::UIMenu;
    _hooks.Add(Menu::ShowGeneralSettingsPanel, {this, &SettingsReadout::OnGeneralTab});
    _hooks.Add(Menu::ShowDisplaySettingsPanel, {this, &SettingsReadout::OnDisplayTab});
    _hooks.Add(Menu::ShowSoundSettingsPanel, {this, &SettingsReadout::OnSoundTab});
    _hooks.Add(Menu::ShowControlSettingsPanel, {this, &SettingsReadout::OnControlTab});
    _hooks.Add(Menu::UpdateGeneralSettings, {this, &SettingsReadout::OnGeneralSaved});
    _hooks.Add(Menu::UpdateControlSettings, {this, &SettingsReadout::OnControlSaved});
    _hooks.Add(Menu::UpdateDisplaySettings, {this, &SettingsReadout::OnDisplaySaved});
    _hooks.Add(Menu::UpdateSoundSettings, {this, &SettingsReadout::OnSoundSaved});
}

// Counterpart of OnEnabled, which adds its full set of hooks each time it runs.
void SettingsReadout::OnDisabled() { _hooks.RemoveAll(); }

void SettingsReadout::OnGeneralSaved() {
    const Jov::PF_Settings* settings = Settings();
    if (!settings || !settings->generalSettings) return;
    const M::GeneralSettings& general = *settings->generalSettings;
    std::ostringstream line;
    // A missing camera record prints a sensitivity of 0 and does not hold back the rest of the
    // line.
    line << "General settings saved: SpeedUnit " << M::ModelEnum::Name(general.SpeedUnit) << ", GearShifting "
         << M::ModelEnum::Name(general.GearShifting) << ", CameraSensitivity "
         << (general.cameraSettings ? general.cameraSettings->CameraSensitivity : 0.f);
    _lines.push_back(line.str());
}

void SettingsReadout::OnControlSaved() {
    const Jov::PF_Settings* settings = Settings();
    if (!settings || !settings->controlSettings) return;
    _lines.push_back("Control settings saved: ControlType " +
                     std::string(M::ModelEnum::Name(settings->controlSettings->ControlType)));
}

void SettingsReadout::OnDisplaySaved() {
    // The choice comes from the display panel's own stored value, not from the backend settings,
    // so this line is written even without a backend.
    _lines.push_back("Display settings saved: QualityType " +
                     std::string(M::ModelEnum::Name(Jov::DisplaySettingsPanel::StoredChoice())));
}

void SettingsReadout::OnSoundSaved() {
    const Jov::PF_Settings* settings = Settings();
    if (!settings || !settings->soundSettings) return;
    const M::SoundSettings& sound = *settings->soundSettings;
    _lines.push_back("Sound settings saved: General " + Level(sound.GeneralSound) + ", Traffic " +
                     Level(sound.TrafficSound) + ", Radio " + Level(sound.RadioSound) + ", Effects " +
                     Level(sound.EffectsSound));
}

// What the player hears at: the first look only takes note, each change after it is told.
void SettingsReadout::TakeVolumes() {
    const Jov::SoundManager* sounds = Jov::SoundManager::Instance.get();
    const engine::AudioSource* music = sounds ? sounds->musicAudioSource.get() : nullptr;
    // The last volumes stay as they are while there is no music source, so a change across such a
    // gap is still told afterwards.
    if (!music) return;
    const std::pair<float, float> volumes{music->volume(), engine::AudioListener::volume()};
    // Both values are compared exactly as one pair: music going from 0.5 to 0.4 with the master
    // unchanged adds one line naming both.
    if (_volumes && *_volumes != volumes)
        _lines.push_back("Volumes: music " + Level(volumes.first) + ", master " + Level(volumes.second));
    _volumes = volumes;
}

std::vector<std::string> SettingsReadout::TakeLines() {
    // Runs before the pop-up checks, so a volume line stands after the queued event lines and
    // ahead of the countdown.
    TakeVolumes();
    // The countdown as the pop-up shows it, while it is up.
    const auto* question = engine::World::FindFirst<Jov::DeleteAccountPopUp>();
    // The pop-up counts as shown only when its object is active in the hierarchy and its panel
    // group is not fully transparent.
    const bool shown = question && question->gameObject().activeInHierarchy() &&
                       question->gameObject().Get<engine::PanelGroup>() &&
                       question->gameObject().Get<engine::PanelGroup>()->opacity() > 0;
    const std::string countdown = shown && question->countdownText ? question->countdownText->text() : std::string();
    // A text that stays at 9 over several calls is told once. Hiding the pop-up empties the
    // remembered text, so the same number is told again when it reopens.
    if (!countdown.empty() && countdown != _countdown) _lines.push_back("Delete account countdown: " + countdown);
    _countdown = countdown;
    // False whenever the pop-up is hidden, so each new showing can tell its unlocking again.
    const bool unlocked = shown && question->confirmButton && question->confirmButton->interactable();
    if (unlocked && !_unlocked) _lines.push_back("Delete account: confirm unlocked");
    _unlocked = unlocked;

    std::vector<std::string> lines;
    // The swap hands over the queue and leaves it empty, so no line is given out twice.
    lines.swap(_lines);
    return lines;
}

// Decides in three steps: no settings panel or group gives null, a closed screen may give the main
// menu, and an open one gives its pop-up or itself.
engine::PanelGroup* SettingsReadout::ShownGroup(const Jov::UIManagerMenu& menu) {
    const auto* root = menu.settingsPanel ? menu.settingsPanel->Get<Jov::SettingsRootPanel>() : nullptr;
    if (!root || !root->canvasGroup) return nullptr;
    const bool open = menu.settingsPanel->activeInHierarchy() && Visible(root->canvasGroup);
    // A closed settings screen is recognised by the menu still holding the settings group as its
    // active one while the main menu is visible; any other active group gives null.
    if (!open) {
        // The settings come in over the main menu and leave it as it was when they close.
        const bool closedOverMainMenu = menu.activeCanvasGroup.get() == root->canvasGroup.get() && Visible(menu.MainMenuPanel);
        return closedOverMainMenu ? menu.MainMenuPanel.get() : nullptr;
    }
    // The first visible pop-up in this order wins. They come before the root group because that
    // one is visible beneath them and would otherwise always be the answer.
    for (const auto* popup : {&root->restoreSuccessPopup, &root->DeleteAccountPanel, &root->LegalPanel,
                              &root->GDPRChangeSettingsPanel, &root->GDPRPanel})
        if (Visible(*popup)) return popup->get();
    return root->canvasGroup.get();
}

}  // namespace content::play
