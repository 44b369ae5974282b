/*
 * Fills the pause menu's general page from the backend's records and writes the player's toggle
 * choices back into the records it holds. Showing the page takes the control and general settings
 * from the backend, formats distance and playing time, and switches on the matching toggles. From
 * then on a toggle handler changes one field of a held record. Saving is a separate step that only
 * raises two update events, so a choice reaches the listeners of those events when
 * SaveSettingsPanel is called, not when the toggle changes.
 */
#include "ui/gameplay/PauseControlPanel.h"

#include <cmath>
#include <cstdio>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "models/profile/ProfileGame.h"
#include "ui/framework/ScreenParts.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
namespace UI = Events::UIGamePlay;

using screen_parts::SetOn;

void PauseControlPanel::OnEnabled() {
    _hooks.Add(UI::ShowPauseControlSettingsPanel, {this, &PauseControlPanel::ShowPauseControlSettingsPanel});
    _controls.Changed(steeringTog, {this, &PauseControlPanel::OnSteering});
    _controls.Changed(tiltTog, {this, &PauseControlPanel::OnTilt});
    _controls.Changed(arrowsTog, {this, &PauseControlPanel::OnArrows});
    _controls.Changed(mphToggle, {this, &PauseControlPanel::OnMph});
    _controls.Changed(kmToggle, {this, &PauseControlPanel::OnKm});
    _controls.Changed(autoShiftingToggle, {this, &PauseControlPanel::OnAutoShifting});
    _controls.Changed(manuelShiftingToggle, {this, &PauseControlPanel::OnManuelShifting});
}

void PauseControlPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

// Scales to miles first, then divides by 1000 for both units. 12500 metres gives "12.5 KM", and
// 10000 metres with mph set gives 6200 / 1000, so "6.2 MPH".
std::string PauseControlPanel::DistanceText(float metres, bool mph) {
    const double distance = static_cast<double>(mph ? metres * kMilesPerKilometre : metres) / 1000;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %s", distance, mph ? "MPH" : "KM");
    return text;
}

// Whole days count as hours: a day and five minutes reads "24h 05m 00s", not "05m 00s".
std::string PauseControlPanel::PlayTimeText(float minutes) {
    // Rounding to whole milliseconds comes before the cut to seconds, because a float often lies
    // just under the intended value. 0.7 minutes is stored slightly low and comes to about
    // 41999.999 ms; rounded it gives 42 seconds, where a plain cut would give 41.
    const long long milliseconds = std::llround(static_cast<double>(minutes) * 60000.0);
    // A negative time counts as zero and reads "00m 00s".
    const long long totalSeconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    // Hours are not wrapped at 24, while minutes and seconds are wrapped at 60. 1445 minutes is
    // 86700 seconds: 24 hours, 1445 % 60 = 5 minutes and 0 seconds.
    const long long hours = totalSeconds / 3600;
    const long long mins = totalSeconds / 60 % 60;
    const long long secs = totalSeconds % 60;
    char text[64];
    if (hours == 0)
        std::snprintf(text, sizeof text, "%02lldm %02llds", mins, secs);
    else
        std::snprintf(text, sizeof text, "%02lldh %02lldm %02llds", hours, mins, secs);
    return text;
}

// Without a backend nothing is touched, and the page keeps its earlier texts, toggles and records.
// The two settings records and the game profile may each be missing on their own, and only the
// parts that depend on a missing one are skipped.
void PauseControlPanel::ShowPauseControlSettingsPanel() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return;
    // Both records are taken before any toggle is switched. Should switching a toggle on call its
    // handler, the handler writes back the value just read and the choice stays the same.
    controlSettings = backend->pfSettings.controlSettings;
    generalSettings = backend->pfSettings.generalSettings;
    // Missing general settings count as kilometres, so the distance text can be filled without
    // them.
    const bool mph = generalSettings && generalSettings->SpeedUnit == M::SpeedUnit::MPH;
    if (const auto& profile = backend->pfProfile.profileGame) {
        if (drivenDistanceText) drivenDistanceText->setText(DistanceText(profile->Distance, mph));
        if (timeTakenText) timeTakenText->setText(PlayTimeText(profile->PlayTime));
    }
    if (controlSettings) {
        switch (controlSettings->ControlType) {
            case M::ControlType::Arrows: SetOn(arrowsTog, true); break;
            case M::ControlType::Tilt: SetOn(tiltTog, true); break;
            case M::ControlType::Steering: SetOn(steeringTog, true); break;
        }
    }
    if (generalSettings) {
        const bool manual = generalSettings->GearShifting == M::GearShifting::Manuel;
        SetOn(manual ? manuelShiftingToggle : autoShiftingToggle, true);
        SetOn(mph ? mphToggle : kmToggle, true);
    }
}

// The events carry no values. The chosen settings stand in the records already, written there by
// the toggle handlers.
void PauseControlPanel::SaveSettingsPanel() {
    UI::UpdateControlSettings.Call();
    UI::UpdateGeneralSettings.Call();
}

// This handler and the six below share one pattern: they act only on the toggle turned on, and do
// nothing while the record is null, as it is until the page has been shown with a backend.
void PauseControlPanel::OnSteering(bool on) {
    if (on && controlSettings) controlSettings->ControlType = M::ControlType::Steering;
}
void PauseControlPanel::OnTilt(bool on) {
    if (on && controlSettings) controlSettings->ControlType = M::ControlType::Tilt;
}
void PauseControlPanel::OnArrows(bool on) {
    if (on && controlSettings) controlSettings->ControlType = M::ControlType::Arrows;
}
void PauseControlPanel::OnMph(bool on) {
    if (on && generalSettings) generalSettings->SpeedUnit = M::SpeedUnit::MPH;
}
void PauseControlPanel::OnKm(bool on) {
    if (on && generalSettings) generalSettings->SpeedUnit = M::SpeedUnit::KM;
}
void PauseControlPanel::OnAutoShifting(bool on) {
    if (on && generalSettings) generalSettings->GearShifting = M::GearShifting::Auto;
}
void PauseControlPanel::OnManuelShifting(bool on) {
    if (on && generalSettings) generalSettings->GearShifting = M::GearShifting::Manuel;
}

}  // namespace Jov
