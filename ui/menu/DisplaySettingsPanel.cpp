/*
 * Connects the four quality toggles to the stored preference, the markers and the quality manager.
 * A toggle switched on goes through Choose, which stores the level by name, moves the marker and
 * applies the level. Showing the tab takes the other direction: the preference is read back and
 * only the marker is set from it. Both showing and saving also raise the display settings update
 * event.
 */
#include "ui/menu/DisplaySettingsPanel.h"

#include <string>

#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Toggle.h"
#include "models/json/ModelEnum.h"
#include "presentation/QualityManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void DisplaySettingsPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowDisplaySettingsPanel, {this, &DisplaySettingsPanel::ShowDisplaySettingsPanel});
    _hooks.Add(Events::UIMenu::SaveSettingsPanel, {this, &DisplaySettingsPanel::SaveSettingsPanel});
    _controls.Changed(lowQua, {this, &DisplaySettingsPanel::OnLow});
    _controls.Changed(normalQua, {this, &DisplaySettingsPanel::OnNormal});
    _controls.Changed(highQua, {this, &DisplaySettingsPanel::OnHigh});
    _controls.Changed(ultraQua, {this, &DisplaySettingsPanel::OnUltra});
}

void DisplaySettingsPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

DisplaySettingsPanel::QualityType DisplaySettingsPanel::StoredChoice() {
    const std::string stored = engine::Prefs::GetString(kQualityTypeKey);
    // Names come from the same ModelEnum::Name call that Choose writes with, so a stored level is
    // found again. Low is not in the list because it is the fallback.
    for (QualityType quality : {QualityType::Normal, QualityType::High, QualityType::Ultra})
        if (stored == M::ModelEnum::Name(quality)) return quality;
    return QualityType::Low;
}

void DisplaySettingsPanel::ShowSelected(QualityType quality) {
    // The table points at the member references instead of copying them; a marker that is not set
    // is skipped in both passes.
    const std::pair<QualityType, const engine::Ref<engine::GameObject>*> markers[] = {
        {QualityType::Low, &lowQuaSelected},
        {QualityType::Normal, &normalQuaSelected},
        {QualityType::High, &highQuaSelected},
        {QualityType::Ultra, &ultraQuaSelected},
    };
    for (const auto& [level, marker] : markers)
        if (*marker) (*marker)->SetActive(false);
    for (const auto& [level, marker] : markers)
        if (level == quality && *marker) (*marker)->SetActive(true);
}

void DisplaySettingsPanel::ShowDisplaySettingsPanel() {
    ShowSelected(StoredChoice());
    Events::UIMenu::UpdateDisplaySettings.Call();
}

// There is nothing left to store here, since Choose writes the preference as soon as a toggle goes
// on.
void DisplaySettingsPanel::SaveSettingsPanel() { Events::UIMenu::UpdateDisplaySettings.Call(); }

// The choice is stored first, so the quality manager reads it back when it applies the level.
void DisplaySettingsPanel::Choose(bool on, QualityType quality) {
    // A toggle going off lands here too, with false. Without this return, moving from Low to High
    // could store Low again after High.
    if (!on) return;
    engine::Prefs::SetString(kQualityTypeKey, std::string(M::ModelEnum::Name(quality)));
    ShowSelected(quality);
    if (QualityManager::Instance) QualityManager::Instance->SetQuality(quality);
}

ENGINE_COPYABLE_DEFINE(DisplaySettingsPanel, JovPanel, lowQua, normalQua, highQua, ultraQua, lowQuaSelected,
                       normalQuaSelected, highQuaSelected, ultraQuaSelected);

}  // namespace Jov
