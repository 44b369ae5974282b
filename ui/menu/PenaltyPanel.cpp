/*
 * Turns three violation events into visible texts. OnStarted gives the texts their wording, and
 * from then on each event handler passes its type and text to Show. Show only adds to what is
 * visible, so clearing is a separate call to the public hiding methods.
 */
#include "ui/menu/PenaltyPanel.h"

#include <utility>

#include "core/events/groups/GamePlay.h"
#include "core/localization/LocalizationConst.h"
#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(PenaltyPanel, engine::Component, penaltyType, penatyPrice, penatyImage, CrashImage,
                       RedLightImage, SleeplessImage, SpeedImage, _penaltyCrushText, _penaltySleeplessText,
                       _violationRedLightText, _violationSpeedText, _penaltyHungerText, _penaltyToiletText);

void PenaltyPanel::OnEnabled() {
    _hooks.Add(Events::GamePlay::AccidentViolation, {this, &PenaltyPanel::OnAccidentViolation});
    _hooks.Add(Events::GamePlay::RedLightViolation, {this, &PenaltyPanel::OnRedLightViolation});
    _hooks.Add(Events::GamePlay::HighSpeedViolation, {this, &PenaltyPanel::OnHighSpeedViolation});
}

void PenaltyPanel::OnDisabled() {
    _hooks.RemoveAll();
}

void PenaltyPanel::OnStarted() {
    LocalizationManager* localization = LocalizationManager::Instance.get();
    // Without a localisation manager the texts keep the wording they already have.
    if (!localization) return;
    // The table points at the fields themselves, so each text is tested when its turn comes. A
    // text added here also belongs in SetActiveAllTexts, or HidePanel would leave it active.
    const std::pair<const engine::Ref<engine::Text>*, const char*> keys[] = {
        {&_penaltyCrushText, LocalizationConst::Penalty::PENALTY_CRASH_KEY},
        {&_violationRedLightText, LocalizationConst::Penalty::VIOLATION_REDLIGHT_KEY},
        {&_violationSpeedText, LocalizationConst::Penalty::VIOLATION_SPEED_KEY},
        {&_penaltySleeplessText, LocalizationConst::Penalty::PENALTY_SLEEPLESS_KEY},
        {&_penaltyHungerText, LocalizationConst::Penalty::PENALTY_HUNGER_KEY},
        {&_penaltyToiletText, LocalizationConst::Penalty::PENALTY_TOILET_KEY},
    };
    for (const auto& [text, key] : keys)
        if (*text) localization->SetTextAsync(key, text->get(), "");
}

void PenaltyPanel::HidePanel() {
    // Show activates texts without touching this opacity.
    if (auto* group = gameObject().Get<engine::PanelGroup>()) group->setOpacity(0);
    SetActiveAllTexts(false);
}

// HidePanel does not call this, so the four images have to be cleared separately; penatyImage is
// not among them.
void PenaltyPanel::HideAllImage() {
    for (const auto* image : {&CrashImage, &RedLightImage, &SleeplessImage, &SpeedImage})
        if (*image) (*image)->gameObject().SetActive(false);
}

void PenaltyPanel::SetActiveAllTexts(bool active) {
    for (const auto* text : {&_penaltyCrushText, &_penaltySleeplessText, &_violationRedLightText,
                             &_violationSpeedText, &_penaltyHungerText, &_penaltyToiletText})
        if (*text) (*text)->gameObject().SetActive(active);
}

// The type is recorded even when the text is not wired. After a crash and then speeding,
// penaltyType is Speed while both texts are active.
void PenaltyPanel::Show(PenaltyType type, const engine::Ref<engine::Text>& text) {
    penaltyType = type;
    if (text) text->gameObject().SetActive(true);
}

void PenaltyPanel::OnAccidentViolation() { Show(PenaltyType::Crash, _penaltyCrushText); }
void PenaltyPanel::OnRedLightViolation() { Show(PenaltyType::RedLight, _violationRedLightText); }
void PenaltyPanel::OnHighSpeedViolation() { Show(PenaltyType::Speed, _violationSpeedText); }

}  // namespace Jov
