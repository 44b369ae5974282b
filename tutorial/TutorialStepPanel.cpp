/*
 * Carries what the tutorial steps share: handlers that live from enable to disable, text filling,
 * the record of the current step and the log line for missing parts. A derived step supplies
 * AddHandlers and calls the other helpers from its show handler.
 */
#include "tutorial/TutorialStepPanel.h"

#include "core/localization/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "tutorial/TutorialManager.h"

namespace Jov {

void TutorialStepPanel::OnEnabled() { AddHandlers(); }

void TutorialStepPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void TutorialStepPanel::SetText(const std::string& key, const engine::Ref<engine::Text>& text) {
    if (text && LocalizationManager::Instance) LocalizationManager::Instance->SetTextAsync(key, text.get(), "");
}

void TutorialStepPanel::Record(TutorialLocalState step) {
    // Without a manager the step still shows, but nothing is recorded.
    if (TutorialManager::Instance) TutorialManager::Instance->currentTutorialLocalState = step;
}

void TutorialStepPanel::NoteMissing(const char* step, std::initializer_list<std::pair<const char*, bool>> parts) {
    if (_missingNoted) return;
    std::string names;
    for (const auto& [name, missing] : parts) {
        if (!missing) continue;
        if (!names.empty()) names += ", ";
        names += name;
    }
    // A show with nothing missing leaves the flag unset, so a later show is still checked.
    if (names.empty()) return;
    _missingNoted = true;
    engine::Log::Warning(std::string(step) + ": the scene left " + names + " empty");
}

}  // namespace Jov
