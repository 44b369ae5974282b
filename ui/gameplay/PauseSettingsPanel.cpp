/*
 * Moves values between the sliders and the settings records, and applies some of them on the spot.
 * Showing the page takes the four records from the backend manager and sets the sliders from them;
 * after that a slider change writes back through the same records, and the sound and steering
 * handlers also set a volume, or a preference and the gameplay UI manager. While a record is not
 * held its write is skipped, but those direct effects still happen. Saving passes no values, only
 * four update events, so the records must already hold the latest choices.
 */
#include "ui/gameplay/PauseSettingsPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "presentation/SoundManager.h"
#include "ui/framework/ScreenParts.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

namespace UI = Events::UIGamePlay;

namespace {

using screen_parts::SetValue;

// A sensitivity lives in its preference and on the gameplay UI manager.
void WriteSensitivity(const char* key, float UIManagerGamePlay::*field, float value) {
    // The preference is written even when there is no gameplay UI manager; one created later reads
    // it in OnCreated, where a stored 0 gives way to the default.
    engine::Prefs::SetFloat(key, value);
    if (UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get()) ui->*field = value;
}

}  // namespace

void PauseSettingsPanel::OnEnabled() {
    _hooks.Add(UI::ShowPauseSettingsPanel, {this, &PauseSettingsPanel::ShowPauseSettingsPanel});
    // Accepting the quit question reaches the save through this event, so it is heard only while
    // this panel is enabled.
    _hooks.Add(UI::SaveSettingsPanel, {this, &PauseSettingsPanel::SaveSettingsPanel});
    _controls.Changed(buttonSizeSlider, {this, &PauseSettingsPanel::UpdateButtonSize});
    _controls.Changed(viewDistanceSlider, {this, &PauseSettingsPanel::UpdateViewDistance});
    _controls.Changed(radioVolumeSlider, {this, &PauseSettingsPanel::UpdateGeneralSound});
    _controls.Changed(sFXVolumeSlider, {this, &PauseSettingsPanel::UpdateMusicSound});
    // The sensitivities start from what this device keeps; their listeners come after, so this writes nothing.
    SetValue(arrowSensitivitySlider,
            engine::Prefs::GetFloat(UIManagerGamePlay::kArrowSensitivityKey, UIManagerGamePlay::kDefaultArrowSensitivity));
    SetValue(steeringWheelSensitivitySlider,
            engine::Prefs::GetFloat(UIManagerGamePlay::kSteeringWheelSensitivityKey,
                                    UIManagerGamePlay::kDefaultSteeringWheelSensitivity));
    SetValue(tiltSensitivitySlider,
            engine::Prefs::GetFloat(UIManagerGamePlay::kTiltSensitivityKey, UIManagerGamePlay::kDefaultTiltSensitivity));
    _controls.Changed(arrowSensitivitySlider, {this, &PauseSettingsPanel::UpdateArrowSensitivity});
    _controls.Changed(steeringWheelSensitivitySlider, {this, &PauseSettingsPanel::UpdateSteeringWheelSensitivity});
    _controls.Changed(tiltSensitivitySlider, {this, &PauseSettingsPanel::UpdateTiltSensitivity});
    // This slider has no local preference to start from; it is set from the general record when
    // the page is shown.
    _controls.Changed(cameraSensitivitySlider, {this, &PauseSettingsPanel::UpdateCameraSensitivity});
}

void PauseSettingsPanel::OnDisabled() {
    // OnEnabled adds both sets anew each time, so they are emptied here to keep one handler per
    // event and slider.
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void PauseSettingsPanel::TakeRecords() {
    PlayFabManager* backend = PlayFabManager::Instance.get();
    // Without a backend the records taken earlier stay in use; if there were none, the sliders
    // keep their positions.
    if (!backend) return;
    generalSettings = backend->pfSettings.generalSettings;
    soundSettings = backend->pfSettings.soundSettings;
    controlSettings = backend->pfSettings.controlSettings;
    displaySettings = backend->pfSettings.displaySettings;
}

void PauseSettingsPanel::ShowPauseSettingsPanel() {
    // Taken again at each showing, before any slider reads them, so records the backend has
    // replaced since are picked up.
    TakeRecords();
    if (displaySettings && displaySettings->generalSettings)
        SetValue(buttonSizeSlider, displaySettings->generalSettings->ButtonSize);
    if (generalSettings && generalSettings->cameraSettings) {
        SetValue(viewDistanceSlider, generalSettings->cameraSettings->ViewDistance);
        SetValue(cameraSensitivitySlider, generalSettings->cameraSettings->CameraSensitivity);
    }
    if (soundSettings) {
        SetValue(radioVolumeSlider, soundSettings->GeneralSound);
        SetValue(sFXVolumeSlider, soundSettings->TrafficSound);
    }
    if (controlSettings) {
        // The record wins over the preference that OnEnabled showed. With a preference of 0.4 and
        // a record of 0.7 the slider moves to 0.7, and its listener then writes 0.7 to the
        // preference and the gameplay UI manager.
        SetValue(arrowSensitivitySlider, controlSettings->MouseSensitivity);
        SetValue(steeringWheelSensitivitySlider, controlSettings->SteeringWheelSensitivity);
        SetValue(tiltSensitivitySlider, controlSettings->TiltSensitivity);
    }
}

void PauseSettingsPanel::SaveSettingsPanel() {
    UI::UpdateGeneralSettings.Call();
    UI::UpdateSoundSettings.Call();
    UI::UpdateControlSettings.Call();
    // The gameplay UI manager listens to this event and resizes its canvas from ButtonSize; moving
    // the slider by itself changes only the record.
    UI::UpdateDisplaySettings.Call();
}

void PauseSettingsPanel::UpdateButtonSize(float value) {
    if (displaySettings && displaySettings->generalSettings) displaySettings->generalSettings->ButtonSize = value;
}

void PauseSettingsPanel::UpdateViewDistance(float value) {
    if (generalSettings && generalSettings->cameraSettings) generalSettings->cameraSettings->ViewDistance = value;
}

void PauseSettingsPanel::UpdateCameraSensitivity(float value) {
    if (generalSettings && generalSettings->cameraSettings) generalSettings->cameraSettings->CameraSensitivity = value;
}

void PauseSettingsPanel::UpdateGeneralSound(float value) {
    if (soundSettings) soundSettings->GeneralSound = value;
    // Not tied to the record: the master volume follows the slider even when no sound record is
    // held.
    engine::AudioListener::setVolume(value);
}

void PauseSettingsPanel::UpdateMusicSound(float value) {
    if (soundSettings) soundSettings->TrafficSound = value;
    if (SoundManager* sound = SoundManager::Instance.get(); sound && sound->musicAudioSource)
        sound->musicAudioSource->setVolume(value);
}

// The control record keeps the player's choice too, so showing the page again, which sets the sliders from the
// record, brings back what was chosen rather than an older value. The arrow sensitivity is stored as the
// record's mouse sensitivity.
void PauseSettingsPanel::UpdateArrowSensitivity(float value) {
    WriteSensitivity(UIManagerGamePlay::kArrowSensitivityKey, &UIManagerGamePlay::arrowSensitivity, value);
    if (controlSettings) controlSettings->MouseSensitivity = value;
}

void PauseSettingsPanel::UpdateSteeringWheelSensitivity(float value) {
    WriteSensitivity(UIManagerGamePlay::kSteeringWheelSensitivityKey, &UIManagerGamePlay::steeringWheelSensitivity,
                     value);
    if (controlSettings) controlSettings->SteeringWheelSensitivity = value;
}

void PauseSettingsPanel::UpdateTiltSensitivity(float value) {
    WriteSensitivity(UIManagerGamePlay::kTiltSensitivityKey, &UIManagerGamePlay::tiltSensitivity, value);
    if (controlSettings) controlSettings->TiltSensitivity = value;
}

}  // namespace Jov
