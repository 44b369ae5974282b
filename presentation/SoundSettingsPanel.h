#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/Nullable.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct SoundSettings;
}

namespace Jov {

// The settings screen's sound tab: the general, traffic, radio and effects volumes (0 to 1), each a slider with
// an off and an on switch. It edits the backend client's own sound record in place, so every change is live at
// once: the general, traffic and effects levels go to the sound manager as they move, the radio level is heard
// from the next radio song. The record is stored only when the screen asks its tabs to save; a failed store
// keeps the edited values live all the same.
//
// The off switch remembers the slider's level and silences it; the on switch brings the remembered level back,
// once. Switching on the on switch by dragging the slider up counts as that press, so the remembered level
// replaces the dragged one. While the tab is being filled and while it is closed, the switches do nothing but
// follow their slider. Every listener it adds on enable goes on disable, so reopening the screen never runs a
// switch twice (a second off press would remember the silenced level and "on" would bring back nothing).
class SoundSettingsPanel : public JovPanel {
    using SoundSettings = MAVO3::Server::Domain::Models::SoundSettings;

public:
    void OnEnabled() override;
    void OnDisabled() override;

    // Each slider's value-changed step: the general, traffic and effects levels reach the record and the sound
    // manager at once; the radio level reaches the record only. Then the slider's on switch goes on, or its off
    // switch at 0.
    void UpdateGeneralSoundValues(float value);
    void UpdateTrafficSoundValues(float value);
    void UpdateRadioSoundValues(float value);
    void UpdateEffectsSoundValues(float value);

    // Set by the scene.
    engine::Ref<engine::Slider> generalSound, trafficSound, radioSound, effectsSound;
    engine::Ref<engine::Toggle> _generalOffToggle, _generalOnToggle, _trafficOffToggle, _trafficOnToggle,
        _radioOffToggle, _radioOnToggle, _effectsOffToggle, _effectsOnToggle;

    // The record being edited: once the tab has been filled, the backend client's own.
    MAVO3::Server::Domain::Models::Shared<SoundSettings> soundSettings;

    ENGINE_COPYABLE_DECLARED;

private:
    // One slider with its two switches and what its off switch remembered.
    struct Volume {
        engine::Ref<engine::Slider>& slider;
        engine::Ref<engine::Toggle>& offToggle;
        engine::Ref<engine::Toggle>& onToggle;
        float& oldValue;
        bool& offToggleClicked;
    };
    Volume General() { return {generalSound, _generalOffToggle, _generalOnToggle, _generalSliderOldValue, _isGeneralOffToggleClicked}; }
    Volume Traffic() { return {trafficSound, _trafficOffToggle, _trafficOnToggle, _trafficSliderOldValue, _isTrafficOffToggleClicked}; }
    Volume Radio() { return {radioSound, _radioOffToggle, _radioOnToggle, _radioSliderOldValue, _isRadioOffToggleClicked}; }
    Volume Effects() { return {effectsSound, _effectsOffToggle, _effectsOnToggle, _effectsSliderOldValue, _isEffectsOffToggleClicked}; }

    void ShowSoundSettingsPanel();
    void SaveSettingsPanel();
    // Writes a level the sound manager applies at once into the record, and into the backend client's if the
    // tab holds another one.
    void Apply(float SoundSettings::*field, float value);
    static void ShowSwitch(const Volume& volume, float value);
    void OffToggleChanged(const Volume& volume, bool on);
    void OnToggleChanged(const Volume& volume);

    void OnGeneralOff(bool on) { OffToggleChanged(General(), on); }
    void OnGeneralOn(bool) { OnToggleChanged(General()); }
    void OnTrafficOff(bool on) { OffToggleChanged(Traffic(), on); }
    void OnTrafficOn(bool) { OnToggleChanged(Traffic()); }
    void OnRadioOff(bool on) { OffToggleChanged(Radio(), on); }
    void OnRadioOn(bool) { OnToggleChanged(Radio()); }
    void OnEffectsOff(bool on) { OffToggleChanged(Effects(), on); }
    void OnEffectsOn(bool) { OnToggleChanged(Effects()); }

    // The levels remembered by the off switches, and which of them still wait for their on switch; both
    // outlive closing and reopening the screen.
    float _generalSliderOldValue = 0, _trafficSliderOldValue = 0, _radioSliderOldValue = 0, _effectsSliderOldValue = 0;
    bool _isGeneralOffToggleClicked = false, _isTrafficOffToggleClicked = false, _isRadioOffToggleClicked = false,
         _isEffectsOffToggleClicked = false;
    // Set while the tab is being filled and while the screen is closed.
    bool isFirstEnable = true;

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
