/*
 * Lets the player choose between steering, tilt and arrows, and marks the choice. The show event
 * fetches the settings record, the toggles write the new kind into it, and CheckSelectedButtons
 * redraws the markers from the record, not from the toggles. Until a record is there, no marker
 * shows and the toggles change nothing.
 */
#include "ui/menu/ControlSettingsPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"
#include "models/settings/ControlSettings.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void ControlSettingsPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowControlSettingsPanel, {this, &ControlSettingsPanel::ShowControlSettingsPanel});
    _hooks.Add(Events::UIMenu::SaveSettingsPanel, {this, &ControlSettingsPanel::SaveSettingsPanel});
    _controls.Changed(steeringTog, {this, &ControlSettingsPanel::OnSteering});
    _controls.Changed(tiltTog, {this, &ControlSettingsPanel::OnTilt});
    _controls.Changed(arrowsTog, {this, &ControlSettingsPanel::OnArrows});
    CheckSelectedButtons();
}

void ControlSettingsPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    CheckSelectedButtons();
}

// The first opening enables the tab before it is shown, so the markers are refreshed again once the record is
// taken: the stored kind shows from the first look.
void ControlSettingsPanel::ShowControlSettingsPanel() {
    controlSettings = PlayFabManager::Instance ? PlayFabManager::Instance->pfSettings.controlSettings : nullptr;
    CheckSelectedButtons();
}

// The event carries no data; the kind was already written to the record when its toggle changed.
void ControlSettingsPanel::SaveSettingsPanel() { Events::UIMenu::UpdateControlSettings.Call(); }

void ControlSettingsPanel::HideAllSelectedImage() {
    for (const auto* marker : {&steeringSelectedImg, &tiltSelectedImg, &arrowsSelectedImg})
        if (*marker) (*marker)->SetActive(false);
}

void ControlSettingsPanel::CheckSelectedButtons() {
    HideAllSelectedImage();
    if (!controlSettings) return;
    // Stays null for a kind outside the three cases, and then all markers remain hidden.
    const engine::Ref<engine::GameObject>* marker = nullptr;
    switch (controlSettings->ControlType) {
        case M::ControlType::Steering: marker = &steeringSelectedImg; break;
        case M::ControlType::Tilt: marker = &tiltSelectedImg; break;
        case M::ControlType::Arrows: marker = &arrowsSelectedImg; break;
    }
    if (marker && *marker) (*marker)->SetActive(true);
}

// Only a toggle going on writes its kind. In a change from steering to tilt, OnSteering(false)
// leaves the record alone and OnTilt(true) writes Tilt, so the result is the same in whichever
// order the two calls come.
void ControlSettingsPanel::OnSteering(bool on) {
    if (on && controlSettings) controlSettings->ControlType = M::ControlType::Steering;
    CheckSelectedButtons();
}

void ControlSettingsPanel::OnTilt(bool on) {
    if (on && controlSettings) controlSettings->ControlType = M::ControlType::Tilt;
    CheckSelectedButtons();
}

void ControlSettingsPanel::OnArrows(bool on) {
    if (on && controlSettings) controlSettings->ControlType = M::ControlType::Arrows;
    CheckSelectedButtons();
}

ENGINE_COPYABLE_DEFINE(ControlSettingsPanel, JovPanel, steeringTog, tiltTog, arrowsTog, steeringSelectedImg,
                       tiltSelectedImg, arrowsSelectedImg);

}  // namespace Jov
