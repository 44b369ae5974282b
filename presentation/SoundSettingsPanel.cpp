/*
 * Keeps four volume sliders, their on and off switches and the sound record in step. Showing the
 * tab fills the sliders from the backend client's record. After that a slider's change writes the
 * record first and then sets the matching switch, while a switch going on moves its slider and so
 * comes back through the same slider step. isFirstEnable holds the switch handlers back until the
 * fill is done, and again once a save has been asked for.
 */
#include "presentation/SoundSettingsPanel.h"

#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "core/helpers/NumberFloatManager.h"
#include "engine/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "models/settings/SoundSettings.h"
#include "presentation/SoundManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

// Fetched anew at each call, since the client's record may no longer be the one the tab holds;
// null without a client.
M::Shared<M::SoundSettings> LiveRecord() {
    return PlayFabManager::Instance ? PlayFabManager::Instance->pfSettings.soundSettings : nullptr;
}

void LogValue(const char* label, float value) { engine::Log::Info(label + NumberFloatManager::FloatText(value)); }

}  // namespace

void SoundSettingsPanel::OnEnabled() {
    // Keeps the switches quiet between enabling and the fill, when the sliders do not yet show the
    // record's levels.
    isFirstEnable = true;
    _hooks.Add(Events::UIMenu::ShowSoundSettingsPanel, {this, &SoundSettingsPanel::ShowSoundSettingsPanel});
    _hooks.Add(Events::UIMenu::SaveSettingsPanel, {this, &SoundSettingsPanel::SaveSettingsPanel});
    _controls.Changed(generalSound, {this, &SoundSettingsPanel::UpdateGeneralSoundValues});
    _controls.Changed(trafficSound, {this, &SoundSettingsPanel::UpdateTrafficSoundValues});
    _controls.Changed(radioSound, {this, &SoundSettingsPanel::UpdateRadioSoundValues});
    _controls.Changed(effectsSound, {this, &SoundSettingsPanel::UpdateEffectsSoundValues});
    _controls.Changed(_generalOffToggle, {this, &SoundSettingsPanel::OnGeneralOff});
    _controls.Changed(_generalOnToggle, {this, &SoundSettingsPanel::OnGeneralOn});
    _controls.Changed(_trafficOffToggle, {this, &SoundSettingsPanel::OnTrafficOff});
    _controls.Changed(_trafficOnToggle, {this, &SoundSettingsPanel::OnTrafficOn});
    _controls.Changed(_radioOffToggle, {this, &SoundSettingsPanel::OnRadioOff});
    _controls.Changed(_radioOnToggle, {this, &SoundSettingsPanel::OnRadioOn});
    _controls.Changed(_effectsOffToggle, {this, &SoundSettingsPanel::OnEffectsOff});
    _controls.Changed(_effectsOnToggle, {this, &SoundSettingsPanel::OnEffectsOn});
}

void SoundSettingsPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

// The sliders' own steps put each switch where its level says; the switches stay quiet meanwhile, so filling
// never brings a remembered level back.
void SoundSettingsPanel::ShowSoundSettingsPanel() {
    soundSettings = LiveRecord();
    if (soundSettings) {
        const M::SoundSettings& record = *soundSettings;
        LogValue("Sound Value General:", record.GeneralSound);
        LogValue("Sound Value Traffic:", record.TrafficSound);
        LogValue("Sound Value Radio:", record.RadioSound);
        LogValue("SOUND Value Effect:", record.EffectsSound);
        // Levels and sliders are paired by position, so both lists must keep the same order.
        const float levels[] = {record.GeneralSound, record.TrafficSound, record.RadioSound, record.EffectsSound};
        const engine::Ref<engine::Slider>* sliders[] = {&generalSound, &trafficSound, &radioSound, &effectsSound};
        for (int index = 0; index < 4; ++index)
            if (*sliders[index]) (*sliders[index])->setValue(levels[index]);
    }
    isFirstEnable = false;
}

void SoundSettingsPanel::SaveSettingsPanel() {
    Events::UIMenu::UpdateSoundSettings.Call();
    isFirstEnable = true;
}

void SoundSettingsPanel::Apply(float SoundSettings::*field, float value) {
    if (soundSettings) (*soundSettings).*field = value;
    if (const M::Shared<M::SoundSettings> live = LiveRecord(); live && live != soundSettings) (*live).*field = value;
    // Comes last so that the manager finds the new level in the record: a traffic level of 0.6
    // gives music at 0.3.
    if (SoundManager::Instance) SoundManager::Instance->SoundSettingsSaved();
}

void SoundSettingsPanel::UpdateGeneralSoundValues(float value) {
    // The record is written before the switch is set, because the switch can bring a remembered
    // level back. With 0.6 remembered and the slider dragged from 0 to 0.3, this writes 0.3, then
    // the on switch moves the slider to 0.6 and a nested call writes 0.6. In the other order the
    // outer 0.3 would be written last and the record would disagree with the slider.
    Apply(&M::SoundSettings::GeneralSound, value);
    ShowSwitch(General(), value);
}

void SoundSettingsPanel::UpdateTrafficSoundValues(float value) {
    Apply(&M::SoundSettings::TrafficSound, value);
    ShowSwitch(Traffic(), value);
}

// The song playing keeps its level; the radio reads the record when it starts the next one.
void SoundSettingsPanel::UpdateRadioSoundValues(float value) {
    if (soundSettings) soundSettings->RadioSound = value;
    ShowSwitch(Radio(), value);
}

void SoundSettingsPanel::UpdateEffectsSoundValues(float value) {
    Apply(&M::SoundSettings::EffectsSound, value);
    ShowSwitch(Effects(), value);
}

void SoundSettingsPanel::ShowSwitch(const Volume& volume, float value) {
    // Only a level of exactly 0 counts as off; 0.01 already shows the on switch.
    const engine::Ref<engine::Toggle>& shown = value != 0 ? volume.onToggle : volume.offToggle;
    if (shown) shown->setOn(true);
}

// Only a switch going on counts; silencing the slider runs its own step, which leaves this switch on.
void SoundSettingsPanel::OffToggleChanged(const Volume& volume, bool on) {
    if (!on || isFirstEnable || !volume.slider) return;
    volume.offToggleClicked = true;
    // Read before the slider is silenced: from 0.6, oldValue becomes 0.6 and the slider 0. Read
    // afterwards it would be 0, and OnToggleChanged would have nothing to bring back.
    volume.oldValue = volume.slider->value();
    volume.slider->setValue(0);
}

// Brings back the level the off switch remembered, once; a level of 0 (the slider was dragged down before the
// off switch went on) leaves the slider where it is.
void SoundSettingsPanel::OnToggleChanged(const Volume& volume) {
    if (!(volume.oldValue > 0) || !volume.offToggleClicked || isFirstEnable || !volume.slider) return;
    // Cleared before the slider moves, because the slider's step sets the on switch and may lead
    // back here; a second pass then stops at the check above.
    volume.offToggleClicked = false;
    volume.slider->setValue(volume.oldValue);
}

ENGINE_COPYABLE_DEFINE(SoundSettingsPanel, JovPanel, generalSound, trafficSound, radioSound, effectsSound,
                       _generalOffToggle, _generalOnToggle, _trafficOffToggle, _trafficOnToggle, _radioOffToggle,
                       _radioOnToggle, _effectsOffToggle, _effectsOnToggle);

}  // namespace Jov
